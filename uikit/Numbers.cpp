/*
 * Reads numbers out of skin text and turns them into bounded integers and pixels. LeadingNumber
 * finds the extent of the number by hand and leaves the conversion to strtod in the "C" locale.
 * FitInt16 and FitInt32 round, halves to even, and refuse what does not fit. TwipsToPixels divides
 * by 15 and rounds the same way.
 */
#include "uikit/Numbers.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace tarvel::uikit {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the "C" locale, whatever locale the application runs in.
double ParseC(const QByteArray& text) {
  // Made once, on the first call, and kept for the life of the program.
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.constData(), nullptr, c);
}

}  // namespace

double LeadingNumber(QStringView text) {
  QByteArray s;
  s.reserve(text.size());
  for (QChar c : text) {
    if (IsBlank(c)) continue;
    // Characters outside ASCII end any number; keep a marker that matches no number syntax.
    s.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
  }
  // Example: " 1 2.5e" packs to "12.5e". Three digits are found, and the exponent has no digits,
  // so end stays before the 'e' and 12.5 is read.
  qsizetype i = 0;
  const qsizetype n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  qsizetype digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  // A lone sign or point, as in "-.e5", holds no digit and reads as 0.
  if (digits == 0) return 0.0;
  qsizetype end = i;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    qsizetype j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    const qsizetype expStart = j;
    while (j < n && IsDigit(s[j])) ++j;
    if (j > expStart) end = j;
  }
  return ParseC(s.left(end));
}

std::optional<std::int16_t> FitInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Example: 32767.5 rounds to the even 32768, which lies above the maximum, so nothing is
  // returned.
  const double r = RoundHalfEven(value);
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> FitInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundHalfEven(value);
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(r);
}

int TwipsToPixels(double twips) {
  // Example: 22.5 twips is 1.5 px and gives 2; 37.5 twips is 2.5 px and also gives 2.
  return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel));
}

}  // namespace tarvel::uikit
