#include "player/PlayerRender.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/SpriteTable.h"
#include "core/Text.h"
#include "core/TextRender.h"
#include "player/PlayerRenderText.h"
#include "player/StandInSheets.h"

namespace tarvel {

namespace {

// The windows' tops in the picture.
constexpr int kMainTop = 0;
int EqualizerTop(const PlayerState& state) { return state.shade ? kPlayerShadeHeight : kPlayerWindowHeight; }
int PlaylistTop(const PlayerState& state) { return 2 * EqualizerTop(state); }

// Placements of the main window (relative to its top-left corner).
constexpr int kDigitLeft[] = {48, 60, 78, 90};
constexpr int kDigitTop = 26;
constexpr int kVolumeX = PlaceOf(Sprite::VolumeFrames).x, kBalanceX = PlaceOf(Sprite::BalanceFrames).x;
constexpr int kLevelY = PlaceOf(Sprite::VolumeFrames).y;
constexpr int kVolumeTrack = 65, kBalanceTrack = 38, kLevelThumbWidth = SpriteOf(Sprite::VolumeThumb).w;
constexpr int kPositionX = PlaceOf(Sprite::PositionBackground).x, kPositionY = PlaceOf(Sprite::PositionBackground).y;
constexpr int kPositionWidth = SpriteOf(Sprite::PositionBackground).w;
constexpr int kPositionThumbWidth = SpriteOf(Sprite::PositionThumb).w;
constexpr int kMarqueeX = 111, kMarqueeY = 27, kMarqueeWidth = 154;
// The visualiser's area, in the normal and in the shaded main window.
constexpr int kVisX = 24, kVisY = 43, kVisWidth = 76, kVisHeight = 16;
constexpr int kShadeVisX = 79, kShadeVisY = 5, kShadeVisWidth = 38, kShadeVisHeight = 5;
static_assert(PlaceOf(Sprite::BalanceFrames).y == kLevelY);

// text.bmp's character cells and numbers.bmp's digit cells.
constexpr int kCellWidth = SpriteOf(Sprite::TextFont).w, kCellHeight = SpriteOf(Sprite::TextFont).h;
constexpr int kDigitWidth = SpriteOf(Sprite::Digits).w, kDigitHeight = SpriteOf(Sprite::Digits).h;

// What the main window shows whatever the state, in drawing order, each at its place: the
// 3-pixel strip left of the play indicator comes last and covers the indicator's first
// column, as players draw it.
constexpr Sprite kMainFixed[] = {
    Sprite::MainBackground, Sprite::ClutterBar,    Sprite::PreviousButton,    Sprite::PlayButton,
    Sprite::PauseButton,    Sprite::StopButton,    Sprite::NextButton,        Sprite::EjectButton,
    Sprite::ShuffleButton,  Sprite::RepeatButton,  Sprite::EqualizerToggleOn, Sprite::PlaylistToggleOn,
    Sprite::PlayingIndicator, Sprite::IdleIndicator,
};

// The equalizer's sliders: the preamp, then the ten bands.
constexpr int kPreampX = 21, kFirstBandX = 78, kBandStep = 18, kSliderY = 38;
constexpr int kSliderHeight = 62, kSliderThumbHeight = 11;
constexpr int kGraphX = 86, kGraphY = 17, kGraphHeight = 19;

// The playlist's default size: the edges only, no extra segments.
constexpr int kPlaylistTopHeight = 20, kPlaylistBottomHeight = 38;
constexpr int kPlaylistListLeft = 12, kPlaylistListRight = 255;  // the right tile is 20 wide
constexpr int kTrackRowHeight = 13;

class Surface {
 public:
  Surface(const PlayerSkin& skin, int width, int height)
      : skin_(skin), width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kPlayerBackdrop) {}

