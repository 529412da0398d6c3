// What one build is asked to make: the picture, where the main window is cut from it, the
// names and the styles. A build reads nothing else, so the same request gives the same skin.
#pragma once

#include <string>

#include "core/Picture.h"

namespace tarvel {

// The main window is 275 x 116 pixels; it is cut from inside a frame of 277 x 346 pixels
// that also covers the equalizer (116 rows below the main window) and the playlist (232 rows
// below it).
inline constexpr int kFrameWidth = 277;
inline constexpr int kFrameHeight = 346;

enum class ShuffleStyle { One, Two };           // the two drawings of the shuffle/repeat buttons
enum class PositionBarStyle { Flat, Sunken };   // the sunken one gets a bevelled groove
enum class EqualizerSliders { Shown, Hidden };  // eqmain.bmp with or without the slider sprites

struct SkinRequest {
  // The picture the skin is cut from, already at the chosen zoom: the crop offsets count its
  // pixels. Zooming happens before the build (core/PictureScale), where the loader can decode
  // a large JPEG at a fraction of its size.
  PicturePtr picture;
  // The factor the picture was zoomed by from the loaded picture: 1 (1:1) down to the fill
  // zoom. Recorded with the request so that every front end states offsets the same way.
  double zoom = 1;
  int cropX = 0;  // where the main window's left edge lies in the (zoomed) picture
  int cropY = 0;  // where its top edge lies
  std::string name;        // embossed into the title bars (UTF-8)
  std::string folderName;  // the skin's folder in the skins folder, trimmed of spaces (UTF-8)
  ShuffleStyle shuffleStyle = ShuffleStyle::One;
  PositionBarStyle positionBarStyle = PositionBarStyle::Flat;
  EqualizerSliders equalizerSliders = EqualizerSliders::Shown;
  // A complete skin also holds text.bmp, pledit.txt and viscolor.txt, which players other
  // than the classic one need (Audacious refuses a skin without text.bmp).
  bool completeSkin = false;
  // The legible style: display insets of one flat colour, text and digit colours that reach
  // a contrast floor against it, and glyphs that adapt to the picture behind them. Off, every
  // file is the classic style's.
  bool legible = false;
  // The legible palette is read from the picture around the cut (skin/Legible.h). When picture
  // is only a part of the picture the skin is cut from (a placement being judged), this is
  // the whole one, and the crop offset in it, so that the part gets the whole one's palette.
  PicturePtr paletteSource;
  int paletteX = 0, paletteY = 0;
  // When not empty, the finished skin is also written to this path as a zip archive (.wsz).
  std::string archivePath;
  // The player's skins folder, where the skin's folder is made.
  std::string skinsFolder;
};

// The crop offsets a picture allows: 0..maxX and 0..maxY (negative when the picture is
// narrower or lower than the frame). fits16Bits says whether both maxima fit a 16-bit signed
// scroll range.
struct CropRange {
  int maxX = 0;
  int maxY = 0;
  bool fits16Bits = true;
};
CropRange CropRangeOf(int width, int height);

// A picture fills the frame when it is wider than 277 and taller than 346 pixels; a smaller
// one cannot give every sheet.
inline bool FillsFrame(int width, int height) { return width > kFrameWidth && height > kFrameHeight; }

}  // namespace tarvel
