// A picture strip: an element that keeps what is drawn into it in its own off-screen image,
// which is what the screen shows and what block copies read.
//
// A strip given a picture takes that picture's size; the picture is the bottom layer of the
// image, over the strip's background colour. Clearing drops the drawing and keeps the picture.
// A change of size keeps what is drawn where it still fits and fills new room with the
// background colour. Copies are plain pixel copies: nothing is scaled or blended, and pixels
// whose source lies outside the source image are left as they are.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class PictureStrip : public KitWidget {
  Q_OBJECT

 public:
  explicit PictureStrip(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // The off-screen image, exactly what the strip shows.
  const QImage& Image() const { return image_; }

  void SetBackColor(const QColor& color);
  QColor BackColor() const { return back_; }
  // Drops the drawing: the image becomes the background colour with the picture over it.
  void Clear();

  // Sizes and positions in pixels; a negative length is taken as 0.
  void SetBounds(int x, int y, int width, int height);
  void SetWidth(int width) { SetBounds(x(), y(), width, height()); }
  void SetHeight(int height) { SetBounds(x(), y(), width(), height); }

  // Copies the rectangle (sx, sy, w, h) of the source strip's image to (dx, dy) of this one.
  // The source may be this strip: overlapping copies read the image as it was before the copy.
  void CopyArea(int dx, int dy, int w, int h, const PictureStrip& source, int sx, int sy);

 protected:
  void Draw(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rebuild();
  void SyncImageSize();

  QImage picture_;
  QImage image_;
  QColor back_;
};

// Draws one horizontal band across a strip: the left piece at x = 0, the middle tile at
// tile * i for i = 1 to the nearest integer of |width / tile| (halves to even), then the right
// piece at width - its width (nearest integer), drawn last.
struct StripTiles {
  QRect left;
  QRect middle;
  QRect right;
};
void DrawTiledBand(PictureStrip& target, const PictureStrip& source, const StripTiles& tiles,
                   int y, double width);

}  // namespace tarvel::uikit
