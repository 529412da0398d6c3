// The tile sheets: the frame's border tiles, the push button's three looks, the panel frame and
// the list menu's bands. Every tile that repeats is uniform along its direction of repetition,
// so that tiles join without a seam at any count.
#include <algorithm>
#include <cmath>

#include "tools/uiskin/Metal.h"
#include "tools/uiskin/TitaniumArt.h"

namespace tarvel::uiskin {

// ---- img_Borders: the frame's rims ---------------------------------------------------------

PicturePtr DrawBorders() {
  Raster r(50, 10, kBlack);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const int fromBottom = 9 - y;
      r.Set(x, y, Tint(kRimLit[x]));                           // left edge
      r.Set(30 + x, y, Tint(kRimShaded[9 - x]));               // right edge
      // Corners meet on a mitre.
      r.Set(10 + x, y, Tint(x <= fromBottom ? kRimLit[x] : kRimShaded[fromBottom]));
      r.Set(40 + x, y, Tint(kRimShaded[std::min(9 - x, fromBottom)]));
    }
  for (int y = 0; y < 10; ++y)
    for (int x = 20; x < 29; ++x) r.Set(x, y, Tint(kRimShaded[9 - y]));  // bottom edge, 9 px
  r.Set(29, 0, Tint(kBodyTone));  // column 29 is never read
  for (int y = 1; y < 10; ++y) r.Set(29, y, Tint(kBodyTone));
  return r.ToPicture();
}

// ---- img_Buttons: normal, hover and pressed -------------------------------------------------

namespace {

struct ButtonLook {
  int left;   // first column
  int right;  // last column (the end of the right cap)
  Color outline;
  double faceTop;
  double faceBottom;
  double topEdge;  // tone of the row under the outline
};

const ButtonLook kButtonLooks[] = {
    {0, 70, Tint(118), 242, 198, 252},
    {72, 143, ColorOf(62, 112, 178), 248, 212, 255},
    {144, 217, Tint(92), 172, 212, 150},
};

void DrawPill(Raster& r, int left, int right, int top, int bottom, double radius,
              const std::function<Color(int x, int y, double inner)>& face) {
  const RoundRect outer{static_cast<double>(left), static_cast<double>(top), right + 1.0, bottom + 1.0, radius};
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double cover = Coverage(outer, x, y);
      if (cover <= 0) continue;
      const double inner = Coverage(outer.Inset(1), x, y);
      r.Set(x, y, Mix(r.Get(x, y), face(x, y, cover > 0 ? inner / cover : 0), cover));
    }
}

}  // namespace

PicturePtr DrawPushButtons() {
  Raster r(218, 24, BodyColor());
  for (const ButtonLook& look : kButtonLooks) {
    DrawPill(r, look.left, look.right, 0, 23, 6, [&look](int x, int y, double inner) {
      (void)x;  // uniform along the row: the middle tile repeats every 15 px
      double tone = look.faceTop + (look.faceBottom - look.faceTop) * (y - 1) / 21.0 + 1.5 * Hash(0, y, 21);
      if (y == 1) tone = look.topEdge;
      return Mix(look.outline, Tint(tone), inner);
    });
  }
  return r.ToPicture();
}

// ---- img_Panel: a bezel with a recessed interior ---------------------------------------------

namespace {

// From the outer edge inwards; the interior beyond is the body.
const double kPanelLit[10] = {kBodyTone, kBodyTone - 8, 128, 248, 228, 220, 212, 170, 132, kBodyTone - 10};
const double kPanelShaded[10] = {kBodyTone, kBodyTone - 8, 110, 186, 206, 202, 198, 240, 150, kBodyTone + 6};

// The tone at a continuous depth into the rim (0 = outside, 10 = interior).
double ProfileAt(const double (&profile)[10], double depth) {
  if (depth <= 0) return profile[0];
  if (depth >= 9) return profile[9];
  const int i = static_cast<int>(depth);
  const double t = depth - i;
  return profile[i] + (profile[i + 1] - profile[i]) * t;
}

}  // namespace

