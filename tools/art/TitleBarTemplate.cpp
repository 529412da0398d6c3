// The TitleBar template: titlebar.bmp. Window buttons in both states at the left, the four title bars
// and the two shade-mode bars in the middle, and the clutter-bar letters at the right.
#include "tools/art/Art.h"
#include "tools/art/Symbols.h"

namespace tarvel::art {

namespace {

// Clutter-bar letters, about 4 x 6.
constexpr std::string_view kLetterO[] = {".##.", "#..#", "#..#", "#..#", "#..#", ".##."};
constexpr std::string_view kLetterA[] = {".##.", "#..#", "#..#", "####", "#..#", "#..#"};
constexpr std::string_view kLetterI[] = {"###", ".#.", ".#.", ".#.", ".#.", "###"};
constexpr std::string_view kLetterD[] = {"###.", "#..#", "#..#", "#..#", "#..#", "###."};
constexpr std::string_view kLetterV[] = {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."};

struct Letter {
  Glyph glyph;
  int dx;  // column inside the 8-wide clutter column
};
const Letter kLetters[] = {{kLetterO, 2}, {kLetterA, 2}, {kLetterI, 2}, {kLetterD, 2}, {kLetterV, 1}};

// Shade-mode position marks (left, middle and right thumb), 3 x 7 each: black with the
// kept pixels ('.') showing the background, so the thumb is a window onto the bar.
constexpr std::string_view kSliderMarks[] = {
    "#########", "#.#...#.#", ".........", ".........", ".........", "#.#...#.#", "#########",
};

// The buttons of a title bar whose top row is y0: options at the left; minimize, shade and
// close at the right.
void TitleBarButtons(Canvas& c, int y0) {
  PlotGlyph(c, 34, y0 + 4, kDiamond7, kWhite);
  PlotGlyph(c, 272, y0 + 5, kTriangleDown7x4, kWhite);
  PlotGlyph(c, 282, y0 + 5, kTriangleUp7x4, kWhite);
  PlotGlyph(c, 293, y0 + 5, kCross5, kWhite);
}

// A shade-mode bar whose glyphs start at row y0.
void ShadeBar(Canvas& c, int y0) {
  PlotGlyph(c, 34, y0 + 4, kDiamond7, kWhite);
  // Visualisation box.
  FillRect(c, 105, y0 + 3, 40, 8, kBlack);
  VLine(c, 145, y0 + 3, y0 + 10, kWhite);
  HLine(c, 104, 145, y0 + 11, kWhite);
  // Time box with its colon.
  FillRect(c, 153, y0 + 3, 32, 8, kBlack);
  VLine(c, 185, y0 + 3, y0 + 10, kWhite);
  HLine(c, 152, 185, y0 + 11, kWhite);
  PlotGlyph(c, 171, y0 + 6, kDot2x1, kWhite);
  PlotGlyph(c, 171, y0 + 8, kDot2x1, kWhite);
  // Transport.
  TransportSymbols(c, 195, y0 + 3);
  // Position slider box.
  FillRect(c, 252, y0 + 2, 19, 9, kBlack);
  VLine(c, 270, y0 + 3, y0 + 10, kWhite);
  HLine(c, 252, 270, y0 + 11, kWhite);
  // Minimize, unshade, close.
  PlotGlyph(c, 272, y0 + 5, kTriangleDown7x4, kWhite);
  FillRect(c, 283, y0 + 5, 5, 4, kWhite);
  PlotGlyph(c, 293, y0 + 5, kCross5, kWhite);
}

void Draw(Canvas& c) {
  // Window buttons: normal faces raised in white, pressed faces in black.
  PlotGlyph(c, 1, 1, kDiamond7, kWhite);
  PlotGlyph(c, 1, 10, kDiamond7, kBlack);
  PlotGlyph(c, 10, 2, kTriangleDown7x4, kWhite);
  PlotGlyph(c, 10, 11, kTriangleDown7x4, kBlack);
  PlotGlyph(c, 20, 2, kCross5, kWhite);
  PlotGlyph(c, 20, 11, kCross5, kBlack);
  PlotGlyph(c, 1, 20, kTriangleUp7x4, kWhite);
  PlotGlyph(c, 10, 20, kTriangleUp7x4, kBlack);
  FillRect(c, 18, 18, 9, 18, kBlack);
  StampGlyph(c, 2, 29, kBlock5x4, kWhite, kBlack);   // unshade, raised
  StampGlyph(c, 11, 29, kBlock5x4, kBlack, kWhite);  // unshade, sunken

  // Shade-mode position bar (its groove is row 39) and thumbs.
  FillRect(c, 0, 36, 27, 7, kBlack);
  HLine(c, 0, 25, 39, kKeyGreen);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col)
      if (kSliderMarks[row][static_cast<std::size_t>(col)] == '.') c.SetPixel(17 + col, 36 + row, kKeyGreen);
  FillRect(c, 0, 43, 27, 44, kBlack);

  for (int y0 : {0, 15, 58, 73}) TitleBarButtons(c, y0);
  ShadeBar(c, 29);
  ShadeBar(c, 42);
  for (int y : {41, 42, 55, 56, 57, 72}) HLine(c, 27, 303, y, kBlack);
  FillRect(c, 302, 0, 2, 87, kBlack);

  // Clutter bar: the letters raised in the first column, the second column left alone,
  // and below one column per pressed letter.
  for (int k = 0; k < 5; ++k) StampGlyph(c, 304 + kLetters[k].dx, 3 + 8 * k, kLetters[k].glyph, kWhite, kBlack);
  FillRect(c, 320, 0, 24, 43, kBlack);
  HLine(c, 302, 343, 43, kBlack);
  for (int column = 0; column < 5; ++column) {
    for (int k = 0; k < 5; ++k) {
      const bool pressed = k == column;
      StampGlyph(c, 304 + 8 * column + kLetters[k].dx, 47 + 8 * k, kLetters[k].glyph,
                 pressed ? kBlack : kWhite, pressed ? kWhite : kBlack);
    }
  }
}

const TemplateRegistration reg({TemplateId::TitleBar, &Draw});

}  // namespace

}  // namespace tarvel::art
