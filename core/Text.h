// Plain-text helpers for the files skins carry and the names they use: trimming and ASCII
// lower case (file names and INI keys are matched without regard to ASCII case; bytes of
// other scripts are left as they are).
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// Spaces, tabs and line ends: what INI readers drop around keys and values.
inline constexpr std::string_view kBlanks = " \t\r\n";

// The text without the given characters at either end.
inline std::string Trim(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiLower(c);
  return text;
}

}  // namespace tarvel
