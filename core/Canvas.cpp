#include "core/Canvas.h"

#include <algorithm>
#include <utility>

#include <stdexcept>
#include "core/TextRender.h"

namespace tarvel {

namespace {

// A copy made with a plain memory copy; the buffer is created uninitialised first (see
// PixelAllocator), which a range construction through the allocator would not allow.
Pixels CopyOf(const Color* from, std::size_t n) {
  Pixels copy(n);
  std::copy(from, from + n, copy.data());
  return copy;
}

}  // namespace

Canvas::Canvas(std::string name, int width, int height, Color backColor, bool autoSize)
    : name_(std::move(name)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      backColor_(backColor),
      autoSize_(autoSize) {
  Rebuild();
}

void Canvas::SetPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  if (autoSize_ && picture_) {
    width_ = picture_->Width();
    height_ = picture_->Height();
  }
  Rebuild();
}

PicturePtr Canvas::Image() const {
  if (shared_) return picture_;  // pictures never change, so the snapshot can be shared
  return std::make_shared<const Picture>(width_, height_, CopyOf(pixels_.data(), pixels_.size()));
}

void Canvas::Commit() {
  if (shared_) return;  // the drawing layer already is the picture layer
  // The drawing buffer becomes the picture as it is, without a copy.
  picture_ = std::make_shared<const Picture>(width_, height_, std::move(pixels_));
  Pixels().swap(pixels_);
  shared_ = true;
  view_ = picture_->Pixels().data();
}

void Canvas::Clear() { Rebuild(); }

void Canvas::Own() {
  const std::size_t n = static_cast<std::size_t>(width_) * height_;
  pixels_ = CopyOf(view_, n);
  view_ = pixels_.data();
  shared_ = false;
}

void Canvas::Rebuild() {
  if (picture_ && picture_->Width() == width_ && picture_->Height() == height_) {
    Pixels().swap(pixels_);
    view_ = picture_->Pixels().data();
    shared_ = true;
    return;
  }
  shared_ = false;
  const std::size_t n = static_cast<std::size_t>(width_) * height_;
  if (pixels_.size() != n) Pixels(n).swap(pixels_);
  std::fill(pixels_.begin(), pixels_.end(), backColor_);
  view_ = pixels_.data();
  if (!picture_) return;
  const int w = std::min(width_, picture_->Width());
  const int h = std::min(height_, picture_->Height());
  for (int y = 0; y < h; ++y) {
    const Color* src = picture_->Pixels().data() + static_cast<std::size_t>(y) * picture_->Width();
    std::copy(src, src + w, pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
  }
}

void Canvas::CopyFrom(const PicturePtr& source, int dx, int dy, int w, int h, int sx, int sy) {
  if (!source) throw std::invalid_argument("a copy from a canvas without a picture");
  // Clip the rectangle against the destination interior and the source picture at once.
  int i0 = 0, j0 = 0, i1 = w, j1 = h;
  i0 = std::max({i0, -dx, -sx});
  j0 = std::max({j0, -dy, -sy});
  i1 = std::min({i1, width_ - dx, source->Width() - sx});
  j1 = std::min({j1, height_ - dy, source->Height() - sy});
  if (i0 >= i1 || j0 >= j1) return;
  if (shared_) Own();
  const Color* src = source->Pixels().data();
  for (int j = j0; j < j1; ++j) {
    const Color* from = src + static_cast<std::size_t>(sy + j) * source->Width() + (sx + i0);
    std::copy(from, from + (i1 - i0),
              pixels_.begin() + static_cast<std::ptrdiff_t>(dy + j) * width_ + (dx + i0));
  }
}

void Canvas::SetOuterSize(int width, int height) {
  width_ = std::max(width - 4, 0);
  height_ = std::max(height - 4, 0);
  Rebuild();
}

void Canvas::DrawText(int left, int top, std::string_view text) {
  // Only the columns that can land on the canvas are rendered.
  const TextMask mask = RenderText(text, width_ - left);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.on[static_cast<std::size_t>(y) * mask.width + x]) {
        SetPixel(left + x, top + y, foreColor_);
      }
    }
  }
}

}  // namespace tarvel
