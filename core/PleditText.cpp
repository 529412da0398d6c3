/*
 * Reads and writes the text of pledit.txt. TextSectionKeys turns TokenizeIni's tokens into a map
 * of the [Text] section's lower-case keys. ParsePleditText looks six colour keys up in that map
 * through a table of member pointers, and overwrites the fallback only where ParseHexColor
 * succeeds. ParsePleditFont reads the font key from the same map. PleditText writes each colour
 * back through Hex.
 */
#include "core/PleditText.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "core/IniText.h"
#include "core/Text.h"

namespace tarvel {

namespace {

std::string Hex(Color c) {
  // Eight bytes hold the '#', six digits and the terminating null that snprintf writes.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Red(c), Green(c), Blue(c));
  return text;
}

// Returns -1 for any character that is not a hex digit, so ParseHexColor refuses the whole value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" (the # optional) as a colour; digits after the first six are ignored.
std::optional<Color> ParseHexColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') value.remove_prefix(1);
  if (value.size() < 6) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    // For example, "1a2B3c" gives the pair '1','a', which makes 1 * 16 + 10 = 26 for red.
    const int hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = hi * 16 + lo;
  }
  return ColorOf(channels[0], channels[1], channels[2]);
}

// The keys of the [Text] section, lower case, with their values. The file's rule for repeats:
// a [Text] section given again goes on with the same keys, and a key given twice keeps its
// last value.
std::map<std::string, std::string> TextSectionKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  bool inText = false;
  for (const IniToken& token : TokenizeIni(text)) {
    if (token.kind == IniToken::Kind::Section) {
      // Every section header resets the flag, so keys under any other section are skipped until
      // [Text] comes again.
      inText = AsciiLower(std::string(token.name)) == "text";
    } else if (inText && token.hasValue) {
      keys[AsciiLower(std::string(token.name))] = std::string(token.value);
    }
  }
  return keys;
}

}  // namespace

PlaylistColors ParsePleditText(const std::string& text, const PlaylistColors& fallback) {
  PlaylistColors colors = fallback;
  // Each key is in lower case because it must match the lower-cased names that TextSectionKeys
  // stores.
  const struct {
    const char* key;
    Color PlaylistColors::*field;
  } fields[] = {{"normal", &PlaylistColors::normal},     {"current", &PlaylistColors::current},
                {"normalbg", &PlaylistColors::normalBG}, {"selectedbg", &PlaylistColors::selectedBG},
                {"mbfg", &PlaylistColors::mbFG},         {"mbbg", &PlaylistColors::mbBG}};
  const std::map<std::string, std::string> keys = TextSectionKeys(text);
  for (const auto& f : fields) {
    const auto it = keys.find(f.key);
    if (it == keys.end()) continue;
    // A value that does not parse leaves the fallback's colour in place.
    if (const std::optional<Color> value = ParseHexColor(it->second)) colors.*f.field = *value;
  }
  return colors;
}

std::string ParsePleditFont(const std::string& text, const std::string& fallback) {
  const std::map<std::string, std::string> keys = TextSectionKeys(text);
  const auto it = keys.find("font");
  // An empty Font value also gives the fallback.
  return it == keys.end() || it->second.empty() ? fallback : it->second;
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
