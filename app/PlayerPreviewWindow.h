// The live player preview: the classic player's main window, equalizer and playlist editor
// drawn with the skin the main window's controls describe, composed in memory (nothing is
// written) and redrawn whenever the request changes. Shown at 1x or 2x.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

#include "core/SkinRequest.h"
#include "player/PlayerSkin.h"

class QLabel;
class QTimer;

namespace tarvel {

class PictureOverview;

namespace uikit {
class SkinnedButton;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

// Where the preview opens (frames' top-left corners, decorations included): beside the main
// window, on its right or else on its left. Where neither side has room but the screen is wide
// enough for both, the main window moves aside to make room. On a screen narrower than both,
// the main window moves to the screen's right edge and the preview lies over its picture frame
// (pictureArea, in the main frame's coordinates), flush with the screen's left edge, so that
// the names, options and menu on the main window's right stay in view (the main window moves
// down where the preview would otherwise reach below the picture frame).
struct PreviewPlacement {
  QPoint preview;
  QPoint mainWindow;  // unchanged unless the main window makes room
};
PreviewPlacement PlacePlayerPreview(const QRect& mainFrame, const QSize& previewFrame, const QRect& screenArea,
                                    const QRect& pictureArea, int gap = 8);

// The player's size on show at scale 1 or 2: every pixel scale times where the window then
// fits the screen area, else scaled down, proportions kept, until the whole window (its
// 1x/2x button included) fits. An empty area leaves the size as scaled.
QSize ShownPlayerSize(int scale, const QSize& screenArea);
// The preview window's size around a player shown at that size.
QSize PreviewWindowSize(const QSize& shownPlayer);

class PlayerPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlayerPreviewWindow(QWidget* parent = nullptr);

  // Composes the request's skin in memory and shows the player's windows with it. A request
  // whose picture does not fill the frame, or a composition that fails, shows the reason.
  void ShowRequest(const SkinRequest& request);
  // 1 or 2: every pixel once or doubled; the window takes the size of its picture.
  void SetScale(int scale);
  int Scale() const { return scale_; }
  // The picture on show (before scaling); null when none could be drawn.
  const QImage& PlayerImage() const { return image_; }

  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* overviewPanel;
  PictureOverview* overview;  // the whole picture with the cut areas, which drag
  uikit::SkinnedPanel* playerPanel;
  QLabel* playerView;
  uikit::SkinnedButton* scaleButton;
  // The linter's verdict on the skin shown, in one line, and its two fixes.
  QLabel* verdict;
  uikit::SkinnedButton* legibleButton;  // "清晰模式"
  uikit::SkinnedButton* suggestButton;  // "建议位置", then the next suggestions in turn

  // The suggestion shown on the button: "建议位置" before any, "建议位置 2/3" after.
  void ShowSuggestionStep(int shown, int count);

 signals:
  void legibleStyleAsked();
  void suggestionAsked();

 private:
  void Relayout();
  void ShowImage();
  // Moves the window back inside the available area of its screen, as far as it fits.
  void KeepOnScreen();

  // Judging a skin takes several times as long as drawing it, so the verdict follows once the
  // picture rests (kVerdictDelayMs after the last change) rather than on every step of a drag.
  void ShowVerdict();
  std::optional<PlayerSkin> judged_;
  QTimer* verdictTimer_;

  int scale_ = 1;
  QImage image_;
};

}  // namespace tarvel
