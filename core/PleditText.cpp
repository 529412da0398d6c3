#include "core/PleditText.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>

namespace tarvel {

namespace {

std::string Hex(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Red(c), Green(c), Blue(c));
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" (the # optional) as a colour.
std::optional<Color> ParseHexColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') value.remove_prefix(1);
  if (value.size() < 6) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = hi * 16 + lo;
  }
  return ColorOf(channels[0], channels[1], channels[2]);
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

PlaylistColors ParsePleditText(const std::string& text, const PlaylistColors& fallback) {
  PlaylistColors colors = fallback;
  const struct {
    const char* key;
    Color PlaylistColors::*field;
  } keys[] = {{"normal", &PlaylistColors::normal},     {"current", &PlaylistColors::current},
              {"normalbg", &PlaylistColors::normalBG}, {"selectedbg", &PlaylistColors::selectedBG},
              {"mbfg", &PlaylistColors::mbFG},         {"mbbg", &PlaylistColors::mbBG}};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = LowerCase(Trim(line.substr(0, eq)));
    const std::optional<Color> value = ParseHexColor(Trim(line.substr(eq + 1)));
    if (!value) continue;
    for (const auto& k : keys) {
      if (key == k.key) colors.*k.field = *value;
    }
  }
  return colors;
}

std::string ParsePleditFont(const std::string& text, const std::string& fallback) {
  std::istringstream in(text);
  std::string line;
  std::string font = fallback;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || LowerCase(Trim(line.substr(0, eq))) != "font") continue;
    const std::string value = Trim(line.substr(eq + 1));
    if (!value.empty()) font = value;
  }
  return font;
}

std::string PleditText(const PlaylistColors& c) {
  return "[Text]\n"
         "Normal=" + Hex(c.normal) + "\n"
         "Current=" + Hex(c.current) + "\n"
         "NormalBG=" + Hex(c.normalBG) + "\n"
         "SelectedBG=" + Hex(c.selectedBG) + "\n"
         "Font=" + kPlaylistFont + "\n"
         "MbFG=" + Hex(c.mbFG) + "\n"
         "MbBG=" + Hex(c.mbBG) + "\n";
}

}  // namespace tarvel
