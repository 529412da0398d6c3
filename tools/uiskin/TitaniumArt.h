// The pictures of the Titanium interface skin, one function per file. Sizes and tile positions
// are those the interface skin kit reads:
//   caption      img_Caption_Left 30 x 48, img_Caption_Center 50 x 48 (one 50 px tile),
//                img_Caption_Right 90 x 48; the title bar is rows 0..27, the window body
//                starts below it, with the frame's 10 px rims at both ends
//   buttons      img_Button_*.gif 21 x 21, set 3 px below the caption's top
//   borders      img_Borders 50 x 10: left edge, bottom-left corner, bottom edge (9 px),
//                right edge, bottom-right corner
//   push button  img_Buttons 218 x 24: normal 0..70, hover 72..143, pressed 144..217
//   panel        img_Panel 73 x 75: 10 px corners at (0,0) (63,0) (0,65) (63,65), uniform edges
//   list menu    img_ListObject 67 x 120: five 24-row bands (top strip, item row, hovered bar,
//                pressed bar, bottom strip); uniform between columns 20 and 42
#pragma once

#include "core/Picture.h"

namespace tarvel::uiskin {

// Caption geometry shared by the caption strips and the caption buttons.
constexpr int kCaptionHeight = 48;
constexpr int kTitleRows = 28;
constexpr int kCaptionButtonTop = 3;
// The tone of the title bar at row y, before grain.
double TitleTone(int y);
// The 10 px rim of the window frame, from the outer edge inwards: lit for the left side,
// shaded for the right and bottom sides.
extern const double kRimLit[10];
extern const double kRimShaded[10];

PicturePtr DrawCaptionLeft();
PicturePtr DrawCaptionCenter();
PicturePtr DrawCaptionRight();

enum class CaptionButton { Close, Restore, Maximize, Minimize };
PicturePtr DrawCaptionButton(CaptionButton which);
// The colour the caption buttons mark transparent.
Color CaptionButtonKey();

PicturePtr DrawBorders();
PicturePtr DrawPushButtons();
PicturePtr DrawPanel();
PicturePtr DrawListObject();

}  // namespace tarvel::uiskin
