// The Equalizer template: eqmain.bmp. Key green over the window (rows 0 to 115); below it the close
// button, the ON and AUTO buttons in their four states, the buttons of the two title bars,
// the slider knobs, the PRESETS button and the graph grid. White elsewhere, so the grey
// there turns white.
#include "tools/art/Art.h"
#include "tools/art/PixelFont.h"
#include "tools/art/Symbols.h"

namespace tarvel::art {

namespace {

// One face of the ON/AUTO pair at (x, 119): ON 26 wide, AUTO 32 wide. A lit button shows a
// white light, an unlit one a black light; a pressed face is sunken with its content moved
// one pixel down and right.
void OnAutoFace(Canvas& c, int x, bool lit, bool pressed) {
  const int y = 119;
  const int d = pressed ? 1 : 0;
  struct Part {
    int dx, w;
    const char* label;
  };
  for (const Part& p : {Part{0, 26, "ON"}, Part{26, 32, "AUTO"}}) {
    FillRect(c, x + p.dx, y, p.w, 12, kKeyGreen);
    if (pressed) SunkenBox(c, x + p.dx, y, p.w, 12); else RaisedBox(c, x + p.dx, y, p.w, 12);
    FillRect(c, x + p.dx + 3 + d, y + 4 + d, 4, 4, lit ? kWhite : kBlack);
    StampCaps(c, x + p.dx + 10 + d, y + 3 + d, p.label, kWhite, kBlack);
  }
}

// A slider knob 11 x 11 with a grip line across its middle.
void Knob(Canvas& c, int y, bool pressed) {
  FillRect(c, 0, y, 11, 11, kKeyGreen);
  if (pressed) SunkenBox(c, 0, y, 11, 11); else RaisedBox(c, 0, y, 11, 11);
  HLine(c, 3, 7, y + 5, pressed ? kWhite : kBlack);
  HLine(c, 3, 7, y + 4, pressed ? kBlack : kWhite);
}

void Presets(Canvas& c, int y, bool pressed) {
  const int d = pressed ? 1 : 0;
  FillRect(c, 224, y, 44, 12, kKeyGreen);
  if (pressed) SunkenBox(c, 224, y, 44, 12); else RaisedBox(c, 224, y, 44, 12);
  const int width = CapsWidth("PRESETS") + 1;
  StampCaps(c, 224 + (44 - width + 1) / 2 + d, y + 3 + d, "PRESETS", kWhite, kBlack);
}

void Draw(Canvas& c) {
  FillRect(c, 0, 116, 275, 199, kWhite);

  // Close button, normal and pressed.
  FillRect(c, 0, 116, 9, 18, kKeyGreen);
  PlotGlyph(c, 2, 118, kCross5, kWhite);
  PlotGlyph(c, 2, 127, kCross5, kBlack);

  // ON/AUTO: off, on, off pressed, on pressed.
  OnAutoFace(c, 10, false, false);
  OnAutoFace(c, 69, true, false);
  OnAutoFace(c, 128, false, true);
  OnAutoFace(c, 187, true, true);

  // Title bars, active and inactive: the shade and close buttons at the right end.
  for (int y0 : {134, 149}) {
    FillRect(c, 0, y0, 275, 14, kKeyGreen);
    PlotGlyph(c, 255, y0 + 5, kTriangleUp7x4, kWhite);
    PlotGlyph(c, 266, y0 + 5, kCross5, kWhite);
  }

  Knob(c, 164, false);
  Knob(c, 176, true);
  Presets(c, 164, false);
  Presets(c, 176, true);

  // Graph: a sunken frame with dotted lines at +12 dB, 0 dB and -12 dB.
  FillRect(c, 0, 294, 113, 20, kKeyGreen);
  SunkenBox(c, 0, 294, 113, 19);
  for (int y : {297, 303, 309})
    for (int x = 2; x <= 110; x += 2) c.SetPixel(x, y, kBlack);
  // Preamp line: dotted.
  for (int x = 0; x <= 112; ++x) c.SetPixel(x, 314, x % 2 == 0 ? kWhite : kKeyGreen);
}

const TemplateRegistration reg({TemplateId::Equalizer, &Draw});

}  // namespace

}  // namespace tarvel::art
