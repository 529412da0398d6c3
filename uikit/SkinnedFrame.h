// SkinnedFrame: the skinned frame of a borderless window. Placed once on a window at its top
// left corner and covering it, it draws the caption bar from three images, the caption
// buttons, the window icon and caption text, and a border of 10 px tiles along the left, right
// and bottom edges, and it colours the window's background. Moving and resizing the window by
// the frame are FrameDrag's; this class owns the frame's layout and drawing, the caption
// buttons and the notification-area icon.
//
// Layout (pixels; W x H the window, L, R the widths of the caption end images):
//   leftCaption (0, 0) | centerCaption (L, 0), W - L - R wide | rightCaption (W - R, 0)
//   leftBorder (0, left caption height), 10 wide; rightBorder (W - 10, right caption height),
//   10 wide; bottomBorder (0, H - 10), W x 10, lying over the side borders.
#pragma once

#include <QColor>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

#include "uikit/InterfaceSkin.h"
#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class FrameDrag;
class KitImage;
class KitLabel;
class PictureStrip;

class SkinnedFrame : public KitWidget {
  Q_OBJECT

 public:
  // The centre caption image repeats its first 50 columns and 48 rows.
  static constexpr int kCenterTile = 50;
  static constexpr int kCaptionRows = 48;
  static constexpr int kBorder = 10;
  // Caption buttons stand 3 px below the top and 5 px from the right end.
  static constexpr int kButtonTop = 3;
  static constexpr int kButtonRightGap = 5;

  // A frame on `window`, showing the built-in default skin's pictures until a skin is applied.
  // Its caption is "Caption", with minimise and maximise buttons, the icon and resize zones.
  explicit SkinnedFrame(QWidget* window);
  ~SkinnedFrame() override;

  // The caption text, drawn in the caption bar from now on and given to the window as its
  // title at every apply.
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // Shows or hides the maximise button; the minimise button moves beside the close button
  // when there is none.
  void SetMaximizeButton(bool shown);
  bool HasMaximizeButton() const { return hasMaximizeButton_; }
  void SetMinimizeButton(bool shown);
  void SetSystemIcon(bool shown);
  // Whether the borders and the caption's top edge resize the window.
  void SetAllowResizing(bool allowed) { allowResizing_ = allowed; }
  bool AllowResizing() const { return allowResizing_; }

  // Takes the skin's colours and caption offset, makes the window borderless and lays out and
  // draws the whole frame for its size. Returns false, laying out nothing, when one of the
  // frame's pictures is missing from the skin.
  bool Apply(const InterfaceSkin& skin);
  // Lays out and redraws for the window's current size with the pictures already applied.
  void Refresh();

  QColor WindowColor() const { return windowColor_; }
  QColor CaptionColor() const { return captionColor_; }
  int CaptionTop() const { return captionTop_; }

  // The window the frame was applied to last.
  QWidget* Host() const { return host_; }
  // The smallest window the frame lays out: the caption ends side by side (and the two side
  // borders), and the caption above the bottom border; larger where the window's own minimum
  // size is.
  QSize MinimumWindowSize() const;

  // Adds the window's icon to the notification area with a tooltip (at most 63 bytes of
  // UTF-8, cut at a whole character), or removes the one added last.
  void ShowTrayIcon(const QString& tooltip);
  void HideTrayIcon();

 signals:
  // The pointer moved over the frame's own surface (not over one of its elements).
  void SurfaceMouseMoved(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void IconClicked();
  void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);

 protected:
  void Motion(const MouseInput& input) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FrameDrag;

  void LayOut(bool load);
  void PlaceCaptionButtons();
  void Maximize();
  void Restore();

  PictureStrip* leftCaption_;
  KitImage* icon_;
  PictureStrip* centerCaption_;
  KitLabel* captionText_;
  PictureStrip* rightCaption_;
  KitImage* minimizeButton_;
  KitImage* maximizeButton_;
  KitImage* restoreButton_;
  KitImage* closeButton_;
  PictureStrip* leftBorder_;
  PictureStrip* rightBorder_;
  PictureStrip* bottomBorder_;
  PictureStrip* borderTiles_;
  FrameImages images_;

  QString caption_;
  bool hasMaximizeButton_ = true;
  bool allowResizing_ = true;
  QColor windowColor_{Qt::black};
  QColor captionColor_{Qt::black};
  int captionTop_ = 0;

  QPointer<QWidget> host_;
  std::unique_ptr<FrameDrag> drag_;
  QPointer<QSystemTrayIcon> trayIcon_;
};

}  // namespace tarvel::uikit
