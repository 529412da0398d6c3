// Shows a canvas of the workbench on screen: its drawing layer inside a 2-pixel sunken
// border, the outer size being the interior plus 4 in each direction. The view reads the
// canvas at every paint, so it always shows the canvas's present state.
#pragma once

#include <QWidget>

namespace tarvel {

class Canvas;

class CanvasView : public QWidget {
  Q_OBJECT

 public:
  CanvasView(const Canvas& canvas, QWidget* parent);

  const Canvas& GetCanvas() const { return canvas_; }
  // Takes the canvas's outer size (after a picture has changed an auto-size canvas).
  void FitCanvas();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Canvas& canvas_;
};

}  // namespace tarvel
