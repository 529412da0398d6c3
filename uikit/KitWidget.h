// The base of every element of the interface skin kit. It turns Qt's events into a few calls:
// draw() to paint, and press, motion, release and click with the mouse arguments the kit's
// controls work with. A control owning an element either overrides these or installs hooks,
// so the behaviour of a composite control lives in the control and not in its elements.
#pragma once

#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;

namespace tarvel::uikit {

// Mouse arguments as the kit's events carry them: the button (1 left, 2 right, 4 middle; for a
// move, the buttons held), the shift state (1 shift, 2 control, 4 alt) and the position
// within the element in twips.
struct MouseArgs {
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;

  // The button state is exactly the left button alone.
  bool LeftOnly() const { return button == 1; }
};

MouseArgs ToMouseArgs(const QMouseEvent& event, bool held);

class KitWidget : public QWidget {
  Q_OBJECT

 public:
  explicit KitWidget(QWidget* parent = nullptr);

  using Hook = std::function<void(const MouseArgs&)>;
  Hook onPress;
  Hook onMotion;
  Hook onRelease;
  // A left press and a left release on the same element, the release inside it.
  std::function<void()> onClick;

 protected:
  virtual void draw(QPainter& painter);
  virtual void press(const MouseArgs& args);
  virtual void motion(const MouseArgs& args);
  virtual void release(const MouseArgs& args);
  virtual void click();

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

}  // namespace tarvel::uikit
