/*
 * Pans the picture under the positioning frame by filtering the frame's and the picture's events:
 * the wheel, a left-button drag and the arrow keys. Each of these only sets the two scroll bars'
 * values, and the scroll bars keep the offset in range. A drag keeps its state in dragging_,
 * dragStart_ and offsetAtStart_ from the press until the release. The wheel's leftover steps in
 * wheelRest_ carry over from one event to the next.
 */
#include "app/PictureNavigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace tarvel {

PictureNavigator::PictureNavigator(QWidget* frame, QWidget* picture, QScrollBar* horizontal, QScrollBar* vertical,
                                   QObject* parent)
    : QObject(parent), frame_(frame), horizontal_(horizontal), vertical_(vertical) {
  // The filter swallows the press, so the frame would never get the focus from a click by itself;
  // the press handler gives it the focus explicitly.
  frame->setFocusPolicy(Qt::ClickFocus);
  frame->installEventFilter(this);
  // Presses over the picture reach the picture, not the frame, so both need the filter.
  picture->installEventFilter(this);
  picture->setCursor(Qt::OpenHandCursor);
}

bool PictureNavigator::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      const bool sideways = wheel->modifiers() & Qt::ShiftModifier;
      // A notch is 120; touchpads send smaller steps, which add up.
      // A sideways wheel scrolls sideways too; Shift turns a vertical wheel sideways.
      const QPoint delta = wheel->angleDelta();
      // Only a wheel that turns purely sideways counts as horizontal.
      const bool horizontalWheel = delta.y() == 0 && delta.x() != 0;
      wheelRest_ += horizontalWheel ? delta.x() : delta.y();
      // Division truncates toward zero: touchpad steps of 50, 50 and 50 make one notch on the
      // third and leave 30; a rest of -130 gives -1 notch and leaves -10. Both directions share
      // the one rest.
      const int notches = wheelRest_ / 120;
      wheelRest_ -= notches * 120;
      QScrollBar* bar = sideways || horizontalWheel ? horizontal_ : vertical_;
      // A positive delta (wheel away from the user) lowers the value and shows a higher part of
      // the picture. setValue keeps the value within the bar's range.
      bar->setValue(bar->value() - notches * kWheelStep);
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      // The arrow keys then move the picture that was clicked.
      frame_->setFocus(Qt::MouseFocusReason);
      if (auto* widget = qobject_cast<QWidget*>(watched)) widget->setCursor(Qt::ClosedHandCursor);
      dragging_ = true;
      // Screen coordinates, so the distance moved is the same whichever of the two watched widgets
      // got the event.
      dragStart_ = mouse->globalPosition().toPoint();
      offsetAtStart_ = {horizontal_->value(), vertical_->value()};
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) break;
      // The picture follows the pointer: moving it right shows more of its left part.
      const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragStart_;
      // Example: starting at offset 100 and dragging 30 pixels right sets the value to 70.
      horizontal_->setValue(offsetAtStart_.x() - moved.x());
      vertical_->setValue(offsetAtStart_.y() - moved.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // A release without a drag, such as the release of a right-button press, goes on unfiltered.
      if (!dragging_) break;
      dragging_ = false;
      if (auto* widget = qobject_cast<QWidget*>(watched)) widget->setCursor(Qt::OpenHandCursor);
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const int step = key->modifiers() & Qt::ShiftModifier ? kShiftNudge : kNudge;
      switch (key->key()) {
        case Qt::Key_Left: horizontal_->setValue(horizontal_->value() - step); return true;
        case Qt::Key_Right: horizontal_->setValue(horizontal_->value() + step); return true;
        case Qt::Key_Up: vertical_->setValue(vertical_->value() - step); return true;
        case Qt::Key_Down: vertical_->setValue(vertical_->value() + step); return true;
        default: break;
      }
      // Other keys go on to the frame untouched.
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvel
