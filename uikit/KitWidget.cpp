/*
 * Turns Qt's paint and mouse events into the kit's virtual calls, whose base versions forward to
 * installed hooks when set. A click is decided at release: the left button was released, this
 * element recorded the left press, and the release point lies inside it.
 */
#include "uikit/KitWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace tarvel::uikit {

MouseInput ToMouseInput(const QMouseEvent& event, bool held) {
  // A press or release reports only the button that changed; a move has no changed button, so it
  // reports the held ones.
  return {held ? event.buttons() : Qt::MouseButtons(event.button()), event.modifiers(), event.position()};
}

// Tracking delivers moves with no button held, which hover feedback needs.
KitWidget::KitWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void KitWidget::Draw(QPainter&) {}

void KitWidget::Press(const MouseInput& input) {
  if (onPress) onPress(input);
}
void KitWidget::Motion(const MouseInput& input) {
  if (onMotion) onMotion(input);
}
void KitWidget::Release(const MouseInput& input) {
  if (onRelease) onRelease(input);
}
void KitWidget::Click() {
  if (onClick) onClick();
}

void KitWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter);
}

void KitWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  Press(ToMouseInput(*event, false));
}

// A second press in quick succession is a press like the first.
void KitWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void KitWidget::mouseMoveEvent(QMouseEvent* event) { Motion(ToMouseInput(*event, true)); }

void KitWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  // Cleared before Release runs, so nothing touches this element after a handler may have deleted
  // it.
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  // The handlers may close the window and so delete this element; keep the click decision.
  QPointer<KitWidget> self(this);
  Release(ToMouseInput(*event, false));
  if (clicked && self) Click();
}

}  // namespace tarvel::uikit