  void Put(int x, int y, Color c) {
    if (x < clipX1_ || y < clipY1_ || x >= clipX2_ || y >= clipY2_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
  }
  // The colour over the pixel with coverage alpha, within the clip.
  void Blend(int x, int y, Color c, int alpha) {
    if (x < clipX1_ || y < clipY1_ || x >= clipX2_ || y >= clipY2_) return;
    Color& under = pixels_[static_cast<std::size_t>(y) * width_ + x];
    under = BlendText(under, c, alpha);
  }
  void Fill(int x, int y, int w, int h, Color c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) Put(x + i, y + j, c);
  }
  // Copies w x h pixels of a sprite, from (sx, sy) inside it, to (x, y). Pixels outside the
  // sprite's sheet are transparent, as players cut sprites with a transparent canvas.
  // A sheet the skin lacks or cannot decode is drawn from its stand-in, as players draw it
  // from their default skin.
  void Draw(Sprite sprite, int x, int y, int sx = 0, int sy = 0, int w = -1, int h = -1) {
    const SpriteSpec& cell = SpriteOf(sprite);
    const PicturePtr& given = skin_.Sheet(cell.sheet);
    const PicturePtr& sheet = given ? given : StandInSheet(cell.sheet);
    if (!sheet) return;
    const std::vector<std::uint8_t>& opacity = given ? skin_.sheetOpacity[static_cast<std::size_t>(cell.sheet)] : kOpaque;
    DrawFrom(*sheet, x, y, cell.x + sx, cell.y + sy, w < 0 ? cell.w : w, h < 0 ? cell.h : h, opacity);
  }
  // Copies w x h pixels of a sheet from (sx, sy) to (x, y), each laid over the pixel beneath by
  // its opacity when the sheet has one (PlayerSkin::sheetOpacity).
  void DrawFrom(const Picture& sheet, int x, int y, int sx, int sy, int w, int h,
                const std::vector<std::uint8_t>& opacity = kOpaque) {
    // Most sheets are opaque: their pixels are copied without looking up an opacity.
    const bool opaque = opacity.empty();
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const Color c = sheet.At(sx + i, sy + j);
        if (c == kNoColor) continue;
        const int a = opaque ? 255 : opacity[static_cast<std::size_t>(sy + j) * sheet.Width() + (sx + i)];
        if (a == 255) {
          Put(x + i, y + j, c);
        } else if (a > 0) {
          Over(x + i, y + j, c, a);
        }
      }
    }
  }
  // A colour at opacity a over the pixel, within the clip, as Chromium draws a sprite: Skia's
  // source-over of the premultiplied colour (c * a / 255, rounded) and the pixel times
  // (256 - a) / 256.
  void Over(int x, int y, Color c, int a) {
    if (x < clipX1_ || y < clipY1_ || x >= clipX2_ || y >= clipY2_) return;
    Color& under = pixels_[static_cast<std::size_t>(y) * width_ + x];
    auto mix = [a](int s, int d) {
      const int premultiplied = s * a + 128;
      return ((premultiplied + (premultiplied >> 8)) >> 8) + ((d * (256 - a)) >> 8);
    };
    under = ColorOf(mix(Red(c), Red(under)), mix(Green(c), Green(under)), mix(Blue(c), Blue(under)));
  }
  // Shows the page behind the pixels of the rectangle outside a window's outline.
  void CutToRegion(const std::vector<RegionPolygon>& polygons, int x0, int y0, int w, int h) {
    if (polygons.empty()) return;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!InsideRegion(polygons, x, y)) Put(x0 + x, y0 + y, kPlayerBackdrop);
  }
  // A sprite repeated across w x h from (x, y), starting at its left or right edge.
  void Tile(Sprite sprite, int x, int y, int w, int h, bool fromRight = false) {
    const SpriteSpec& cell = SpriteOf(sprite);
    SetClip(x, y, w, h);
    const int first = fromRight ? x + w - ((w + cell.w - 1) / cell.w) * cell.w : x;
    for (int ty = y; ty < y + h; ty += cell.h)
      for (int tx = first; tx < x + w; tx += cell.w) Draw(sprite, tx, ty);
    ResetClip();
  }
  void SetClip(int x, int y, int w, int h) {
    clipX1_ = std::max(0, x);
    clipY1_ = std::max(0, y);
    clipX2_ = std::min(width_, x + w);
    clipY2_ = std::min(height_, y + h);
  }
  void ResetClip() { SetClip(0, 0, width_, height_); }
  const PlayerSkin& Skin() const { return skin_; }

  // Text in text.bmp's cells, upper-cased; characters it lacks show as spaces.
  void Characters(std::string_view text, int x, int y, int maxWidth = 1 << 20) {
    SetClip(x, y, maxWidth, kCellHeight);
    for (char ch : text) {
      const auto [col, row] = CellOf(ch);
      Draw(Sprite::TextFont, x, y, col * kCellWidth, row * kCellHeight);
      x += kCellWidth;
    }
    ResetClip();
  }

  // The surface with each pixel repeated scale times each way, as a browser shows sprites at
  // a device scale (without smoothing), to draw on in device pixels.
  Surface Scaled(int scale) && {
    if (scale == 1) return std::move(*this);
    Surface big(skin_, width_ * scale, height_ * scale);
    for (int y = 0; y < big.height_; ++y)
      for (int x = 0; x < big.width_; ++x)
        big.pixels_[static_cast<std::size_t>(y) * big.width_ + x] = pixels_[static_cast<std::size_t>(y / scale) * width_ + x / scale];
    return big;
  }

  PicturePtr Finish() && { return std::make_shared<const Picture>(width_, height_, std::move(pixels_)); }

 private:
  struct Cell {
    int col, row;
  };
  // The cells of text.bmp: row 0 letters, row 1 digits and punctuation, row 2 a few more.
  static Cell CellOf(char ch) {
    const char c = AsciiLower(ch);
    if (c >= 'a' && c <= 'z') return {c - 'a', 0};
    if (c >= '0' && c <= '9') return {c - '0', 1};
    constexpr std::string_view row0 = "\"@";
    constexpr std::string_view row1 = ".:()-'!_+\\/[]^&%,=$#";
    if (const auto p = row0.find(c); p != std::string_view::npos) return {26 + static_cast<int>(p), 0};
    if (const auto p = row1.find(c); p != std::string_view::npos) return {11 + static_cast<int>(p), 1};
    if (c == '?') return {3, 2};
    if (c == '*') return {4, 2};
    return {30, 0};  // space
  }

  static inline const std::vector<std::uint8_t> kOpaque;

  const PlayerSkin& skin_;
  int width_, height_;
  std::vector<Color> pixels_;
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = width_, clipY2_ = height_;
};

