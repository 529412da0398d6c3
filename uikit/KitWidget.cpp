#include "uikit/KitWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "uikit/Numbers.h"

namespace tarvel::uikit {

namespace {

int ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= 1;
  if (buttons & Qt::RightButton) bits |= 2;
  if (buttons & Qt::MiddleButton) bits |= 4;
  return bits;
}

int ShiftBits(Qt::KeyboardModifiers mods) {
  int bits = 0;
  if (mods & Qt::ShiftModifier) bits |= 1;
  if (mods & Qt::ControlModifier) bits |= 2;
  if (mods & Qt::AltModifier) bits |= 4;
  return bits;
}

}  // namespace

MouseArgs ToMouseArgs(const QMouseEvent& event, bool held) {
  MouseArgs a;
  a.button = ButtonBits(held ? event.buttons() : Qt::MouseButtons(event.button()));
  a.shift = ShiftBits(event.modifiers());
  a.x = PixelsToTwips(event.position().x());
  a.y = PixelsToTwips(event.position().y());
  return a;
}

KitWidget::KitWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void KitWidget::draw(QPainter&) {}

void KitWidget::press(const MouseArgs& args) {
  if (onPress) onPress(args);
}
void KitWidget::motion(const MouseArgs& args) {
  if (onMotion) onMotion(args);
}
void KitWidget::release(const MouseArgs& args) {
  if (onRelease) onRelease(args);
}
void KitWidget::click() {
  if (onClick) onClick();
}

void KitWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw(painter);
}

void KitWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  press(ToMouseArgs(*event, false));
}

// A second press in quick succession is a press like the first.
void KitWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void KitWidget::mouseMoveEvent(QMouseEvent* event) { motion(ToMouseArgs(*event, true)); }

void KitWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  // The handlers may close the window and so delete this element; keep the click decision.
  QPointer<KitWidget> self(this);
  release(ToMouseArgs(*event, false));
  if (clicked && self) click();
}

}  // namespace tarvel::uikit
