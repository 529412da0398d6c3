// Moving a skinned window by its caption and resizing it by its borders.
//
// The window has no system caption or border, so the frame's own elements take the mouse:
//   lbl_Caption        move
//   pic_CenterCaption  move; its top 120 twips (8 px) resize the top edge when allowed
//   pic_LeftBorder     resize the left edge (the right edge stays)
//   pic_RightBorder    resize the right edge
//   pic_DownBorder     resize the bottom edge (its corners too: they change the height only)
// Positions arrive in twips relative to the element that took the press, which moves with the
// window, so the difference between a move's position and the press position is the
// pointer's travel since the press. A step acts only while exactly the left button is held.
// Moving is refused while the window is maximised; resizing is not. A resize step never makes
// the window smaller than the frame's minimum size: the moving edge stops there.
#pragma once

#include <QSize>

namespace tarvel::uikit {

class KitWidget;
class ctrl_SkinableForm;
struct MouseArgs;

class FrameDrag {
 public:
  explicit FrameDrag(ctrl_SkinableForm& frame) : frame_(frame) {}

  void Attach(KitWidget* captionText, KitWidget* captionStrip, KitWidget* leftBorder,
              KitWidget* rightBorder, KitWidget* downBorder);

  // The caption strip's top rows that resize the top edge, in twips (8 px).
  static constexpr double kTopEdgeTwips = 120;

 private:
  enum class Edge { Left, Right, Bottom };

  void CaptionTextPress(const MouseArgs& a);
  void CaptionTextMotion(const MouseArgs& a);
  void CaptionTextRelease();
  void CaptionStripPress(const MouseArgs& a);
  void CaptionStripMotion(const MouseArgs& a);
  void BorderPress(const MouseArgs& a);
  void BorderMotion(Edge edge, const MouseArgs& a);
  void ClearResize() { resizing_ = false; }

  void StorePress(const MouseArgs& a);
  void MoveWindow(const MouseArgs& a);

  ctrl_SkinableForm& frame_;
  double pressX_ = 0;  // twips
  int pressY_ = 0;     // twips, the nearest whole twip
  bool resizing_ = false;
};

}  // namespace tarvel::uikit
