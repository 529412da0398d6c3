// The sprites a classic player cuts from a skin's sheets: one row per sprite, naming the sheet
// and the rectangle (x, y, w, h). The rows follow the Sprite enum, checked at compile time.
// The one table of where each sprite lies in its sheet: the renderer cuts from it, the linter
// measures it and the generators draw there.
#pragma once

#include <cstddef>

#include "core/SkinSheets.h"

namespace tarvel {

enum class Sprite {
  // main.bmp
  MainBackground,
  // titlebar.bmp
  MainTitleBar,
  MainTitleBarActive,
  MainShadeBackground,
  MainShadeBackgroundActive,
  ShadeButtonShaded,  // the shade button of the shaded window; the others are part of the bar
  ClutterBar,
  ShadePositionBackground,
  ShadePositionThumb,
  ShadePositionThumbLeft,
  ShadePositionThumbRight,
  // cbuttons.bmp
  PreviousButton,
  PlayButton,
  PauseButton,
  StopButton,
  NextButton,
  EjectButton,
  PreviousButtonPressed,
  PlayButtonPressed,
  PauseButtonPressed,
  StopButtonPressed,
  NextButtonPressed,
  EjectButtonPressed,  // the eject faces are 16 rows high, so this one starts at row 16
  // shufrep.bmp
  ShuffleButton,
  RepeatButton,
  EqualizerToggleOn,
  PlaylistToggleOn,
  // playpaus.bmp
  PlayingIndicator,
  IdleIndicator,  // the 3-pixel strip left of the play indicator
  // monoster.bmp
  Stereo,
  StereoActive,
  Mono,
  MonoActive,
  // posbar.bmp
  PositionBackground,
  PositionThumb,
  PositionThumbPressed,
  // volume.bmp, balance.bmp (frames are picked by offset from these)
  VolumeFrames,
  VolumeThumb,
  BalanceFrames,
  BalanceThumb,
  // numbers.bmp
  Digits,  // ten cells of 9 x 13 from x 0
  // text.bmp
  TextFont,
  // eqmain.bmp
  EqualizerBackground,
  EqualizerTitleBar,
  EqualizerTitleBarActive,
  EqualizerOnButton,
  EqualizerOnButtonActive,
  EqualizerAutoButton,
  EqualizerSliderFrames,  // 28 frames of 14 x 63, 14 a row, 15 apart, rows 65 apart
  EqualizerSliderThumb,
  EqualizerSliderThumbPressed,
  EqualizerGraphBackground,
  EqualizerGraphLineColors,
  EqualizerPreampLine,
  EqualizerPresetsButton,
  // eq_ex.bmp
  EqualizerShadeBackground,
  EqualizerShadeBackgroundActive,
  EqualizerShadeVolumeThumbs,   // left, centre, right: three of 3 x 7 side by side
  EqualizerShadeBalanceThumbs,
  // pledit.bmp
  PlaylistTopLeft,
  PlaylistTopTitle,
  PlaylistTopTile,
  PlaylistTopRight,
  PlaylistTopLeftActive,
  PlaylistTopTitleActive,
  PlaylistTopTileActive,
  PlaylistTopRightActive,
  PlaylistLeftTile,
  PlaylistRightTile,
  PlaylistScrollHandle,
  PlaylistBottomLeft,
  PlaylistBottomRight,
  PlaylistBottomTile,
  PlaylistShadeLeft,
  PlaylistShadeTile,
  PlaylistShadeRight,
  PlaylistShadeRightActive,
};

struct SpriteSpec {
  Sprite sprite;
  SheetId sheet;
  int x, y, w, h;
};

inline constexpr SpriteSpec kSpriteTable[] = {
    {Sprite::MainBackground, SheetId::Main, 0, 0, 275, 116},

    {Sprite::MainTitleBar, SheetId::TitleBar, 27, 15, 275, 14},
    {Sprite::MainTitleBarActive, SheetId::TitleBar, 27, 0, 275, 14},
    {Sprite::MainShadeBackground, SheetId::TitleBar, 27, 42, 275, 14},
    {Sprite::MainShadeBackgroundActive, SheetId::TitleBar, 27, 29, 275, 14},
    {Sprite::ShadeButtonShaded, SheetId::TitleBar, 0, 27, 9, 9},
    {Sprite::ClutterBar, SheetId::TitleBar, 304, 0, 8, 43},
    {Sprite::ShadePositionBackground, SheetId::TitleBar, 0, 36, 17, 7},
    {Sprite::ShadePositionThumb, SheetId::TitleBar, 20, 36, 3, 7},
    {Sprite::ShadePositionThumbLeft, SheetId::TitleBar, 17, 36, 3, 7},
    {Sprite::ShadePositionThumbRight, SheetId::TitleBar, 23, 36, 3, 7},

    {Sprite::PreviousButton, SheetId::ControlButtons, 0, 0, 23, 18},
    {Sprite::PlayButton, SheetId::ControlButtons, 23, 0, 23, 18},
    {Sprite::PauseButton, SheetId::ControlButtons, 46, 0, 23, 18},
    {Sprite::StopButton, SheetId::ControlButtons, 69, 0, 23, 18},
    {Sprite::NextButton, SheetId::ControlButtons, 92, 0, 22, 18},
    {Sprite::EjectButton, SheetId::ControlButtons, 114, 0, 22, 16},
    {Sprite::PreviousButtonPressed, SheetId::ControlButtons, 0, 18, 23, 18},
    {Sprite::PlayButtonPressed, SheetId::ControlButtons, 23, 18, 23, 18},
    {Sprite::PauseButtonPressed, SheetId::ControlButtons, 46, 18, 23, 18},
    {Sprite::StopButtonPressed, SheetId::ControlButtons, 69, 18, 23, 18},
    {Sprite::NextButtonPressed, SheetId::ControlButtons, 92, 18, 22, 18},
    {Sprite::EjectButtonPressed, SheetId::ControlButtons, 114, 16, 22, 16},

    {Sprite::ShuffleButton, SheetId::ShuffleRepeat, 28, 0, 47, 15},
    {Sprite::RepeatButton, SheetId::ShuffleRepeat, 0, 0, 28, 15},
    {Sprite::EqualizerToggleOn, SheetId::ShuffleRepeat, 0, 73, 23, 12},
    {Sprite::PlaylistToggleOn, SheetId::ShuffleRepeat, 23, 73, 23, 12},

    {Sprite::PlayingIndicator, SheetId::PlayPause, 0, 0, 9, 9},
    {Sprite::IdleIndicator, SheetId::PlayPause, 36, 0, 3, 9},

    {Sprite::Stereo, SheetId::MonoStereo, 0, 12, 29, 12},
    {Sprite::StereoActive, SheetId::MonoStereo, 0, 0, 29, 12},
    {Sprite::Mono, SheetId::MonoStereo, 29, 12, 27, 12},
    {Sprite::MonoActive, SheetId::MonoStereo, 29, 0, 27, 12},

    {Sprite::PositionBackground, SheetId::PositionBar, 0, 0, 248, 10},
    {Sprite::PositionThumb, SheetId::PositionBar, 248, 0, 29, 10},
    {Sprite::PositionThumbPressed, SheetId::PositionBar, 278, 0, 29, 10},

    {Sprite::VolumeFrames, SheetId::Volume, 0, 0, 68, 13},
    {Sprite::VolumeThumb, SheetId::Volume, 15, 422, 14, 11},
    {Sprite::BalanceFrames, SheetId::Balance, 9, 0, 38, 13},
    {Sprite::BalanceThumb, SheetId::Balance, 15, 422, 14, 11},

    {Sprite::Digits, SheetId::Numbers, 0, 0, 9, 13},

    {Sprite::TextFont, SheetId::Text, 0, 0, 5, 6},

    {Sprite::EqualizerBackground, SheetId::Equalizer, 0, 0, 275, 116},
    {Sprite::EqualizerTitleBar, SheetId::Equalizer, 0, 149, 275, 14},
    {Sprite::EqualizerTitleBarActive, SheetId::Equalizer, 0, 134, 275, 14},
    {Sprite::EqualizerOnButton, SheetId::Equalizer, 10, 119, 26, 12},
    {Sprite::EqualizerOnButtonActive, SheetId::Equalizer, 69, 119, 26, 12},
    {Sprite::EqualizerAutoButton, SheetId::Equalizer, 36, 119, 32, 12},
    {Sprite::EqualizerSliderFrames, SheetId::Equalizer, 13, 164, 14, 63},
    {Sprite::EqualizerSliderThumb, SheetId::Equalizer, 0, 164, 11, 11},
    {Sprite::EqualizerSliderThumbPressed, SheetId::Equalizer, 0, 176, 11, 11},
    {Sprite::EqualizerGraphBackground, SheetId::Equalizer, 0, 294, 113, 19},
    {Sprite::EqualizerGraphLineColors, SheetId::Equalizer, 115, 294, 1, 19},
    {Sprite::EqualizerPreampLine, SheetId::Equalizer, 0, 314, 113, 1},
    {Sprite::EqualizerPresetsButton, SheetId::Equalizer, 224, 164, 44, 12},

    {Sprite::EqualizerShadeBackground, SheetId::EqualizerShade, 0, 15, 275, 14},
    {Sprite::EqualizerShadeBackgroundActive, SheetId::EqualizerShade, 0, 0, 275, 14},
    {Sprite::EqualizerShadeVolumeThumbs, SheetId::EqualizerShade, 1, 30, 3, 7},
    {Sprite::EqualizerShadeBalanceThumbs, SheetId::EqualizerShade, 11, 30, 3, 7},

    {Sprite::PlaylistTopLeft, SheetId::Playlist, 0, 21, 25, 20},
    {Sprite::PlaylistTopTitle, SheetId::Playlist, 26, 21, 100, 20},
    {Sprite::PlaylistTopTile, SheetId::Playlist, 127, 21, 25, 20},
    {Sprite::PlaylistTopRight, SheetId::Playlist, 153, 21, 25, 20},
    {Sprite::PlaylistTopLeftActive, SheetId::Playlist, 0, 0, 25, 20},
    {Sprite::PlaylistTopTitleActive, SheetId::Playlist, 26, 0, 100, 20},
    {Sprite::PlaylistTopTileActive, SheetId::Playlist, 127, 0, 25, 20},
    {Sprite::PlaylistTopRightActive, SheetId::Playlist, 153, 0, 25, 20},
    {Sprite::PlaylistLeftTile, SheetId::Playlist, 0, 42, 12, 29},
    {Sprite::PlaylistRightTile, SheetId::Playlist, 31, 42, 20, 29},
    {Sprite::PlaylistScrollHandle, SheetId::Playlist, 52, 53, 8, 18},
    {Sprite::PlaylistBottomLeft, SheetId::Playlist, 0, 72, 125, 38},
    {Sprite::PlaylistBottomRight, SheetId::Playlist, 126, 72, 150, 38},
    {Sprite::PlaylistBottomTile, SheetId::Playlist, 179, 0, 25, 38},
    {Sprite::PlaylistShadeLeft, SheetId::Playlist, 72, 42, 25, 14},
    {Sprite::PlaylistShadeTile, SheetId::Playlist, 72, 57, 25, 14},
    {Sprite::PlaylistShadeRight, SheetId::Playlist, 99, 57, 50, 14},
    {Sprite::PlaylistShadeRightActive, SheetId::Playlist, 99, 42, 50, 14},
};

constexpr bool SpriteTableInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kSpriteTable); ++i) {
    if (static_cast<std::size_t>(kSpriteTable[i].sprite) != i) return false;
  }
  return std::size(kSpriteTable) == static_cast<std::size_t>(Sprite::PlaylistShadeRightActive) + 1;
}
static_assert(SpriteTableInEnumOrder(), "kSpriteTable rows follow Sprite");

