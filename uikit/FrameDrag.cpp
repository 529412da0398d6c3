#include "uikit/FrameDrag.h"

#include <QRect>
#include <QWidget>

#include "uikit/KitWidget.h"
#include "uikit/Numbers.h"
#include "uikit/ctrl_SkinableForm.h"

namespace tarvel::uikit {

void FrameDrag::Attach(KitWidget* captionText, KitWidget* captionStrip, KitWidget* leftBorder,
                       KitWidget* rightBorder, KitWidget* downBorder) {
  captionText->onPress = [this](const MouseArgs& a) { CaptionTextPress(a); };
  captionText->onMotion = [this](const MouseArgs& a) { CaptionTextMotion(a); };
  captionText->onRelease = [this](const MouseArgs&) { CaptionTextRelease(); };
  captionStrip->onPress = [this](const MouseArgs& a) { CaptionStripPress(a); };
  captionStrip->onMotion = [this](const MouseArgs& a) { CaptionStripMotion(a); };
  captionStrip->onRelease = [this](const MouseArgs&) { ClearResize(); };
  const std::pair<KitWidget*, Edge> borders[] = {
      {leftBorder, Edge::Left}, {rightBorder, Edge::Right}, {downBorder, Edge::Bottom}};
  for (const auto& [element, edge] : borders) {
    element->onPress = [this](const MouseArgs& a) { BorderPress(a); };
    element->onMotion = [this, edge = edge](const MouseArgs& a) { BorderMotion(edge, a); };
    element->onRelease = [this](const MouseArgs&) { ClearResize(); };
  }
}

void FrameDrag::StorePress(const MouseArgs& a) {
  pressX_ = a.x;
  pressY_ = static_cast<int>(RoundHalfEven(a.y));
}

void FrameDrag::MoveWindow(const MouseArgs& a) {
  QWidget* host = frame_.HostWindow();
  if (host == nullptr || host->isMaximized()) return;
  const QPoint p = host->pos();
  host->move(TwipsToPixels(PixelsToTwips(p.x()) + a.x - pressX_),
             TwipsToPixels(PixelsToTwips(p.y()) + a.y - pressY_));
}

// ---- Caption text ----

void FrameDrag::CaptionTextPress(const MouseArgs& a) {
  if (a.LeftOnly()) StorePress(a);
}

void FrameDrag::CaptionTextMotion(const MouseArgs& a) {
  if (a.LeftOnly()) MoveWindow(a);
}

void FrameDrag::CaptionTextRelease() {
  if (QWidget* host = frame_.HostWindow()) host->unsetCursor();
}

// ---- Caption strip ----

void FrameDrag::CaptionStripPress(const MouseArgs& a) {
  if (!a.LeftOnly()) return;
  StorePress(a);
  if (frame_.AllowResizing() && a.y <= kTopEdgeTwips) resizing_ = true;
}

void FrameDrag::CaptionStripMotion(const MouseArgs& a) {
  if (a.LeftOnly() && !resizing_) MoveWindow(a);
  if (a.y > kTopEdgeTwips || !frame_.AllowResizing()) {
    frame_.unsetCursor();
    return;
  }
  frame_.setCursor(Qt::SizeVerCursor);
  QWidget* host = frame_.HostWindow();
  if (host == nullptr || !a.LeftOnly() || !resizing_) return;
  const QRect g = host->geometry();
  const int bottom = g.y() + g.height();
  int top = TwipsToPixels(PixelsToTwips(g.y()) + a.y - pressY_);
  int height = TwipsToPixels(PixelsToTwips(g.height()) - (a.y - pressY_));
  const int minHeight = frame_.MinimumWindowSize().height();
  if (height < minHeight) {
    height = minHeight;
    top = bottom - minHeight;
  }
  host->setGeometry(g.x(), top, g.width(), height);
  frame_.Refresh();
}

// ---- Borders ----

void FrameDrag::BorderPress(const MouseArgs& a) {
  if (!a.LeftOnly() || !frame_.AllowResizing()) return;
  StorePress(a);
  resizing_ = true;
}

void FrameDrag::BorderMotion(Edge edge, const MouseArgs& a) {
  if (edge == Edge::Bottom && !frame_.AllowResizing()) return;
  if (frame_.AllowResizing()) frame_.setCursor(edge == Edge::Bottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
  QWidget* host = frame_.HostWindow();
  if (host == nullptr || !a.LeftOnly() || !resizing_) return;
  const QRect g = host->geometry();
  const QSize min = frame_.MinimumWindowSize();
  QRect n = g;
  switch (edge) {
    case Edge::Left: {
      const int right = g.x() + g.width();
      int left = TwipsToPixels(PixelsToTwips(g.x()) + a.x - pressX_);
      int width = TwipsToPixels(PixelsToTwips(g.width()) - a.x + pressX_);
      if (width < min.width()) {
        width = min.width();
        left = right - width;
      }
      n = QRect(left, g.y(), width, g.height());
      break;
    }
    case Edge::Right:
      n.setWidth(std::max(min.width(), TwipsToPixels(PixelsToTwips(g.width()) + a.x - pressX_)));
      break;
    case Edge::Bottom:
      n.setHeight(std::max(min.height(), TwipsToPixels(PixelsToTwips(g.height()) + a.y - pressY_)));
      break;
  }
  host->setGeometry(n);
  frame_.Refresh();
}

}  // namespace tarvel::uikit
