#include "uikit/KitImage.h"

#include <QPainter>

namespace tarvel::uikit {

KitImage::KitImage(QWidget* parent) : KitWidget(parent) {}

void KitImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  if (!stretch_) resize(picture_.size());
  update();
}

void KitImage::draw(QPainter& painter) {
  if (picture_.isNull()) return;
  if (stretch_)
    painter.drawImage(rect(), picture_);
  else
    painter.drawImage(0, 0, picture_);
}

}  // namespace tarvel::uikit
