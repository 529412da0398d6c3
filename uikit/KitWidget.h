// The base of every element of the interface skin kit. It turns Qt's events into a few calls:
// Draw() to paint, and Press, Motion, Release and Click with a MouseInput. A control owning an
// element either overrides these or installs hooks, so the behaviour of a composite control
// lives in the control and not in its elements.
#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;

namespace tarvel::uikit {

// One mouse event as the kit's elements see it. For a press or a release `buttons` is the
// button that changed; for a move, the buttons held. Positions are pixels within the element.
struct MouseInput {
  Qt::MouseButtons buttons;
  Qt::KeyboardModifiers modifiers;
  QPointF pos;

  // Exactly the left button, no other.
  bool LeftOnly() const { return buttons == Qt::LeftButton; }
};

MouseInput ToMouseInput(const QMouseEvent& event, bool held);

class KitWidget : public QWidget {
  Q_OBJECT

 public:
  explicit KitWidget(QWidget* parent = nullptr);

  using Hook = std::function<void(const MouseInput&)>;
  Hook onPress;
  Hook onMotion;
  Hook onRelease;
  // A left press and a left release on the same element, the release inside it.
  std::function<void()> onClick;

 protected:
  virtual void Draw(QPainter& painter);
  virtual void Press(const MouseInput& input);
  virtual void Motion(const MouseInput& input);
  virtual void Release(const MouseInput& input);
  virtual void Click();

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

}  // namespace tarvel::uikit
