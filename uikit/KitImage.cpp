/*
 * Shows a picture, either at its own size or scaled into the element's box, and tracks hover and
 * press from pointer, enter, leave and hide events. Every change goes through SetState, which
 * repaints only when feedback is on. Draw then tints a premultiplied copy, lighter for hover or
 * darker for press, and shifts the pressed copy one pixel down and right.
 */
#include "uikit/KitImage.h"

#include <QPainter>

namespace tarvel::uikit {

KitImage::KitImage(QWidget* parent) : KitWidget(parent) {}

void KitImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  // Without stretch the element takes the picture's size; with stretch it keeps its box and Draw
  // scales the picture into it.
  if (!stretch_) resize(picture_.size());
  update();
}

void KitImage::Draw(QPainter& painter) {
  if (picture_.isNull()) return;
  QImage shown = picture_;
  QPoint at(0, 0);
  if (feedback_ && (hovered_ || pressed_)) {
    // Tint only the picture's own pixels, not what shows through its transparent parts.
    shown = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&shown);
    tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    tint.fillRect(shown.rect(), pressed_ ? QColor(0, 0, 0, 80) : QColor(255, 255, 255, 90));
    if (pressed_) at = QPoint(1, 1);
  }
  if (stretch_)
    painter.drawImage(rect().translated(at), shown);
  else
    painter.drawImage(at, shown);
}

void KitImage::SetState(bool hovered, bool pressed) {
  if (hovered == hovered_ && pressed == pressed_) return;
  hovered_ = hovered;
  pressed_ = pressed;
  if (feedback_) update();
}

void KitImage::Press(const MouseInput& input) {
  if (input.LeftOnly()) SetState(true, true);
  KitWidget::Press(input);
}

void KitImage::Motion(const MouseInput& input) {
  const bool inside = rect().contains(input.pos.toPoint());
  // Pressed lasts only while the left button stays held and the pointer stays inside. Once the
  // pointer moves out it drops, and it does not return on re-entry until a new press.
  SetState(inside, pressed_ && inside && (input.buttons & Qt::LeftButton));
  KitWidget::Motion(input);
}

void KitImage::Release(const MouseInput& input) {
  if (input.buttons == Qt::LeftButton) SetState(rect().contains(input.pos.toPoint()), false);
  KitWidget::Release(input);
}

void KitImage::enterEvent(QEnterEvent* event) {
  SetState(true, false);
  KitWidget::enterEvent(event);
}

void KitImage::leaveEvent(QEvent* event) {
  SetState(false, false);
  KitWidget::leaveEvent(event);
}

void KitImage::hideEvent(QHideEvent* event) {
  SetState(false, false);
  KitWidget::hideEvent(event);
}

}  // namespace tarvel::uikit
