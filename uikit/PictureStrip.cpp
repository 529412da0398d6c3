/*
 * Keeps an off-screen RGB32 image per strip, sized to the widget, that paints and block copies
 * both use. SetPicture and Clear rebuild it as background plus picture. Resizes, and SetBounds on
 * hidden strips, grow or crop it while keeping the old pixels. CopyArea clips the rectangle to
 * both images and copies rows of raw bytes. DrawTiledBand builds one skin band from such copies.
 */
#include "uikit/PictureStrip.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "uikit/Numbers.h"

namespace tarvel::uikit {

PictureStrip::PictureStrip(QWidget* parent)
    : KitWidget(parent), image_(0, 0, QImage::Format_RGB32), back_(240, 240, 240) {
  // A strip starts at 0 by 0 and takes a size only from a picture or from SetBounds.
  resize(0, 0);
}

void PictureStrip::SetPicture(const QImage& picture) {
  picture_ = picture.isNull() ? QImage() : picture;
  if (!picture_.isNull()) {
    resize(picture_.size());
  }
  Rebuild();
}

void PictureStrip::SetBackColor(const QColor& color) { back_ = color; }

void PictureStrip::Clear() { Rebuild(); }

void PictureStrip::Rebuild() {
  // Every strip image is made as RGB32, so both sides of a CopyArea share the 4-byte pixel layout
  // that memcpy relies on.
  image_ = QImage(std::max(0, width()), std::max(0, height()), QImage::Format_RGB32);
  // A strip of zero width or height has a null image and nothing to paint.
  if (image_.isNull()) return;
  image_.fill(back_);
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
  update();
}

void PictureStrip::SetBounds(int x, int y, int width, int height) {
  setGeometry(x, y, std::max(0, width), std::max(0, height));
  // A hidden widget gets its resize event only when shown; the image follows at once.
  SyncImageSize();
}

void PictureStrip::resizeEvent(QResizeEvent*) { SyncImageSize(); }

void PictureStrip::SyncImageSize() {
  if (image_.size() == size()) return;
  QImage grown(size(), QImage::Format_RGB32);
  if (!grown.isNull()) {
    grown.fill(back_);
    if (!image_.isNull()) {
      QPainter p(&grown);
      // Source mode writes the old pixels unchanged instead of blending them over the background.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, image_);
    }
  }
  image_ = grown;
}

void PictureStrip::CopyArea(int dx, int dy, int w, int h, const PictureStrip& source, int sx, int sy) {
  const QImage& src = source.image_;
  // Clip the rectangle to the source image, then to this image.
  int x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets within the rectangle
  // Example: sx = -3 with w = 10 gives x0 = 3, so only offsets 3 to 9 are copied and the first
  // three target columns keep their pixels.
  x0 = std::max({x0, -sx, -dx});
  y0 = std::max({y0, -sy, -dy});
  x1 = std::min({x1, src.width() - sx, image_.width() - dx});
  y1 = std::min({y1, src.height() - sy, image_.height() - dy});
  if (x0 >= x1 || y0 >= y1) return;
  // Copy through a snapshot, so a copy of the strip onto itself reads the old pixels.
  const QImage block = src.copy(sx + x0, sy + y0, x1 - x0, y1 - y0);
  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
  for (int r = 0; r < y1 - y0; ++r) {
    std::memcpy(image_.scanLine(dy + y0 + r) + static_cast<std::size_t>(dx + x0) * 4,
                block.constScanLine(r), rowBytes);
  }
  update();
}

void PictureStrip::Draw(QPainter& painter) {
  if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

void DrawTiledBand(PictureStrip& target, const PictureStrip& source, const StripTiles& tiles,
                   int y, double width) {
  const QRect& l = tiles.left;
  const QRect& m = tiles.middle;
  const QRect& r = tiles.right;
  target.CopyArea(0, y, l.width(), l.height(), source, l.x(), l.y());
  // Example: width 100 with a 20 px tile gives n = 5, which puts tiles at x = 20, 40, 60, 80 and
  // 100.
  const int n = static_cast<int>(RoundHalfEven(std::fabs(width / m.width())));
  for (int i = 1; i <= n; ++i) target.CopyArea(m.width() * i, y, m.width(), m.height(), source, m.x(), m.y());
  // With a 23 px right piece and width 100 it lands at 77, over the last tiles, which is why it is
  // drawn after them.
  const int rx = static_cast<int>(RoundHalfEven(width - r.width()));
  target.CopyArea(rx, y, r.width(), r.height(), source, r.x(), r.y());
}

}  // namespace tarvel::uikit
