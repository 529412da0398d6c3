// The Playlist template: pledit.bmp. Title bars, side tiles, scroll thumbs, shade-mode bars, the two
// parts of the bottom bar and the five button menus. Raised elements have a white top and
// left edge and a black bottom and right edge; labels are five-pixel capitals with a black
// shadow. Every area no piece of the picture is copied to is white.
#include <string>
#include <vector>

#include "tools/art/Art.h"
#include "tools/art/PixelFont.h"
#include "tools/art/Symbols.h"

namespace tarvel::art {

namespace {

using Lines = std::vector<std::string>;

// A 22 x 18 raised button with a label of two lines.
void LabelledButton(Canvas& c, int x, int y, const Lines& label) {
  RaisedBox(c, x, y, 22, 18);
  StampLabel(c, x + 1, y + 1, 20, 16, label, kWhite, kBlack);
}

struct Menu {
  int x;          // the normal column; the pressed column is 23 pixels to its right
  int sideBarX;
  Lines items[4];  // from the top; an empty item ends the menu
};

const Menu kMenus[] = {
    {0, 48, {{"+", "URL"}, {"+", "DIR"}, {"+", "FILE"}, {}}},
    {54, 100, {{"-", "ALL"}, {"-", "CROP"}, {"-", "FILE"}, {"-", "MISC"}}},
    {104, 150, {{"INV", "SEL"}, {"SEL", "ZERO"}, {"SEL", "ALL"}, {}}},
    {154, 200, {{"SORT", "LIST"}, {"FILE", "INFO"}, {"MISC", "OPTS"}, {}}},
    {204, 250, {{"NEW", "LIST"}, {"SAVE", "LIST"}, {"LOAD", "LIST"}, {}}},
};

void TopBar(Canvas& c, int y0) {
  FillRect(c, 0, y0, 178, 20, kKeyGreen);
  HLine(c, 0, 177, y0, kWhite);
  HLine(c, 0, 177, y0 + 1, kWhite);
  VLine(c, 0, y0, y0 + 19, kWhite);
  VLine(c, 1, y0, y0 + 19, kWhite);
  VLine(c, 176, y0 + 2, y0 + 19, kBlack);
  VLine(c, 177, y0 + 2, y0 + 19, kBlack);
  HLine(c, 11, 177, y0 + 19, kBlack);
  for (int x : {25, 126, 152}) VLine(c, x, y0, y0 + 19, kWhite);
  HLine(c, 159, 161, y0 + 19, kKeyGreen);
  HLine(c, 172, 175, y0 + 19, kKeyGreen);
  PlotGlyph(c, 158, y0 + 5, kTriangleUp7x4, kWhite);
  PlotGlyph(c, 169, y0 + 5, kCross5, kWhite);
}

// The shade-mode bar's block and cross, right of the display boxes.
void ShadeButtons(Canvas& c, int y) {
  StampGlyph(c, 130, y, kBlock5x4, kWhite, kBlack);
  PlotGlyph(c, 140, y, kCross5, kWhite);
}

// A scroll thumb 8 x 18 with three grip lines.
void Thumb(Canvas& c, int x, bool pressed) {
  const Color light = pressed ? kBlack : kWhite;
  const Color dark = pressed ? kWhite : kBlack;
  FillRect(c, x, 53, 8, 18, kKeyGreen);
  if (pressed) SunkenBox(c, x, 53, 8, 18); else RaisedBox(c, x, 53, 8, 18);
  for (int y : {58, 61, 64}) {
    HLine(c, x + 2, x + 5, y, light);
    HLine(c, x + 2, x + 5, y + 1, dark);
  }
}

void Draw(Canvas& c) {
  // White is the ground; the regions the pieces are copied to are drawn over it.
  FillRect(c, 0, 0, 280, 190, kWhite);

  TopBar(c, 0);
  TopBar(c, 21);

  // Bottom-bar filler and display part at the top right.
  FillRect(c, 179, 1, 25, 35, kKeyGreen);
  FillRect(c, 205, 1, 75, 35, kKeyGreen);
  HLine(c, 179, 203, 36, kBlack);
  HLine(c, 179, 203, 37, kBlack);
  HLine(c, 205, 279, 36, kBlack);
  HLine(c, 205, 279, 37, kBlack);
  FillRect(c, 205, 7, 74, 21, kBlack);
  VLine(c, 279, 7, 28, kWhite);
  HLine(c, 205, 279, 28, kWhite);

  // Side tiles.
  FillRect(c, 0, 42, 12, 29, kKeyGreen);
  VLine(c, 0, 42, 70, kWhite);
  VLine(c, 1, 42, 70, kWhite);
  VLine(c, 11, 42, 70, kBlack);
  FillRect(c, 31, 42, 20, 29, kKeyGreen);
  VLine(c, 31, 42, 70, kWhite);
  FillRect(c, 35, 42, 9, 29, kBlack);
  VLine(c, 44, 42, 70, kWhite);
  VLine(c, 49, 42, 70, kBlack);
  VLine(c, 50, 42, 70, kBlack);

  // Scroll thumbs and the three small buttons.
  Thumb(c, 52, false);
  Thumb(c, 61, true);
  FillRect(c, 52, 42, 9, 9, kKeyGreen);
  PlotGlyph(c, 54, 44, kCross5, kBlack);
  FillRect(c, 62, 42, 9, 9, kKeyGreen);
  PlotGlyph(c, 63, 44, kTriangleUp7x4, kBlack);
  FillRect(c, 150, 42, 9, 9, kKeyGreen);
  StampGlyph(c, 152, 44, kBlock5x4, kBlack, kWhite);

  // Shade-mode bar, first state: the left end with its edge, the display boxes, the buttons.
  FillRect(c, 72, 42, 77, 14, kKeyGreen);
  DarkArea(c, 75, 45, 96, 52);
  DarkArea(c, 99, 45, 119, 52);
  ShadeButtons(c, 47);
  HLine(c, 72, 148, 42, kWhite);
  HLine(c, 72, 148, 43, kWhite);
  FillRect(c, 71, 42, 3, 14, kWhite);
  FillRect(c, 147, 44, 2, 12, kBlack);
  HLine(c, 73, 148, 54, kBlack);
  HLine(c, 73, 148, 55, kBlack);
  // Second state: the middle of the bar.
  FillRect(c, 72, 57, 77, 14, kKeyGreen);
  DarkArea(c, 72, 60, 96, 67);
  DarkArea(c, 99, 60, 119, 67);
  ShadeButtons(c, 62);
  HLine(c, 72, 148, 57, kWhite);
  HLine(c, 72, 148, 58, kWhite);
  FillRect(c, 147, 59, 2, 12, kBlack);
  HLine(c, 72, 148, 69, kBlack);
  HLine(c, 72, 148, 70, kBlack);
  // The columns between the boxes belong to neither piece.
  FillRect(c, 97, 42, 2, 29, kWhite);

  // Bottom bar, left part.
  FillRect(c, 0, 72, 125, 38, kKeyGreen);
  VLine(c, 0, 72, 109, kWhite);
  VLine(c, 1, 72, 109, kWhite);
  HLine(c, 11, 124, 72, kWhite);
  LabelledButton(c, 14, 80, {"+", "FILE"});
  LabelledButton(c, 43, 80, {"-", "FILE"});
  LabelledButton(c, 72, 80, {"SEL", "ALL"});
  LabelledButton(c, 101, 80, {"MISC", "OPTS"});
  HLine(c, 0, 124, 108, kBlack);
  HLine(c, 0, 124, 109, kBlack);

  // Bottom bar, right part: display, transport, time, LOAD LIST, scroll arrows, grip.
  FillRect(c, 126, 72, 150, 38, kKeyGreen);
  DarkArea(c, 131, 81, 222, 87);
  TransportSymbols(c, 131, 94);
  DarkArea(c, 188, 94, 222, 100);
  PlotGlyph(c, 209, 97, kDot2x1, kWhite);
  PlotGlyph(c, 209, 99, kDot2x1, kWhite);
  LabelledButton(c, 232, 80, {"LOAD", "LIST"});
  PlotGlyph(c, 261, 74, kTriangleUp8x4, kWhite);
  PlotGlyph(c, 261, 80, kTriangleDown8x4, kWhite);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; 3 * k + i <= 8; ++i) c.SetPixel(262 + 3 * k + i, 104 - i, kWhite);
  VLine(c, 274, 72, 109, kBlack);
  VLine(c, 275, 72, 109, kBlack);
  HLine(c, 126, 275, 108, kBlack);
  HLine(c, 126, 275, 109, kBlack);

