// One logo box of the links strip: a picture shown at its natural size and clipped to the box
// (never scaled), a tooltip, a hand cursor, and a click notification. A box without a picture
// shows a text instead, so that a link whose logo is missing still says what it opens.
#pragma once

#include <QImage>
#include <QWidget>

#include "core/Picture.h"

namespace tarvel {

// The picture as a Qt image.
QImage ToQImage(const Picture& picture);

class LinkBox : public QWidget {
  Q_OBJECT

 public:
  explicit LinkBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& image);
  const QImage& GetPicture() const { return image_; }
  void SetText(const QString& text);
  const QString& Text() const { return text_; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  QString text_;
  bool pressed_ = false;
};

}  // namespace tarvel
