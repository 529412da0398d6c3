// An image element of the kit: shows a picture at its own size, or scaled into a fixed box.
// Transparent parts of the picture show the element behind it.
#pragma once

#include <QImage>

#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class KitImage : public KitWidget {
  Q_OBJECT

 public:
  explicit KitImage(QWidget* parent = nullptr);

  // The element takes the picture's size, unless it stretches the picture into its box.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }

 protected:
  void draw(QPainter& painter) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace tarvel::uikit