// Where a range control puts its thumb: the fraction of the travel, rounded.
int ThumbOffset(double fraction, int track, int thumb) {
  return static_cast<int>(std::lround(fraction * (track - thumb)));
}

std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }

std::string Clock(int seconds) { return std::to_string(seconds / 60) + ":" + TwoDigits(seconds % 60); }

double PositionPercent(const PlayerState& state) {
  const int duration = state.playlist.empty() ? 0 : state.playlist[static_cast<std::size_t>(state.current)].seconds;
  return duration > 0 ? 100.0 * state.elapsedSeconds / duration : 0.0;
}

std::string SongTitle(const PlayerState& state) {
  if (state.playlist.empty()) return {};
  const PlaylistEntry& e = state.playlist[static_cast<std::size_t>(state.current)];
  return std::to_string(state.current + 1) + ". " + e.title;
}

// The elapsed time in text.bmp cells at the places of the small clock: the minus sign's
// place (a space while the time counts up, as Webamp prints it), then two minute and two
// second digits; the colon belongs to the background.
void MiniTime(Surface& s, const PlayerState& state, int x, int y) {
  const int m = state.elapsedSeconds / 60 % 100, sec = state.elapsedSeconds % 60;
  const std::string digits = TwoDigits(m) + TwoDigits(sec);
  constexpr int kLeft[] = {7, 12, 20, 25};
  s.Characters(" ", x + 1, y);
  for (int i = 0; i < 4; ++i) s.Characters(std::string_view(&digits[static_cast<std::size_t>(i)], 1), x + kLeft[i], y);
}

// The elapsed time in the big digits: from nums_ex.bmp whenever the skin has it (Webamp and
// Winamp prefer it), else from numbers.bmp. The minus sign's place left of the minutes shows
// the main window's background: the time counts up, and Webamp draws no sign then.
void DrawTime(Surface& s, const PlayerState& state) {
  const int m = state.elapsedSeconds / 60 % 100, sec = state.elapsedSeconds % 60;
  const int digits[] = {m / 10, m % 10, sec / 10, sec % 10};
  if (const PicturePtr& ex = s.Skin().digitsWithMinus) {
    const std::vector<std::uint8_t>& opacity = s.Skin().digitsWithMinusOpacity;
    for (int i = 0; i < 4; ++i) {
      s.DrawFrom(*ex, kDigitLeft[i], kMainTop + kDigitTop, digits[i] * kDigitWidth, 0, kDigitWidth, kDigitHeight,
                 opacity);
    }
    return;
  }
  for (int i = 0; i < 4; ++i) s.Draw(Sprite::Digits, kDigitLeft[i], kMainTop + kDigitTop, digits[i] * kDigitWidth, 0);
}

