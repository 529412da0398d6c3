// Moving a skinned window by its caption and resizing it by its borders.
//
// The window has no system caption or border, so the frame's own elements take the mouse:
//   captionText    move
//   centerCaption  move; its top 8 px resize the top edge when allowed
//   leftBorder     resize the left edge (the right edge stays)
//   rightBorder    resize the right edge
//   bottomBorder   resize the bottom edge (its corners too: they change the height only)
// Positions arrive relative to the element that took the press, which moves with the window,
// so the difference between a move's position and the press position is the pointer's travel
// since the press. A step acts only while exactly the left button is held. Moving is refused
// while the window is maximised; resizing is not. A resize step never makes the window smaller
// than the frame's minimum size: the moving edge stops there.
#pragma once

#include <QPointF>

namespace tarvel::uikit {

class KitWidget;
class SkinnedFrame;
struct MouseInput;

class FrameDrag {
 public:
  explicit FrameDrag(SkinnedFrame& frame) : frame_(frame) {}

  void Attach(KitWidget* captionText, KitWidget* captionStrip, KitWidget* leftBorder,
              KitWidget* rightBorder, KitWidget* bottomBorder);

  // The caption strip's top rows that resize the top edge.
  static constexpr double kTopEdge = 8;

 private:
  enum class Edge { Left, Right, Bottom };

  void CaptionTextPress(const MouseInput& input);
  void CaptionTextMotion(const MouseInput& input);
  void CaptionTextRelease();
  void CaptionStripPress(const MouseInput& input);
  void CaptionStripMotion(const MouseInput& input);
  void BorderPress(const MouseInput& input);
  void BorderMotion(Edge edge, const MouseInput& input);
  void ClearResize() { resizing_ = false; }

  void MoveWindow(const MouseInput& input);

  SkinnedFrame& frame_;
  QPointF press_;
  bool resizing_ = false;
};

}  // namespace tarvel::uikit
