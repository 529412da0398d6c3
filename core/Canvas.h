// A named, fixed-size RGB surface with a picture layer and a drawing layer.
//
// The picture layer is what copies from this canvas read and what Clear returns to; the drawing
// layer is what PixelAt reads and SetPixel, CopyFrom and DrawText write. PixelAt outside the
// interior returns kNoColor and SetPixel there does nothing, so template loops that run one column and one
// row past the template stay harmless.
//
// While the drawing layer is exactly the picture layer (a picture of the canvas's own size,
// nothing drawn yet) the two share one buffer; the first write gives the drawing layer a
// copy of its own. A large source picture is therefore held once, not twice.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Picture.h"

namespace tarvel {

class Canvas {
 public:
  Canvas(std::string name, int width, int height, Color backColor = kControlFace,
         bool autoSize = false);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c) { backColor_ = c; }

  // Picture (set): new picture layer (may be empty); resizes an auto-size canvas; rebuilds
  // the drawing layer from the background colour and the picture.
  void SetPicture(PicturePtr picture);
  const PicturePtr& GetPicture() const { return picture_; }
  // A snapshot of the drawing layer.
  PicturePtr Image() const;
  // X.Picture = X.Image: the drawing layer becomes the picture layer.
  void Commit();
  // Rebuilds the drawing layer from the background colour and the picture layer.
  void Clear();

  // Copies the rectangle (sx, sy, w, h) of source to (dx, dy); destination pixels outside the
  // interior are dropped, and so are those whose source lies outside the source picture.
  // An empty source throws std::invalid_argument.
  void CopyFrom(const PicturePtr& source, int dx, int dy, int w, int h, int sx, int sy);

  Color PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoColor;
    return view_[static_cast<std::size_t>(y) * width_ + x];
  }
  void SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (shared_) Own();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
  }

  // The drawing layer's pixels, row by row, for passes over whole templates.
  const Color* DrawingData() const { return view_; }
  Color* MutableDrawingData() {
    if (shared_) Own();
    return pixels_.data();
  }

  // Outer size (interior + the 2-pixel frame on each side). The drawing layer is rebuilt.
  void SetOuterSize(int width, int height);

  // Position of an on-screen canvas in its container, in pixels.
  int Left() const { return left_; }
  int Top() const { return top_; }
  void Move(int left, int top) { left_ = left; top_ = top; }

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { foreColor_ = c; }
  // Draws UTF-8 text with the canvas font in ForeColor with its cell's top-left corner at
  // (x, y): glyph pixels only, never smoothed.
  void DrawText(int x, int y, std::string_view text);

 private:
  void Rebuild();
  void Own();  // gives the drawing layer a buffer of its own

  std::string name_;
  int width_;
  int height_;
  Color backColor_;
  bool autoSize_;
  PicturePtr picture_;
  Pixels pixels_;              // the drawing layer when it has its own buffer
  const Color* view_ = nullptr;  // what PixelAt reads: pixels_ or the picture's pixels
  bool shared_ = false;
  int left_ = 0;
  int top_ = 0;
  Color foreColor_ = kBlack;
};

}  // namespace tarvel