// The visualiser in silence, as Webamp paints it over the main window's background: filled
// with viscolor.txt's first colour and, in the normal window, a dot of its second colour at
// every even column of every odd row; in the shaded window, the bars' resting peaks in its
// 24th colour along the bottom row, three columns of every four, up to the last column but
// one (Webamp's shaded bars end there).
void DrawSilentVisualiser(Surface& s, bool shade) {
  const PlayerArea area = shade ? PlayerArea{kShadeVisX, kShadeVisY, kShadeVisWidth, kShadeVisHeight}
                                : PlayerArea{kVisX, kVisY, kVisWidth, kVisHeight};
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) {
      Color c = s.Skin().visBackground;
      if (!shade && x % 2 == 0 && y % 2 == 1) c = s.Skin().visDots;
      if (shade && y == area.h - 1 && x % 4 < 3 && x < area.w - 1) c = s.Skin().visPeaks;
      s.Put(area.x + x, kMainTop + area.y + y, c);
    }
}

void DrawMain(Surface& s, const PlayerState& state) {
  const bool active = state.focused == PlayerWindow::Main;
  if (state.shade) {
    s.Draw(active ? Sprite::MainShadeBackgroundActive : Sprite::MainShadeBackground, 0, kMainTop);
    if (active) s.Draw(Sprite::ShadeButtonShaded, 254, kMainTop + 3);
    MiniTime(s, state, 127, kMainTop + 4);
    DrawSilentVisualiser(s, true);
    const double percent = PositionPercent(state);
    s.Draw(Sprite::ShadePositionBackground, 226, kMainTop + 4);
    const Sprite thumb = percent <= 33   ? Sprite::ShadePositionThumbLeft
                         : percent >= 66 ? Sprite::ShadePositionThumbRight
                                         : Sprite::ShadePositionThumb;
    s.Draw(thumb, 226 + ThumbOffset(std::floor(percent) / 100.0, 17, 3), kMainTop + 4);
    return;
  }
  for (Sprite sprite : kMainFixed) s.Draw(sprite, PlaceOf(sprite).x, kMainTop + PlaceOf(sprite).y);
  s.Draw(active ? Sprite::MainTitleBarActive : Sprite::MainTitleBar, 0, kMainTop);

  DrawTime(s, state);
  DrawSilentVisualiser(s, false);

  s.Characters(SongTitle(state), kMarqueeX, kMainTop + kMarqueeY, kMarqueeWidth);
  s.Characters(state.kbps.substr(0, 3), 111, kMainTop + 43, 15);
  s.Characters(state.khz.substr(0, 2), 156, kMainTop + 43, 10);
  s.Draw(state.stereo ? Sprite::Mono : Sprite::MonoActive, PlaceOf(Sprite::Mono).x, kMainTop + PlaceOf(Sprite::Mono).y);
  s.Draw(state.stereo ? Sprite::StereoActive : Sprite::Stereo, PlaceOf(Sprite::Stereo).x,
         kMainTop + PlaceOf(Sprite::Stereo).y);

  const int volumeFrame = static_cast<int>(std::lround(state.volume / 100.0 * 28));
  s.Draw(Sprite::VolumeFrames, kVolumeX, kMainTop + kLevelY, 0, std::max(0, volumeFrame - 1) * 15);
  s.Draw(Sprite::VolumeThumb, kVolumeX + ThumbOffset(state.volume / 100.0, kVolumeTrack, kLevelThumbWidth),
         kMainTop + kLevelY + 1);
  // Without a readable balance.bmp, players draw the balance from volume.bmp: its frames from the left
  // edge, cut to the balance's width, and its knob.
  const bool ownBalance = s.Skin().Sheet(SheetId::Balance) != nullptr;
  const int balanceFrame = static_cast<int>(std::abs(state.balance) / 100.0 * 27);
  const int balanceThumbX = kBalanceX + ThumbOffset((state.balance + 100) / 200.0, kBalanceTrack, kLevelThumbWidth);
  if (ownBalance) {
    s.Draw(Sprite::BalanceFrames, kBalanceX, kMainTop + kLevelY, 0, balanceFrame * 15);
    s.Draw(Sprite::BalanceThumb, balanceThumbX, kMainTop + kLevelY + 1);
  } else {
    const SpriteSpec& volumeFrames = SpriteOf(Sprite::VolumeFrames);
    const SpriteSpec& balanceFrames = SpriteOf(Sprite::BalanceFrames);
    s.Draw(Sprite::VolumeFrames, kBalanceX, kMainTop + kLevelY, 0, balanceFrame * 15, balanceFrames.w, volumeFrames.h);
    s.Draw(Sprite::VolumeThumb, balanceThumbX, kMainTop + kLevelY + 1);
  }

  s.Draw(Sprite::PositionBackground, kPositionX, kMainTop + kPositionY);
  s.Draw(Sprite::PositionThumb,
         kPositionX + ThumbOffset(std::floor(PositionPercent(state)) / 100.0, kPositionWidth, kPositionThumbWidth),
         kMainTop + kPositionY);
}