PicturePtr DrawPanel() {
  constexpr int W = 73;
  constexpr int H = 75;
  Raster r(W, H, BodyColor());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Depths from each outer edge; the interior starts at 10.
      const int dl = x;
      const int dt = y;
      const int dr = W - 1 - x;
      const int db = H - 1 - y;
      const bool nearX = dl < 10 || dr < 10;
      const bool nearY = dt < 10 || db < 10;
      double tone = kBodyTone;
      if (nearX && nearY) {
        // Corners are quarter circles around the interior's corner.
        const double cx = dl < 10 ? 10.0 : W - 10.0;
        const double cy = dt < 10 ? 10.0 : H - 10.0;
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        const double depth = 9.5 - d;
        const bool lit = (dt < 10 && dl < 10) || (dt < 10 && dt < dr) || (dl < 10 && dl < db);
        tone = ProfileAt(lit ? kPanelLit : kPanelShaded, depth);
      } else if (dl < 10) {
        tone = kPanelLit[dl];
      } else if (dt < 10) {
        tone = kPanelLit[dt];
      } else if (dr < 10) {
        tone = kPanelShaded[dr];
      } else if (db < 10) {
        tone = kPanelShaded[db];
      }
      r.Set(x, y, Tint(std::round(tone)));
    }
  return r.ToPicture();
}

// ---- img_ListObject: the list menu's five bands ---------------------------------------------

namespace {

constexpr int kListW = 67;
constexpr int kBand = 24;

// The menu's side rims, the same in every band.
Color RimPixel(int x, Color inside) {
  const int fromRight = kListW - 1 - x;
  if (x == 0 || fromRight == 0) return Tint(104);
  if (x == 1) return Tint(238);
  if (fromRight == 1) return Tint(180);
  if (x == 2 || fromRight == 2) return Tint(204);
  return inside;
}

Color ItemRow(int x, int y) {
  double tone = 234 - 0.4 * y + 1.2 * Hash(0, y, 31);
  if (y == kBand - 1) tone = 206;  // separator
  if (y == 0) tone = 244;
  return RimPixel(x, Tint(tone));
}

void DrawItemBand(Raster& r, int top) {
  for (int y = 0; y < kBand; ++y)
    for (int x = 0; x < kListW; ++x) r.Set(x, top + y, ItemRow(x, y));
}

void DrawBar(Raster& r, int top, Color outline, double faceTop, double faceBottom, Color tint, double tintAmount) {
  DrawItemBand(r, top);
  DrawPill(r, 4, kListW - 5, top + 1, top + kBand - 2, 4, [=](int x, int y, double inner) {
    (void)x;
    const double tone = faceTop + (faceBottom - faceTop) * (y - top - 1) / 21.0 + 1.2 * Hash(0, y, 41);
    return Mix(outline, Mix(Tint(tone), tint, tintAmount), inner);
  });
}

// The top and bottom strips: brushed metal with rounded outer corners.
void DrawEndBand(Raster& r, int top, bool isTop) {
  for (int y = 0; y < kBand; ++y)
    for (int x = 0; x < kListW; ++x) r.Set(x, top + y, BodyColor());
  const double y0 = isTop ? top : top - 8.0;
  const double y1 = isTop ? top + kBand + 8.0 : top + kBand;
  const RoundRect outer{0, y0, static_cast<double>(kListW), y1, 6};
  for (int y = top; y < top + kBand; ++y)
    for (int x = 0; x < kListW; ++x) {
      const double cover = Coverage(outer, x, y);
      if (cover <= 0) continue;
      const int row = y - top;
      const double edgeRow = isTop ? row : kBand - 1 - row;  // rows from the outer edge
      double tone = (isTop ? 230 - 1.3 * row : 206 - 0.8 * row) + 4 * Hash(0, y, 51);
      if (edgeRow == 1) tone = isTop ? 246 : 176;
      if (!isTop && row == 0) tone = 150;
      if (isTop && row == kBand - 1) tone = 132;
      const double inner = Coverage(outer.Inset(1), x, y);
      const Color c = Mix(Tint(104), Tint(tone), inner / cover);
      r.Set(x, y, Mix(BodyColor(), c, cover));
    }
}

}  // namespace

PicturePtr DrawListObject() {
  Raster r(kListW, 5 * kBand, BodyColor());
  DrawEndBand(r, 0, true);
  DrawItemBand(r, kBand);
  DrawBar(r, 2 * kBand, ColorOf(62, 112, 178), 250, 220, ColorOf(200, 220, 246), 0.25);
  DrawBar(r, 3 * kBand, Tint(84), 150, 182, ColorOf(60, 90, 140), 0.15);
  DrawEndBand(r, 4 * kBand, false);
  return r.ToPicture();
}

}  // namespace tarvel::uiskin