constexpr const SpriteSpec& SpriteOf(Sprite s) { return kSpriteTable[static_cast<std::size_t>(s)]; }

// Where the main window shows its fixed sprites: each sprite's top-left corner in the window.
// Players draw them there; a build cuts each face from the picture where the window shows it.
struct SpritePlace {
  Sprite sprite;
  int x, y;
};
inline constexpr SpritePlace kMainWindowPlaces[] = {
    {Sprite::MainBackground, 0, 0},       {Sprite::ClutterBar, 10, 22},        {Sprite::PreviousButton, 16, 88},
    {Sprite::PlayButton, 39, 88},         {Sprite::PauseButton, 62, 88},       {Sprite::StopButton, 85, 88},
    {Sprite::NextButton, 108, 88},        {Sprite::EjectButton, 136, 89},      {Sprite::ShuffleButton, 164, 89},
    {Sprite::RepeatButton, 210, 89},      {Sprite::EqualizerToggleOn, 219, 58}, {Sprite::PlaylistToggleOn, 242, 58},
    {Sprite::PlayingIndicator, 26, 28},   {Sprite::IdleIndicator, 24, 28},     {Sprite::Mono, 212, 41},
    {Sprite::Stereo, 239, 41},            {Sprite::VolumeFrames, 107, 57},     {Sprite::BalanceFrames, 177, 57},
    {Sprite::PositionBackground, 16, 72},
};

// The place of a sprite of the main window; a sprite without one fails to compile where a
// constant is needed.
constexpr SpritePlace PlaceOf(Sprite s) {
  for (const SpritePlace& p : kMainWindowPlaces)
    if (p.sprite == s) return p;
  throw "the main window has no place for this sprite";
}

// The transport buttons left to right, normal then pressed.
inline constexpr Sprite kTransportButtons[] = {Sprite::PreviousButton, Sprite::PlayButton, Sprite::PauseButton,
                                               Sprite::StopButton,     Sprite::NextButton, Sprite::EjectButton};
inline constexpr Sprite kTransportButtonsPressed[] = {
    Sprite::PreviousButtonPressed, Sprite::PlayButtonPressed, Sprite::PauseButtonPressed,
    Sprite::StopButtonPressed,     Sprite::NextButtonPressed, Sprite::EjectButtonPressed};

}  // namespace tarvel
