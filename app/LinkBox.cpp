/*
 * A clickable logo box. The setters store a picture or a text and repaint. The paint event draws
 * the picture if there is one, else the text on a dark fill. Press and release together make a
 * click.
 */
#include "app/LinkBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvel {

QImage ToQImage(const Picture& picture) {
  // The result is opaque RGB32: qRgb sets full alpha, so any transparency in the picture is lost.
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.Width(); ++x) {
      const Color c = picture.At(x, y);
      line[x] = qRgb(Red(c), Green(c), Blue(c));
    }
  }
  return image;
}

LinkBox::LinkBox(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void LinkBox::SetPicture(const QImage& image) {
  image_ = image;
  update();
}

void LinkBox::SetText(const QString& text) {
  text_ = text;
  update();
}

void LinkBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A picture wins over the text; the text is drawn only while no picture is set.
  if (!image_.isNull()) {
    p.drawImage(0, 0, image_);  // the widget's rectangle clips it
    return;
  }
  // With neither a picture nor a text, nothing is painted and the box shows what lies beneath it.
  if (text_.isEmpty()) return;
  p.fillRect(rect(), QColor(58, 74, 98));
  p.setPen(Qt::white);
  p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

void LinkBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void LinkBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press on the box and a left release still inside it. Dragging out before
  // releasing cancels it.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit Clicked();
}

}  // namespace tarvel