// A natural cubic spline through (xs, ys), evaluated at every whole x from xs.front() to
// xs.back(): the curve the equalizer graph draws through its ten bands.
std::vector<double> Spline(const std::vector<double>& xs, const std::vector<double>& ys) {
  const std::size_t n = xs.size();
  std::vector<double> k(n, 0.0), a(n), b(n), c(n), r(n);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    a[i] = xs[i] - xs[i - 1];
    b[i] = 2 * (xs[i + 1] - xs[i - 1]);
    c[i] = xs[i + 1] - xs[i];
    r[i] = 6 * ((ys[i + 1] - ys[i]) / c[i] - (ys[i] - ys[i - 1]) / a[i]);
  }
  for (std::size_t i = 2; i + 1 < n; ++i) {  // forward elimination
    const double w = a[i] / b[i - 1];
    b[i] -= w * c[i - 1];
    r[i] -= w * r[i - 1];
  }
  for (std::size_t i = n - 2; i >= 1; --i) {
    k[i] = (r[i] - c[i] * k[i + 1]) / b[i];
    if (i == 1) break;
  }
  std::vector<double> out;
  std::size_t seg = 0;
  for (int x = static_cast<int>(xs.front()); x <= static_cast<int>(xs.back()); ++x) {
    while (seg + 2 < n && x > xs[seg + 1]) ++seg;
    const double h = xs[seg + 1] - xs[seg];
    const double t1 = xs[seg + 1] - x, t0 = x - xs[seg];
    out.push_back(k[seg] * t1 * t1 * t1 / (6 * h) + k[seg + 1] * t0 * t0 * t0 / (6 * h) +
                  (ys[seg] / h - k[seg] * h / 6) * t1 + (ys[seg + 1] / h - k[seg + 1] * h / 6) * t0);
  }
  return out;
}

void DrawGraph(Surface& s, const PlayerState& state, int x0, int y0) {
  s.Draw(Sprite::EqualizerGraphBackground, x0, y0);
  const int max = kGraphHeight - 1;
  s.Draw(Sprite::EqualizerPreampLine, x0, y0 + static_cast<int>(std::lround(state.preamp / 100.0 * max)));
  std::vector<double> xs, ys;
  for (int i = 0; i < 10; ++i) {
    xs.push_back(i * 12);
    ys.push_back((100 - state.bands[static_cast<std::size_t>(i)]) / 100.0 * max);
  }
  const std::vector<double> curve = Spline(xs, ys);
  int lastY = static_cast<int>(ys[0]);
  for (std::size_t x = 0; x < curve.size(); ++x) {
    const int y = std::clamp(static_cast<int>(std::lround(curve[x])), 0, max);
    for (int row = std::min(y, lastY); row <= std::max(y, lastY); ++row) {
      // Each row of the curve takes its colour from the sheet's column of line colours.
      s.Draw(Sprite::EqualizerGraphLineColors, x0 + 2 + static_cast<int>(x), y0 + row, 0, row, 1, 1);
    }
    lastY = y;
  }
}

void DrawSlider(Surface& s, int x, int y, int value) {
  const int frame = static_cast<int>(std::lround(value / 100.0 * 27));
  s.Draw(Sprite::EqualizerSliderFrames, x, y, frame % 14 * 15, frame / 14 * 65);
  const int offset = static_cast<int>(std::floor((kSliderHeight - kSliderThumbHeight) * (1 - value / 100.0)));
  s.Draw(Sprite::EqualizerSliderThumb, x + 1, y + offset);
}

