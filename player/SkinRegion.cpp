#include "player/SkinRegion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "core/IniText.h"
#include "core/Text.h"

namespace tarvel {

namespace {

// One number: decimal, optionally signed, with a fraction or exponent; read the same in every
// locale. Infinite, "nan" and out-of-range values are not numbers.
std::optional<double> Number(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty() || token.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The numbers of a list separated by commas or blanks; nullopt when one is not a number.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ',' || text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) break;
    std::size_t end = i;
    while (end < text.size() && text[end] != ',' && text[end] != ' ' && text[end] != '\t') ++end;
    const std::optional<double> value = Number(text.substr(i, end - i));
    if (!value) return std::nullopt;
    out.push_back(*value);
    i = end;
  }
  return out;
}

std::vector<RegionPolygon> Polygons(const std::map<std::string, std::string>& keys) {
  const auto counts = keys.find("numpoints");
  const auto points = keys.find("pointlist");
  if (counts == keys.end() || points == keys.end()) return {};
  const auto n = Numbers(counts->second);
  const auto xy = Numbers(points->second);
  if (!n || !xy) return {};
  std::vector<RegionPolygon> polygons;
  std::size_t next = 0;  // the next point
  std::size_t taken = 0;  // points in polygons so far
  const std::size_t pointCount = xy->size() / 2;
  for (double count : *n) {
    if (next >= pointCount) break;
    // A polygon of fewer than three points is skipped with its points; one that asks for more
    // points than are left takes those that are. Counts are finite here; a fraction counts by
    // its whole part.
    const std::size_t c = count < 3 ? (count < 0 ? 0 : static_cast<std::size_t>(count))
                                    : static_cast<std::size_t>(std::min<double>(count, pointCount - next));
    if (c >= 3) {
      taken += c;
      if (taken > kMaxRegionPoints) return {};
      RegionPolygon polygon;
      polygon.reserve(c);
      for (std::size_t p = next; p < next + c; ++p) polygon.push_back({(*xy)[2 * p], (*xy)[2 * p + 1]});
      polygons.push_back(std::move(polygon));
    }
    next += c;
  }
  return polygons;
}

}  // namespace

SkinRegion ParseRegionText(std::string_view text) {
  // The file's rule for repeats: a section given again starts over, and a key given twice
  // keeps its last value.
  std::map<std::string, std::map<std::string, std::string>> sections;
  std::map<std::string, std::string>* section = nullptr;
  for (const IniToken& token : TokenizeIni(text)) {
    if (token.kind == IniToken::Kind::Section) {
      section = &sections[AsciiLower(std::string(token.name))];
      section->clear();
    } else if (token.hasValue && section != nullptr) {
      // Anything after a second '=' is dropped.
      (*section)[AsciiLower(std::string(token.name))] = Trim(token.value.substr(0, token.value.find('=')));
    }
  }
  SkinRegion region;
  const std::pair<const char*, std::vector<RegionPolygon>*> windows[] = {
      {"normal", &region.normal},
      {"windowshade", &region.windowShade},
      {"equalizer", &region.equalizer},
      {"equalizerws", &region.equalizerShade}};
  for (const auto& [name, polygons] : windows) {
    if (const auto found = sections.find(name); found != sections.end()) *polygons = Polygons(found->second);
  }
  return region;
}

bool InsideRegion(const std::vector<RegionPolygon>& polygons, int x, int y) {
  if (polygons.empty()) return true;
  const double px = x + 0.5, py = y + 0.5;
  for (const RegionPolygon& polygon : polygons) {
    int winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const auto& a = polygon[i];
      const auto& b = polygon[(i + 1) % polygon.size()];
      const double cross = (b[0] - a[0]) * (py - a[1]) - (px - a[0]) * (b[1] - a[1]);
      if (a[1] <= py && b[1] > py && cross > 0) ++winding;
      else if (a[1] > py && b[1] <= py && cross < 0) --winding;
    }
    if (winding != 0) return true;
  }
  return false;
}

}  // namespace tarvel
