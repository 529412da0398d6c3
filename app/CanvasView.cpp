#include "app/CanvasView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "core/Canvas.h"

namespace tarvel {

namespace {

constexpr int kBorder = 2;

QRgb ToRgb(Color c) { return qRgb(Red(c), Green(c), Blue(c)); }

}  // namespace

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitCanvas();
}

void CanvasView::FitCanvas() {
  resize(canvas_.Width() + 2 * kBorder, canvas_.Height() + 2 * kBorder);
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  // Sunken border: dark grey outside and black inside at the top and left, white outside and
  // light grey inside at the bottom and right.
  p.setPen(QColor(160, 160, 160));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(QColor(105, 105, 105));
  p.drawLine(1, 1, w - 2, 1);
  p.drawLine(1, 1, 1, h - 2);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.setPen(QColor(227, 227, 227));
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 2, 1, w - 2, h - 2);

  // Only the exposed part of the interior is converted: a loaded picture may be far larger
  // than the part the viewport shows.
  const QRect interior(kBorder, kBorder, canvas_.Width(), canvas_.Height());
  const QRect area = event->rect() & interior;
  if (area.isEmpty()) return;
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int cy = area.top() + y - kBorder;
    for (int x = 0; x < area.width(); ++x) line[x] = ToRgb(canvas_.PixelAt(area.left() + x - kBorder, cy));
  }
  p.drawImage(area.topLeft(), image);
}

}  // namespace tarvel