void DrawEqualizer(Surface& s, const PlayerState& state) {
  const bool active = state.focused == PlayerWindow::Equalizer;
  const int top = EqualizerTop(state);
  if (state.shade) {
    s.Draw(active ? Sprite::EqualizerShadeBackgroundActive : Sprite::EqualizerShadeBackground, 0, top);
    const int volumeThumb = std::min(2, state.volume * 3 / 100);
    s.Draw(Sprite::EqualizerShadeVolumeThumbs, 61 + ThumbOffset(state.volume / 100.0, 97, 3), top + 4,
           volumeThumb * 3, 0);
    const int balanceThumb = std::min(2, (state.balance + 100) * 3 / 200);
    s.Draw(Sprite::EqualizerShadeBalanceThumbs, 164 + ThumbOffset((state.balance + 100) / 200.0, 43, 3), top + 4,
           balanceThumb * 3, 0);
    return;
  }
  s.Draw(Sprite::EqualizerBackground, 0, top);
  s.Draw(active ? Sprite::EqualizerTitleBarActive : Sprite::EqualizerTitleBar, 0, top);
  s.Draw(state.equalizerOn ? Sprite::EqualizerOnButtonActive : Sprite::EqualizerOnButton, 14, top + 18);
  s.Draw(Sprite::EqualizerAutoButton, 40, top + 18);
  DrawGraph(s, state, kGraphX, top + kGraphY);
  s.Draw(Sprite::EqualizerPresetsButton, 217, top + 18);
  DrawSlider(s, kPreampX, top + kSliderY, state.preamp);
  for (int i = 0; i < 10; ++i) {
    DrawSlider(s, kFirstBandX + i * kBandStep, top + kSliderY, state.bands[static_cast<std::size_t>(i)]);
  }
}

void PutMask(Surface& s, const TextMask& mask, int x, int y, int columns, Color color) {
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < std::min(columns, mask.width); ++i)
      if (mask.on[static_cast<std::size_t>(j) * mask.width + i]) s.Put(x + i, y + j, color);
}

bool BlankColumn(const TextMask& mask, int column) {
  for (int j = 0; j < mask.height; ++j)
    if (mask.on[static_cast<std::size_t>(j) * mask.width + column]) return false;
  return true;
}

// Text in the playlist's font and colour. Text wider than maxWidth ends in an ellipsis, cut
// at a gap between glyphs, as players shorten long titles.
void PlaylistText(Surface& s, const std::string& text, int x, int y, int maxWidth, Color color, bool alignRight) {
  const TextMask mask = RenderText(text);
  if (alignRight) x -= mask.width;
  if (mask.width <= maxWidth) {
    PutMask(s, mask, x, y, mask.width, color);
    return;
  }
  const TextMask dots = RenderText("\u2026");
  int cut = std::max(0, maxWidth - dots.width);
  while (cut > 0 && !BlankColumn(mask, cut - 1)) --cut;
  PutMask(s, mask, x, y, cut, color);
  PutMask(s, dots, x + cut, y, dots.width, color);
}

// A LayoutUnit of Chromium's layout: 1/64 pixel; widths of content round up to it.
double CeilToLayoutUnit(double v) { return std::ceil(v * 64.0 - 1e-9) / 64.0; }

