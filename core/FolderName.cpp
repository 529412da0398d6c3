#include "core/FolderName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <utf8proc.h>

#include "core/Text.h"

namespace tarvel {

namespace {

// Length of the UTF-8 sequence starting at i, or 0 when it is not valid UTF-8 (overlong
// forms, surrogates and values beyond U+10FFFF included).
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, lo = 0xA0;
  else if (c == 0xED) n = 3, hi = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, hi = 0x8F;
  else return 0;
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  }
  return n;
}

// Windows reserves the device names whatever follows them after a dot, and ignores spaces
// before that dot: "con.txt" and "NUL .skin" name devices too.
bool IsReservedName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string upper(base);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
  if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)) return false;
  const std::string_view digit = std::string_view(upper).substr(3);
  // COM1..COM9 and LPT1..LPT9, and the superscript digits Windows also maps to them.
  return (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') || digit == "\xC2\xB9" || digit == "\xC2\xB2" ||
         digit == "\xC2\xB3";
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

FolderNameRule CheckFolderName(std::string_view name) {
  if (name == "." || name == "..") return FolderNameRule::PathComponent;
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return FolderNameRule::PathComponent;
  const bool drivePrefix = name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
  if (drivePrefix) return FolderNameRule::PathComponent;
  if (!IsValidUtf8(name)) return FolderNameRule::InvalidUtf8;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return FolderNameRule::ControlCharacter;
  }
  if (name.find_first_of("<>:\"|?*") != std::string_view::npos) return FolderNameRule::ForbiddenCharacter;
  if (name.size() > kMaxFolderNameBytes) return FolderNameRule::TooLong;
  if (name.back() == '.' || name.back() == ' ') return FolderNameRule::TrailingDotOrSpace;
  if (IsReservedName(name)) return FolderNameRule::ReservedName;
  return FolderNameRule::Valid;
}

std::string PrintableName(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = Utf8Length(name, i);
    const auto c = static_cast<unsigned char>(name[i]);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      if (c == '\n') out += "\\n";
      else if (c == '\t') out += "\\t";
      else if (c == '\r') out += "\\r";
      else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
      }
      ++i;
      continue;
    }
    out.append(name.substr(i, n));
    i += n;
  }
  return out;
}

namespace {

// The simple case folding of one character (CaseFolding.txt's C and S entries): one character
// for one, as Windows compares names. Where the full folding is longer ("ß" to "ss"), the simple
// one is the lower case ("ẞ" to "ß"); capital I with dot above has none and stays.
utf8proc_int32_t SimpleFold(utf8proc_int32_t c) {
  if (c == 0x0130) return c;
  utf8proc_int32_t folded[4];
  int boundary = 0;
  if (utf8proc_decompose_char(c, folded, 4, UTF8PROC_CASEFOLD, &boundary) == 1) return folded[0];
  return utf8proc_tolower(c);
}

}  // namespace

std::string FoldedName(std::string_view name) {
  if (!IsValidUtf8(name)) return AsciiLower(std::string(name));
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t size =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), static_cast<utf8proc_ssize_t>(name.size()),
                   &composed, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
  if (size < 0) return AsciiLower(std::string(name));  // out of memory; valid UTF-8 maps otherwise
  std::string folded;
  folded.reserve(static_cast<std::size_t>(size));
  for (utf8proc_ssize_t i = 0; i < size;) {
    utf8proc_int32_t c = 0;
    i += utf8proc_iterate(composed + i, size - i, &c);
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(SimpleFold(c), bytes);
    folded.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
  }
  return folded;
}

}  // namespace tarvel
