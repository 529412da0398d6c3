// Placing the picture under the positioning frame with the mouse and the keyboard: the wheel
// scrolls it (with Shift, sideways), dragging the picture pans it, and the arrow keys nudge it
// by one pixel (with Shift, by ten). Every move goes through the two scroll bars, which hold
// the crop offset and keep it within the picture.
#pragma once

#include <QObject>
#include <QPoint>

class QScrollBar;
class QWidget;

namespace tarvel {

class PictureNavigator : public QObject {
  Q_OBJECT

 public:
  // Watches frame (the positioning frame, which takes the keyboard focus when clicked) and
  // picture (the picture inside it).
  PictureNavigator(QWidget* frame, QWidget* picture, QScrollBar* horizontal, QScrollBar* vertical,
                   QObject* parent = nullptr);

  // Pixels one wheel notch scrolls.
  static constexpr int kWheelStep = 15;
  static constexpr int kNudge = 1, kShiftNudge = 10;

  // Whether the picture is being dragged: moves then come faster than previews are drawn.
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* frame_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  bool dragging_ = false;
  QPoint dragStart_;
  QPoint offsetAtStart_;
  int wheelRest_ = 0;
};

}  // namespace tarvel