// The entries as Webamp lays them out: a flex row of the titles, "N. title" cut with an
// ellipsis, and a column of durations as wide as the widest, right-aligned 3 pixels from the
// list's right edge; 13-pixel rows from 3 pixels below the list's top. At a scale above 1 the
// surface is that many times larger and every length with it, as in Chromium at that device
// scale; the font is the one for that scale.
void PlaylistEntries(Surface& s, const PlayerState& state, const PlaylistColors& colors, const PlaylistFont& font,
                     int scale) {
  const int top = (PlaylistTop(state) + kPlaylistTopHeight) * scale;
  const int bottom = (PlaylistTop(state) + kPlayerWindowHeight - kPlaylistBottomHeight) * scale;
  const int listLeft = kPlaylistListLeft * scale, listRight = kPlaylistListRight * scale;
  const int listWidth = listRight - listLeft;
  const int durationPadding = 3 * scale, rowPitch = kTrackRowHeight * scale;
  std::vector<std::string> durations;
  double durationsWidth = 0;
  for (const PlaylistEntry& e : state.playlist) {
    durations.push_back(Clock(e.seconds));
    durationsWidth = std::max(durationsWidth, CeilToLayoutUnit(font.Width(durations.back())));
  }
  const double titlesWidth = std::max(0.0, listWidth - durationsWidth - durationPadding);
  const std::size_t digits = std::to_string(state.playlist.size()).size();
  for (std::size_t i = 0; i < state.playlist.size(); ++i) {
    const int rowTop = top + 3 * scale + static_cast<int>(i) * rowPitch;
    const int rowHeight = std::min(rowPitch, bottom - rowTop);
    if (rowHeight <= 0) break;
    const int baseline = rowTop + font.Baseline();
    const Color color = static_cast<int>(i) == state.current ? colors.current : colors.normal;
    auto put = [&s, color](int x, int y, int alpha) { s.Blend(x, y, color, alpha); };
    // The duration, right-aligned.
    const double right = listRight - durationPadding;
    s.SetClip(listRight - static_cast<int>(std::ceil(durationsWidth)) - durationPadding, rowTop,
              static_cast<int>(std::ceil(durationsWidth)) + durationPadding, rowHeight);
    font.Draw(durations[i], right - CeilToLayoutUnit(font.Width(durations[i])), baseline, color, put);
    // The number, padded with no-break spaces to the widest, then the title.
    std::string number = std::to_string(i + 1);
    std::string title;
    for (std::size_t d = number.size(); d < digits; ++d) title += "\u00A0";
    title += number + ". " + state.playlist[i].title;
    s.SetClip(listLeft, rowTop, static_cast<int>(std::floor(titlesWidth)), rowHeight);
    if (font.Width(title) <= titlesWidth) {
      font.Draw(title, listLeft, baseline, color, put);
    } else {
      const std::string kept = title.substr(0, font.FitWithEllipsis(title, titlesWidth));
      font.Draw(kept, listLeft, baseline, color, put);
      font.Draw(PlaylistFont::kEllipsis, listLeft + font.Width(kept), baseline, color, put);
    }
  }
  s.ResetClip();
}

// The playlist window; its entries too unless withEntries is false (they are then drawn at
// the picture's scale afterwards).
void DrawPlaylist(Surface& s, const PlayerState& state, const PlaylistColors& colors, const std::string& fontName,
                  bool withEntries) {
  const bool active = state.focused == PlayerWindow::Playlist;
  const int top = PlaylistTop(state);
  if (state.shade) {
    s.Tile(Sprite::PlaylistShadeTile, 0, top, kPlayerWidth, kPlayerShadeHeight);
    s.Draw(Sprite::PlaylistShadeLeft, 0, top);
    s.Draw(active ? Sprite::PlaylistShadeRightActive : Sprite::PlaylistShadeRight, kPlayerWidth - 50, top);
    std::string title = SongTitle(state);
    constexpr std::size_t kMaxChars = 205 / 5;
    if (title.size() > kMaxChars) title = title.substr(0, kMaxChars - 1) + ".";
    s.Characters(title, 5, top + 4);
    const std::string time =
        state.playlist.empty() ? "" : Clock(state.playlist[static_cast<std::size_t>(state.current)].seconds);
    s.Characters(time, kPlayerWidth - 30 - 5 * static_cast<int>(time.size()), top + 4);
    return;
  }
  const Sprite tile = active ? Sprite::PlaylistTopTileActive : Sprite::PlaylistTopTile;
  // The top: corner 25, spacer 12, fill, title 100, spacer 13, fill, corner 25; the fills share
  // what is left and are tiled from their right edges.
  const int fill = (kPlayerWidth - 25 - 12 - 100 - 13 - 25) / 2;
  s.Draw(active ? Sprite::PlaylistTopLeftActive : Sprite::PlaylistTopLeft, 0, top);
  s.Tile(tile, 25, top, 12, kPlaylistTopHeight);
  s.Tile(tile, 37, top, fill, kPlaylistTopHeight, true);
  s.Draw(active ? Sprite::PlaylistTopTitleActive : Sprite::PlaylistTopTitle, 37 + fill, top);
  s.Tile(tile, 137 + fill, top, 13, kPlaylistTopHeight);
  s.Tile(tile, 150 + fill, top, fill, kPlaylistTopHeight, true);
  s.Draw(active ? Sprite::PlaylistTopRightActive : Sprite::PlaylistTopRight, kPlayerWidth - 25, top);

  const int middleTop = top + kPlaylistTopHeight;
  const int middleHeight = kPlayerWindowHeight - kPlaylistTopHeight - kPlaylistBottomHeight;
  s.Tile(Sprite::PlaylistLeftTile, 0, middleTop, kPlaylistListLeft, middleHeight);
  s.Tile(Sprite::PlaylistRightTile, kPlaylistListRight, middleTop, 20, middleHeight);
  s.Draw(Sprite::PlaylistScrollHandle, kPlaylistListRight + 5, middleTop);
  const int listWidth = kPlaylistListRight - kPlaylistListLeft;
  s.Fill(kPlaylistListLeft, middleTop, listWidth, middleHeight, colors.normalBG);
  const std::shared_ptr<const PlaylistFont> font = PlaylistFont::For(fontName);
  s.SetClip(kPlaylistListLeft, middleTop, listWidth, middleHeight);
  if (withEntries && font->Valid()) {
    PlaylistEntries(s, state, colors, *font, 1);
  } else if (withEntries) {
    // Without any usable system font: the built-in bitmap font.
    for (std::size_t i = 0; i < state.playlist.size(); ++i) {
      const int y = middleTop + 3 + static_cast<int>(i) * kTrackRowHeight;
      const Color color = static_cast<int>(i) == state.current ? colors.current : colors.normal;
      const std::string time = Clock(state.playlist[i].seconds);
      const int timeWidth = RenderText(time).width;
      PlaylistText(s, time, kPlaylistListRight - 3, y, 1 << 20, color, true);
      PlaylistText(s, std::to_string(i + 1) + ". " + state.playlist[i].title, kPlaylistListLeft, y,
                   listWidth - timeWidth - 3, color, false);
    }
  }
  s.ResetClip();

  const int bottom = top + kPlayerWindowHeight - kPlaylistBottomHeight;
  s.Tile(Sprite::PlaylistBottomTile, 0, bottom, kPlayerWidth, kPlaylistBottomHeight);
  s.Draw(Sprite::PlaylistBottomLeft, 0, bottom);
  s.Draw(Sprite::PlaylistBottomRight, kPlayerWidth - 150, bottom);
  int total = 0;
  for (const PlaylistEntry& e : state.playlist) total += e.seconds;
  std::string running = "0:00/" + Clock(total);
  running.resize(18, ' ');
  s.Characters(running, kPlayerWidth - 150 + 7, bottom + 10);
  MiniTime(s, state, kPlayerWidth - 150 + 66, bottom + 23);
}

}  // namespace

PicturePtr RenderPlayer(const PlayerSkin& skin, const PlayerState& state, int scale) {
  scale = std::clamp(scale, 1, 2);
  Surface surface(skin, kPlayerWidth, state.shade ? kPlayerShadeTotalHeight : kPlayerHeight);
  DrawMain(surface, state);
  DrawEqualizer(surface, state);
  // region.txt cuts the main window and the equalizer (the playlist has no outline).
  const int windowHeight = state.shade ? kPlayerShadeHeight : kPlayerWindowHeight;
  surface.CutToRegion(state.shade ? skin.region.windowShade : skin.region.normal, 0, kMainTop, kPlayerWidth,
                      windowHeight);
  surface.CutToRegion(state.shade ? skin.region.equalizerShade : skin.region.equalizer, 0, EqualizerTop(state),
                      kPlayerWidth, windowHeight);
  const PlaylistColors colors = skin.playlistColors.value_or(kDefaultPlaylistColors);
  // At a larger scale the entries, real text in a browser, are drawn at full resolution onto
  // the enlarged sprites; the bitmap font, for want of a system font, is enlarged with them.
  const std::shared_ptr<const PlaylistFont> font = PlaylistFont::For(skin.playlistFont, scale);
  const bool sharpEntries = scale > 1 && !state.shade && font->Valid();
  DrawPlaylist(surface, state, colors, skin.playlistFont, !sharpEntries);
  Surface scaled = std::move(surface).Scaled(scale);
  if (sharpEntries) PlaylistEntries(scaled, state, colors, *font, scale);
  return std::move(scaled).Finish();
}

std::vector<PlayerArea> AnimatedAreas(bool shade) {
  if (shade) return {{79, 5, 38, 5}};
  return {{24, 43, 76, 16}, {kMarqueeX, kMarqueeY, kMarqueeWidth, 6}};
}

}  // namespace tarvel
