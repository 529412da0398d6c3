#include "preview/ReadabilityParts.h"

#include <array>
#include <string_view>

namespace tarvel {

namespace {

// A part and how the linter names its rows: a row belongs to the first part one of whose
// names it contains.
struct PartRows {
  ReadablePart part;
  std::array<std::string_view, 3> rowNames;
};
constexpr PartRows kPartRows[] = {
    {ReadablePart::Digits, {"digits", "", ""}},
    {ReadablePart::SongTitle, {"song title", "", ""}},
    {ReadablePart::PlaylistText, {"playlist Normal", "playlist Current", ""}},
    {ReadablePart::EqualizerCurve, {"equalizer curve", "", ""}},
    {ReadablePart::Buttons, {"glyph", "letters", "lit vs unlit"}},
    {ReadablePart::Knobs, {"knob", "", ""}},
};

}  // namespace

std::vector<ReadablePart> HardToReadParts(const LintReport& report) {
  std::vector<ReadablePart> parts;
  for (const PartRows& p : kPartRows) {
    bool hard = false;
    for (const LintRow& row : report.rows) {
      if (row.ok) continue;
      for (std::string_view name : p.rowNames) hard = hard || (!name.empty() && row.check.find(name) != std::string::npos);
    }
    if (hard) parts.push_back(p.part);
  }
  return parts;
}

}  // namespace tarvel
