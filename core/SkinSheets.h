// The sheets a build composes, each named once in a table.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/Canvas.h"
#include "core/SkinRequest.h"
#include "core/Templates.h"

namespace tarvel {

enum class SheetId {
  Main,
  Equalizer,
  PositionBar,
  Volume,
  ControlButtons,
  ShuffleRepeat,
  TitleBar,
  MonoStereo,
  Balance,
  Playlist,
  Numbers,
  PlayPause,
  EqualizerShade,
  Text,
  NameMask,  // scratch: the skin name, printed to serve as an emboss template
};

struct SheetRow {
  SheetId id;
  const char* file;  // nullptr for a scratch sheet
  int width, height;
  Color background;
  bool autoSize;
};

// The thirteen sheets of every skin in saving order, then text.bmp of a complete skin, then
// the scratch sheet. volume.bmp holds only its 28 frames (rows 0..417): each frame carries the
// bevelled box that players show as the knob, and separate knob rows would be drawn on top of
// it as a second, offset box. balance.bmp keeps its knob rows 422..432.
inline constexpr SheetRow kSheetTable[] = {
    {SheetId::Main, "main.bmp", 275, 116, kControlFace, false},
    {SheetId::Equalizer, "eqmain.bmp", 275, 315, kLightGrey, false},
    {SheetId::PositionBar, "posbar.bmp", 307, 10, kControlFace, true},
    {SheetId::Volume, "volume.bmp", 68, 418, kControlFace, true},
    {SheetId::ControlButtons, "cbuttons.bmp", 136, 36, kControlFace, true},
    {SheetId::ShuffleRepeat, "shufrep.bmp", 92, 85, kControlFace, true},
    {SheetId::TitleBar, "titlebar.bmp", 344, 87, kLightGrey, true},
    {SheetId::MonoStereo, "monoster.bmp", 58, 24, kControlFace, true},
    {SheetId::Balance, "balance.bmp", 47, 433, kControlFace, true},
    {SheetId::Playlist, "pledit.bmp", 280, 190, kLightGrey, true},
    {SheetId::Numbers, "numbers.bmp", 99, 13, kControlFace, true},
    {SheetId::PlayPause, "playpaus.bmp", 42, 9, kControlFace, true},
    {SheetId::EqualizerShade, "eq_ex.bmp", 275, 82, kControlFace, true},
    {SheetId::Text, "text.bmp", 155, 18, kControlFace, true},
    {SheetId::NameMask, nullptr, 275, 14, kKeyGreen, true},
};
inline constexpr std::size_t kSheetCount = std::size(kSheetTable);
inline constexpr std::size_t kSkinSheetCount = 13;  // the sheets every skin holds

constexpr bool SheetTableInEnumOrder() {
  for (std::size_t i = 0; i < kSheetCount; ++i) {
    if (static_cast<std::size_t>(kSheetTable[i].id) != i) return false;
  }
  return true;
}
static_assert(SheetTableInEnumOrder(), "kSheetTable rows follow SheetId");

constexpr const SheetRow& SheetRowOf(SheetId id) { return kSheetTable[static_cast<std::size_t>(id)]; }

// The equalizer sheet ends after the second title bar (163 rows) when the slider sprites
// are hidden.
inline constexpr int kEqualizerRowsWithoutSliders = 163;

// One fresh set of sheets, sized for a request.
class SkinSheets {
 public:
  explicit SkinSheets(EqualizerSliders sliders = EqualizerSliders::Shown);
  // A canvas may point into its own buffers, so sheets move as a whole and are never copied.
  SkinSheets(const SkinSheets&) = delete;
  SkinSheets& operator=(const SkinSheets&) = delete;
  SkinSheets(SkinSheets&&) = default;
  SkinSheets& operator=(SkinSheets&&) = default;
  Canvas& operator[](SheetId id) { return sheets_[static_cast<std::size_t>(id)]; }
  const Canvas& operator[](SheetId id) const { return sheets_[static_cast<std::size_t>(id)]; }

 private:
  std::vector<Canvas> sheets_;
};

}  // namespace tarvel
