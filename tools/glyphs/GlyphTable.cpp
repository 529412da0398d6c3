#include "tools/glyphs/GlyphTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <algorithm>

namespace tarvel::glyphs {

namespace {

constexpr const char* kBitmapFontFile = "/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf";
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

// Qt draws text only with a GUI application; a program without one gets one on the offscreen
// platform, which needs no display.
void EnsureGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) return;
  static int argc = 1;
  static char arg0[] = "tarvel-art";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// Where the font configuration rejects bitmap fonts (some systems do), the 12-pixel strike
// is registered from its file for this program alone.
void EnsureBitmapFont() {
  static const bool done = [] {
    if (!QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Bitmap Song"))) {
      QFontDatabase::addApplicationFont(QString::fromUtf8(kBitmapFontFile));
    }
    return true;
  }();
  (void)done;
}

QFont SetUp(QFont font) {
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The bitmap font has a 12-pixel strike of its own, so nothing is scaled. Characters it
// lacks come from WenQuanYi Zen Hei, also without smoothing.
QFont PrintFont() {
  EnsureGuiApplication();
  EnsureBitmapFont();
  QFont font(QStringLiteral("WenQuanYi Bitmap Song"));
  font.setFamilies({QStringLiteral("WenQuanYi Bitmap Song"), QStringLiteral("WenQuanYi Zen Hei")});
  return SetUp(font);
}

const QRawFont& BitmapRaw() {
  static const QRawFont raw = [] {
    EnsureGuiApplication();
    EnsureBitmapFont();
    return QRawFont::fromFont(SetUp(QFont(QStringLiteral("WenQuanYi Bitmap Song"))));
  }();
  return raw;
}

const QRawFont& FallbackRaw() {
  static const QRawFont raw = [] {
    EnsureGuiApplication();
    return QRawFont::fromFont(SetUp(QFont(QStringLiteral("WenQuanYi Zen Hei"))));
  }();
  return raw;
}

// The pure-white pixels of text drawn white on black at pen (x0, baseline); only they count,
// a smoothed edge pixel is not ink.
std::vector<std::uint8_t> Ink(const QString& text, int width, int x0) {
  static const QFont font = PrintFont();
  QImage image(width, kTextCellHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(x0, kTextBaseline, text);
  }
  std::vector<std::uint8_t> on(static_cast<std::size_t>(width) * kTextCellHeight);
  for (int y = 0; y < kTextCellHeight; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) on[static_cast<std::size_t>(y) * width + x] = (line[x] & 0xFFFFFF) == 0xFFFFFF;
  }
  return on;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

bool FontsInstalled() { return QFile::exists(kBitmapFontFile) && QFile::exists(kFallbackFontFile); }

std::string QtFamily() { return QFontInfo(PrintFont()).family().toStdString(); }

bool InEitherFont(char32_t c) { return BitmapRaw().supportsCharacter(c) || FallbackRaw().supportsCharacter(c); }

TextMask QtRenderText(std::string_view utf8, int maxWidth) {
  if (utf8.empty() || maxWidth <= 0) return {};
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  static const QFont font = PrintFont();
  const QFontMetrics metrics(font);
  // Two spare columns for glyphs whose ink reaches past their advance.
  const int width = std::min(metrics.horizontalAdvance(text) + 2, maxWidth);
  if (width <= 0) return {};
  TextMask mask;
  mask.width = width;
  mask.height = kTextCellHeight;
  mask.on = Ink(text, width, 0);
  return mask;
}

std::vector<std::uint8_t> DrawGlyphTable() {
  static const QFont font = PrintFont();
  const QFontMetrics metrics(font);
  struct Range {
    std::uint32_t first, count;
  };
  std::vector<Range> ranges;
  std::vector<std::uint8_t> boxes, bits;
  std::uint32_t glyphCount = 0;
  // Ink may reach this far beyond the pen or the advance.
  constexpr int kMargin = 24;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (!InEitherFont(c)) continue;
    const QString text = QString::fromUcs4(&c, 1);
    const int advance = metrics.horizontalAdvance(text);
    if (advance < 0 || advance > 255) throw std::runtime_error("glyph advance out of range");
    const int width = advance + 2 * kMargin;
    const std::vector<std::uint8_t> on = Ink(text, width, kMargin);
    int left = width, right = -1, top = kTextCellHeight, bottom = -1;
    for (int y = 0; y < kTextCellHeight; ++y)
      for (int x = 0; x < width; ++x)
        if (on[static_cast<std::size_t>(y) * width + x]) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right >= 0 && (left == 0 || right == width - 1)) throw std::runtime_error("glyph ink beyond the margin");
    if (ranges.empty() || ranges.back().first + ranges.back().count != c) ranges.push_back({static_cast<std::uint32_t>(c), 0});
    ++ranges.back().count;
    ++glyphCount;
    const int inkWidth = right >= 0 ? right - left + 1 : 0, inkHeight = right >= 0 ? bottom - top + 1 : 0;
    boxes.push_back(static_cast<std::uint8_t>(advance));
    boxes.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(right >= 0 ? left - kMargin : 0)));
    boxes.push_back(static_cast<std::uint8_t>(right >= 0 ? top : 0));
    boxes.push_back(static_cast<std::uint8_t>(inkWidth));
    boxes.push_back(static_cast<std::uint8_t>(inkHeight));
    std::uint8_t byte = 0;
    int used = 0;
    for (int y = 0; y < inkHeight; ++y)
      for (int x = 0; x < inkWidth; ++x) {
        byte = static_cast<std::uint8_t>(byte << 1 | on[static_cast<std::size_t>(top + y) * width + left + x]);
        if (++used == 8) bits.push_back(byte), byte = 0, used = 0;
      }
    if (used > 0) bits.push_back(static_cast<std::uint8_t>(byte << (8 - used)));
  }
  // A kana followed by its voicing mark comes out of Qt as the composed kana: the shaper places
  // the mark on it exactly where the composed glyph has it. Every canonical composition of two
  // code points whose parts and result have glyphs and that Qt draws as the composed
  // character is kept (a mark neither font has is drawn by Qt from another font; some marks
  // of the fonts keep their own advance and are not placed on the letter).
  struct Composition {
    std::uint32_t base, mark, composed;
    bool operator<(const Composition& o) const { return base != o.base ? base < o.base : mark < o.mark; }
  };
  std::vector<Composition> compositions;
  for (const Range& r : ranges)
    for (char32_t c = r.first; c < r.first + r.count; ++c) {
      if (QChar::decompositionTag(c) != QChar::Canonical) continue;
      const QList<uint> two = QChar::decomposition(c).toUcs4();
      if (two.size() != 2 || !QChar::isMark(two[1]) || !InEitherFont(two[0]) || !InEitherFont(two[1])) continue;
      const char32_t pair[2] = {two[0], two[1]};
      const TextMask asPair = QtRenderText(QString::fromUcs4(pair, 2).toStdString());
      const TextMask composed = QtRenderText(QString::fromUcs4(&c, 1).toStdString());
      if (asPair.width != composed.width || asPair.on != composed.on) continue;
      compositions.push_back({two[0], two[1], static_cast<std::uint32_t>(c)});
    }
  std::sort(compositions.begin(), compositions.end());
  std::vector<std::uint8_t> table = {'T', 'V', 'G', 'L', 'Y', 'P', 'H', '1'};
  PutU32(table, static_cast<std::uint32_t>(ranges.size()));
  PutU32(table, glyphCount);
  PutU32(table, static_cast<std::uint32_t>(compositions.size()));
  for (const Range& r : ranges) PutU32(table, r.first), PutU32(table, r.count);
  for (const Composition& c : compositions) PutU32(table, c.base), PutU32(table, c.mark), PutU32(table, c.composed);
  table.insert(table.end(), boxes.begin(), boxes.end());
  table.insert(table.end(), bits.begin(), bits.end());
  return table;
}

}  // namespace tarvel::glyphs
