/*
 * Turns the mouse callbacks of five frame elements into moves and resizes of the frame's host
 * window. A press stores press_ in the element's coordinates, each motion takes pos minus press_
 * as the travel, and a release on the caption strip or a border clears resizing_. press_ and
 * resizing_ are shared by every element, and while resizing_ is set the caption strip resizes
 * instead of moving.
 */
#include "uikit/FrameDrag.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

#include "core/Rounding.h"
#include "uikit/KitWidget.h"
#include "uikit/SkinnedFrame.h"

namespace tarvel::uikit {

namespace {

// A window coordinate moved by a pointer travel, at the nearest pixel (halves to even).
int Moved(int coordinate, double travel) { return static_cast<int>(RoundHalfEven(coordinate + travel)); }

}  // namespace

// Each callback captures this, so this FrameDrag has to stay alive as long as the elements can
// deliver events.
void FrameDrag::Attach(KitWidget* captionText, KitWidget* captionStrip, KitWidget* leftBorder,
                       KitWidget* rightBorder, KitWidget* bottomBorder) {
  captionText->onPress = [this](const MouseInput& i) { CaptionTextPress(i); };
  captionText->onMotion = [this](const MouseInput& i) { CaptionTextMotion(i); };
  captionText->onRelease = [this](const MouseInput&) { CaptionTextRelease(); };
  captionStrip->onPress = [this](const MouseInput& i) { CaptionStripPress(i); };
  captionStrip->onMotion = [this](const MouseInput& i) { CaptionStripMotion(i); };
  captionStrip->onRelease = [this](const MouseInput&) { ClearResize(); };
  const std::pair<KitWidget*, Edge> borders[] = {
      {leftBorder, Edge::Left}, {rightBorder, Edge::Right}, {bottomBorder, Edge::Bottom}};
  for (const auto& [element, edge] : borders) {
    element->onPress = [this](const MouseInput& i) { BorderPress(i); };
    // The edge is copied by an init-capture because a structured binding cannot be captured by
    // name before C++20.
    element->onMotion = [this, edge = edge](const MouseInput& i) { BorderMotion(edge, i); };
    element->onRelease = [this](const MouseInput&) { ClearResize(); };
  }
}

void FrameDrag::MoveWindow(const MouseInput& input) {
  QWidget* host = frame_.Host();
  if (host == nullptr || host->isMaximized()) return;
  const QPointF travel = input.pos - press_;
  // Because the element moves with the window, the pointer stays near press_ in its coordinates
  // and the next travel counts from there; for example x 100 with travel 2.5 gives 102, halves
  // going to the even pixel.
  host->move(Moved(host->x(), travel.x()), Moved(host->y(), travel.y()));
}

// ---- Caption text ----

void FrameDrag::CaptionTextPress(const MouseInput& input) {
  if (input.LeftOnly()) press_ = input.pos;
}

void FrameDrag::CaptionTextMotion(const MouseInput& input) {
  if (input.LeftOnly()) MoveWindow(input);
}

void FrameDrag::CaptionTextRelease() {
  if (QWidget* host = frame_.Host()) host->unsetCursor();
}

// ---- Caption strip ----

void FrameDrag::CaptionStripPress(const MouseInput& input) {
  if (!input.LeftOnly()) return;
  press_ = input.pos;
  // Only a press in the strip's top 8 rows starts a top-edge resize; lower presses just move the
  // window.
  if (frame_.AllowResizing() && input.pos.y() <= kTopEdge) resizing_ = true;
}

void FrameDrag::CaptionStripMotion(const MouseInput& input) {
  if (input.LeftOnly() && !resizing_) MoveWindow(input);
  if (input.pos.y() > kTopEdge || !frame_.AllowResizing()) {
    frame_.unsetCursor();
    return;
  }
  frame_.setCursor(Qt::SizeVerCursor);
  QWidget* host = frame_.Host();
  if (host == nullptr || !input.LeftOnly() || !resizing_) return;
  const QRect g = host->geometry();
  const double travel = input.pos.y() - press_.y();
  // The bottom stays fixed: top 100, height 300 and travel -10 give top 90, height 310; with a
  // minimum of 200, travel 150 would give height 150, so the height becomes 200 and the top 200.
  const int bottom = g.y() + g.height();
  int top = Moved(g.y(), travel);
  int height = Moved(g.height(), -travel);
  const int minHeight = frame_.MinimumWindowSize().height();
  if (height < minHeight) {
    height = minHeight;
    top = bottom - minHeight;
  }
  host->setGeometry(g.x(), top, g.width(), height);
  frame_.Refresh();
}

// ---- Borders ----

void FrameDrag::BorderPress(const MouseInput& input) {
  if (!input.LeftOnly() || !frame_.AllowResizing()) return;
  press_ = input.pos;
  resizing_ = true;
}

void FrameDrag::BorderMotion(Edge edge, const MouseInput& input) {
  if (edge == Edge::Bottom && !frame_.AllowResizing()) return;
  if (frame_.AllowResizing()) frame_.setCursor(edge == Edge::Bottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
  QWidget* host = frame_.Host();
  if (host == nullptr || !input.LeftOnly() || !resizing_) return;
  const QRect g = host->geometry();
  const QSize min = frame_.MinimumWindowSize();
  const QPointF travel = input.pos - press_;
  QRect n = g;
  switch (edge) {
    case Edge::Left: {
      // The right edge stays: x 50, width 400 and travel 30 give x 80, width 370; with a minimum
      // width of 380 the width stops at 380 and x at 70.
      const int right = g.x() + g.width();
      int left = Moved(g.x(), travel.x());
      int width = Moved(g.width(), -travel.x());
      if (width < min.width()) {
        width = min.width();
        left = right - width;
      }
      n = QRect(left, g.y(), width, g.height());
      break;
    }
    case Edge::Right:
      n.setWidth(std::max(min.width(), Moved(g.width(), travel.x())));
      break;
    case Edge::Bottom:
      n.setHeight(std::max(min.height(), Moved(g.height(), travel.y())));
      break;
  }
  host->setGeometry(n);
  frame_.Refresh();
}

}  // namespace tarvel::uikit
