// The live player preview: the classic player's main window, equalizer and playlist editor
// drawn with the skin the main window's controls describe, composed in memory (nothing is
// written) and redrawn whenever the request changes. Shown at 1x or 2x.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/SkinRequest.h"
#include "player/PlayerSkin.h"

class QLabel;
class QThreadPool;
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
// enough for both, the main window moves aside to make room. On a screen narrower than both
// (the caller then opens the compact preview, without its overview), the main window moves to
// the screen's left edge and the preview to its right edge, over the main window's menu
// column: the picture frame (pictureArea, in the main frame's coordinates) and the names stay
// in view, and a click on the main window brings it to the front.
struct PreviewPlacement {
  QPoint preview;
  QPoint mainWindow;  // unchanged unless the main window makes room
};
PreviewPlacement PlacePlayerPreview(const QRect& mainFrame, const QSize& previewFrame, const QRect& screenArea,
                                    const QRect& pictureArea, int gap = 8);

// Whether the preview window at that scale fits the screen area whole (an empty area: yes).
bool ScaleFits(int scale, const QSize& screenArea);
// The player's size on show: every pixel scale times where the window then fits the screen
// area, else at 1x (never a blurred fraction in between). Below 1x it never goes.
QSize ShownPlayerSize(int scale, const QSize& screenArea);
// The preview window's size around a player shown at that size, with the overview of the
// whole picture on its left or (compact) without it.
QSize PreviewWindowSize(const QSize& shownPlayer, bool withOverview = true);
// Whether a preview that wide fits beside a main window that wide on a screen that wide.
bool FitsBeside(int mainWidth, int previewWidth, int screenWidth, int gap = 8);

// Held by whoever composes, renders or judges a player skin while a preview may be composing
// on its worker thread: the playlist text's font rasteriser is one per process.
std::mutex& PlayerRenderingMutex();

class PlayerPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlayerPreviewWindow(QWidget* parent = nullptr);
  ~PlayerPreviewWindow() override;

  // Composes the request's skin in memory and shows the player's windows with it. A request
  // whose picture does not fill the frame, or a composition that fails, shows the reason.
  void ShowRequest(const SkinRequest& request);
  // The same while the picture is dragged: composed on a worker thread and shown when ready.
  // A newer request supersedes one still being composed, which stops at its next sheet, so
  // no work is spent on pictures that would never be shown and the last one follows the last
  // move by one composition.
  void ShowRequestSoon(const SkinRequest& request);
  // 1 or 2: every pixel once or doubled; the window takes the size of its picture. 2 only
  // where it fits the screen; the button offers it only there.
  void SetScale(int scale);
  // With the overview of the whole picture, or compact without it (where the main window's
  // picture frame stays in view beside it).
  void SetOverviewShown(bool shown);
  bool OverviewShown() const { return overviewShown_; }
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

  // Whether a request can be composed at all; otherwise the reason is shown and false given.
  bool CanCompose(const SkinRequest& request);
  // The worker composes one request at a time, each numbered; a number below the latest is
  // stale. It takes the newest waiting request itself when it is done with one.
  struct Drag {
    std::atomic<unsigned> latest{0};
    std::mutex mutex;  // guards the two below
    std::optional<std::pair<SkinRequest, unsigned>> waiting;
    bool running = false;
  };
  void ComposeAway();
  // Shows a composed picture unless a newer request has come; true when shown.
  bool TakeComposed(unsigned number, const QImage& image, const std::optional<PlayerSkin>& player);
  std::shared_ptr<Drag> drag_ = std::make_shared<Drag>();
  QThreadPool* worker_;

  int scale_ = 1;
  bool overviewShown_ = true;
  QImage image_;
};

}  // namespace tarvel