  // Menus: each item twice, normal and pressed, and the menu's side bar.
  for (const Menu& menu : kMenus) {
    int items = 0;
    for (const Lines& item : menu.items) {
      if (item.empty()) break;
      const int y = 111 + 19 * items++;
      FillRect(c, menu.x, y, 22, 18, kKeyGreen);
      FillRect(c, menu.x + 23, y, 22, 18, kKeyGreen);
      LabelledButton(c, menu.x, y, item);
      LabelledButton(c, menu.x + 23, y, item);
    }
    const int bottom = 111 + 18 * items - 1;  // the side bar is 18 rows per item
    VLine(c, menu.sideBarX, 111, bottom, kWhite);
    VLine(c, menu.sideBarX + 1, 111, bottom, kKeyGreen);
    VLine(c, menu.sideBarX + 2, 111, bottom, kBlack);
  }

  // The white lines between the strips.
  HLine(c, 0, 279, 0, kWhite);
  HLine(c, 0, 178, 20, kWhite);
  VLine(c, 178, 0, 40, kWhite);
  VLine(c, 204, 0, 40, kWhite);
  FillRect(c, 178, 38, 102, 3, kWhite);
  HLine(c, 0, 279, 41, kWhite);
}

const TemplateRegistration reg({TemplateId::Playlist, &Draw});

}  // namespace

}  // namespace tarvel::art
