/*
 * Draws the whole picture shrunk into the widget and outlines the three stacked player windows of
 * the cut on top of it. SetPicture shrinks a new picture once, by nearest pixels, and stores the
 * scale and centring origin that ToWidget and ToPicture use. A press records which point of the
 * cut the pointer holds. Each move turns the pointer back into picture pixels, clamps the new
 * corner and emits cutMoved. The shown cut changes only when the owner calls SetPicture again.
 */
#include "app/PictureOverview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "core/SkinRequest.h"
#include "skin/Layout.h"

namespace tarvel {

namespace {

// The cut: the player's three windows stacked from the crop offset down.
constexpr int kCutWidth = layout::kWindowWidth, kWindowHeight = layout::kMainHeight;

}  // namespace

PictureOverview::PictureOverview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pictureOverview"));
  setCursor(Qt::SizeAllCursor);
}

void PictureOverview::SetPicture(const PicturePtr& picture, int x, int y) {
  cut_ = {x, y};
  // The same picture skips the shrinking and moves only the cut; resizeEvent empties picture_ to
  // force a new shrink.
  if (picture != picture_) {
    picture_ = picture;
    shrunk_ = QImage();
    scale_ = 0;
    if (picture_ && picture_->Width() > 0 && picture_->Height() > 0) {
      // Never enlarged: in a 200 x 150 box, a 4000 x 1000 picture gives min(1, 0.05, 0.15) = 0.05,
      // so it shows as 200 x 50 at origin (0, 50).
      scale_ = std::min({1.0, double(width()) / picture_->Width(), double(height()) / picture_->Height()});
      // At least one pixel each way, for very thin pictures.
      const int w = std::max(1, int(picture_->Width() * scale_)), h = std::max(1, int(picture_->Height() * scale_));
      // Nearest pixels: a few thousand reads, however large the picture.
      shrunk_ = QImage(w, h, QImage::Format_RGB32);
      for (int j = 0; j < h; ++j) {
        auto* line = reinterpret_cast<QRgb*>(shrunk_.scanLine(j));
        for (int i = 0; i < w; ++i) {
          // Since i < w <= Width * scale, i / scale stays below the picture's width.
          const Color c = picture_->At(int(i / scale_), int(j / scale_));
          line[i] = qRgb(Red(c), Green(c), Blue(c));
        }
      }
      origin_ = {(width() - w) / 2, (height() - h) / 2};
    }
  }
  update();
}

void PictureOverview::resizeEvent(QResizeEvent*) {
  // The picture is shrunk again for the new box.
  const PicturePtr picture = std::move(picture_);
  // With picture_ empty, SetPicture sees a different picture and shrinks it for the new size.
  picture_.reset();
  SetPicture(picture, cut_.x(), cut_.y());
}

QPoint PictureOverview::ToWidget(int x, int y) const {
  return origin_ + QPoint(int(x * scale_), int(y * scale_));
}

QPointF PictureOverview::ToPicture(QPointF p) const { return (p - QPointF(origin_)) / scale_; }

void PictureOverview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(43, 43, 43));
  if (shrunk_.isNull()) return;
  painter.drawImage(origin_, shrunk_);
  const QColor colors[] = {QColor(255, 220, 0), QColor(0, 220, 255), QColor(255, 90, 200)};
  for (int i = 0; i < 3; ++i) {
    const QPoint a = ToWidget(cut_.x(), cut_.y() + i * kWindowHeight);
    const QPoint b = ToWidget(cut_.x() + kCutWidth, cut_.y() + (i + 1) * kWindowHeight);
    painter.setPen(colors[i]);
    // One pixel in from b, so each outline ends on its own area's last pixel and not on the next
    // area's first.
    painter.drawRect(QRect(a, b - QPoint(1, 1)));
  }
}

void PictureOverview::mousePressEvent(QMouseEvent* event) {
  // A zero scale means no picture; the guard also keeps MoveTo from reading a missing picture and
  // ToPicture from dividing by zero.
  if (event->button() != Qt::LeftButton || scale_ <= 0) return;
  dragging_ = true;
  const QPointF at = ToPicture(event->position());
  const QRectF cut(cut_, QSizeF(kCutWidth, 3 * kWindowHeight));
  // Grabbing the cut keeps the held point under the pointer; a click elsewhere centres it there.
  grab_ = cut.contains(at) ? at - QPointF(cut_) : QPointF(cut.width() / 2, cut.height() / 2);
  MoveTo(event->position());
}

void PictureOverview::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) MoveTo(event->position());
}

void PictureOverview::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void PictureOverview::MoveTo(QPointF widgetPoint) {
  const CropRange range = CropRangeOf(picture_->Width(), picture_->Height());
  const QPointF corner = ToPicture(widgetPoint) - grab_;
  // std::max keeps clamp's range valid when the range's maximum is negative; the corner then stays
  // at 0.
  const int x = std::clamp(int(std::lround(corner.x())), 0, std::max(0, range.maxX));
  const int y = std::clamp(int(std::lround(corner.y())), 0, std::max(0, range.maxY));
  // Only reported; a move that lands on the current corner emits nothing.
  if (QPoint(x, y) != cut_) emit cutMoved(x, y);
}

}  // namespace tarvel
