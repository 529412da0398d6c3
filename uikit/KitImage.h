// An image element of the kit: shows a picture at its own size, or scaled into a fixed box.
// Transparent parts of the picture show the element behind it.
//
// An image that acts as a button (the caption buttons) can show feedback: lighter while the
// pointer is over it, darker and one pixel lower while the left button is held on it. Both
// clear when the pointer leaves or the element is hidden.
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
  void SetFeedback(bool feedback) { feedback_ = feedback; }
  bool Hovered() const { return hovered_; }
  bool Pressed() const { return pressed_; }

 protected:
  void Draw(QPainter& painter) override;
  void Press(const MouseInput& input) override;
  void Motion(const MouseInput& input) override;
  void Release(const MouseInput& input) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SetState(bool hovered, bool pressed);

  QImage picture_;
  bool stretch_ = false;
  bool feedback_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace tarvel::uikit
