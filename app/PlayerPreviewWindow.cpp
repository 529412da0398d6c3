#include "app/PlayerPreviewWindow.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include "app/Controls.h"
#include "app/LinkBox.h"
#include "app/PictureOverview.h"
#include "app/ReadabilityVerdict.h"
#include "app/UiText.h"
#include "core/Templates.h"
#include "messages/Messages.h"
#include "skin/ComposeSkin.h"
#include "player/PlayerRender.h"
#include "preview/ComposedPlayerSkin.h"
#include "player/Lint.h"
#include "player/PlayerSkin.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel {

Q_LOGGING_CATEGORY(lcPreviewWorker, "tarvel.preview", QtInfoMsg)

namespace {

// The panel's place below the frame's title, its border around the player, and the buttons.
constexpr int kMargin = 16, kTop = 56, kBorder = 4, kButtonHeight = 25, kButtonWidth = 81, kGap = 10;
constexpr int kOverviewWidth = 180;
constexpr int kVerdictHeight = 18, kFixWidth = 130;
constexpr int kVerdictDelayMs = 120;

// What the preview's player plays: neutral sample titles, one long enough to show how the
// playlist clips a title.
PlayerState SampleState() {
  PlayerState state;
  state.playlist = {{"Example Artist - Morning Light", 214},
                    {"Example Artist - Harbour Walk", 187},
                    {"Another Artist - A Song With a Rather Long Title", 243}};
  return state;
}

}  // namespace

PreviewPlacement PlacePlayerPreview(const QRect& main, const QSize& preview, const QRect& area,
                                    const QRect& pictureArea, int gap) {
  PreviewPlacement place{{main.right() + 1 + gap, main.top()}, main.topLeft()};
  const int areaRight = area.left() + area.width();  // one past the last column
  const int areaBottom = area.top() + area.height();
  const auto onScreenY = [&](int y) { return std::clamp(y, area.top(), std::max(area.top(), areaBottom - preview.height())); };
  if (place.preview.x() + preview.width() > areaRight) {
    const int leftX = main.left() - gap - preview.width();
    if (leftX >= area.left()) {
      place.preview.setX(leftX);
    } else if (FitsBeside(main.width(), preview.width(), area.width(), gap)) {
      const int mainX = std::max(area.left(), areaRight - preview.width() - gap - main.width());
      place.mainWindow.setX(std::min(main.left(), mainX));
      place.preview.setX(place.mainWindow.x() + main.width() + gap);
    } else {
      // Too narrow for both: the main window goes to the left edge, the preview to the right
      // one, over the main window's right-hand column (the menu), never over its picture
      // frame and scroll bars, which the user works in while watching the preview. Both
      // windows stay on the screen; the main window comes to the front when clicked.
      place.mainWindow = {area.left(), std::max(area.top(), std::min(main.top(), areaBottom - main.height()))};
      const int pictureRight = place.mainWindow.x() + pictureArea.left() + pictureArea.width() + gap;
      place.preview = {std::max(pictureRight, areaRight - preview.width()), onScreenY(place.mainWindow.y())};
      return place;
    }
  }
  place.preview.setY(onScreenY(main.top()));
  return place;
}

namespace {

// Where the player's panel starts: right of the overview, or at the margin without it.
int PlayerX(bool withOverview) { return withOverview ? kMargin + kOverviewWidth + 2 * kBorder + kGap : kMargin; }

// The row of the verdict's two fixes and the scale button needs this much width.
constexpr int kButtonRowWidth = kMargin + 2 * kFixWidth + kGap + kGap + kButtonWidth + kMargin;

}  // namespace

QSize PreviewWindowSize(const QSize& player, bool withOverview) {
  return {std::max(kButtonRowWidth, PlayerX(withOverview) + player.width() + 2 * kBorder + kMargin),
          kTop + player.height() + 2 * kBorder + kGap + kVerdictHeight + kGap + kButtonHeight + kMargin};
}

bool FitsBeside(int mainWidth, int previewWidth, int screenWidth, int gap) {
  return mainWidth + gap + previewWidth <= screenWidth;
}

bool ScaleFits(int scale, const QSize& area) {
  if (area.isEmpty()) return true;
  const QSize window = PreviewWindowSize(QSize(kPlayerWidth, kPlayerHeight) * scale);
  return window.width() <= area.width() && window.height() <= area.height();
}

QSize ShownPlayerSize(int scale, const QSize& area) {
  // Whole multiples only: a fraction would smooth the pixels the preview is there to show.
  const int shown = scale == 2 && ScaleFits(2, area) ? 2 : 1;
  return QSize(kPlayerWidth, kPlayerHeight) * shown;
}

// A window of its own beside the main window, not one kept above it: where the screen is too
// narrow for both side by side, a click on the main window brings that to the front.
PlayerPreviewWindow::PlayerPreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetUpWindow(this, "playerPreviewWindow", UiText("PlayerPreviewWindow", "播放器预览"), 0, 0);
  frame = MakeFrame(this, windowTitle(), false);
  overviewPanel = MakePanel(this, "overviewPanel", {kMargin, kTop, 0, 0});
  overview = new PictureOverview(this);
  playerPanel = MakePanel(this, "playerPanel", {kMargin, kTop, 0, 0});
  playerView = new QLabel(this);
  playerView->setObjectName(QStringLiteral("playerView"));
  playerView->setAlignment(Qt::AlignCenter);
  playerView->setWordWrap(true);

  scaleButton = new uikit::SkinnedButton(this);
  scaleButton->setObjectName(QStringLiteral("previewScaleButton"));
  connect(scaleButton, &uikit::SkinnedButton::Clicked, this, [this] { SetScale(scale_ == 1 ? 2 : 1); });
  connect(frame, &uikit::SkinnedFrame::SurfaceMouseMoved, scaleButton, &uikit::SkinnedButton::Refresh);

  verdict = new QLabel(this);
  verdict->setObjectName(QStringLiteral("readabilityVerdict"));
  verdict->setToolTip(UiText("PlayerPreviewWindow", "按 lint 的对比度规则检查当前位置和样式的皮肤"));
  legibleButton = new uikit::SkinnedButton(this);
  legibleButton->setObjectName(QStringLiteral("legibleStyleButton"));
  legibleButton->SetCaption(UiText("PlayerPreviewWindow", "清晰模式"));
  connect(legibleButton, &uikit::SkinnedButton::Clicked, this, &PlayerPreviewWindow::legibleStyleAsked);
  suggestButton = new uikit::SkinnedButton(this);
  suggestButton->setObjectName(QStringLiteral("suggestPlacementButton"));
  connect(suggestButton, &uikit::SkinnedButton::Clicked, this, &PlayerPreviewWindow::suggestionAsked);
  for (uikit::SkinnedButton* fix : {legibleButton, suggestButton}) {
    connect(frame, &uikit::SkinnedFrame::SurfaceMouseMoved, fix, &uikit::SkinnedButton::Refresh);
  }
  ShowSuggestionStep(0, 0);
  worker_ = new QThreadPool(this);
  worker_->setMaxThreadCount(1);
  verdictTimer_ = new QTimer(this);
  verdictTimer_->setSingleShot(true);
  verdictTimer_->setInterval(kVerdictDelayMs);
  connect(verdictTimer_, &QTimer::timeout, this, &PlayerPreviewWindow::ShowVerdict);
  // Esc closes the preview wherever the focus is in it.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setObjectName(QStringLiteral("closePreviewShortcut"));
  connect(close, &QShortcut::activated, this, &QWidget::close);
  Relayout();
  ApplyInstalledSkin(this);
  // The window system keeps a window with a transient parent above that parent; this one is
  // a peer of the main window instead.
  create();
  if (windowHandle() != nullptr) windowHandle()->setTransientParent(nullptr);
}

void PlayerPreviewWindow::SetOverviewShown(bool shown) {
  overviewShown_ = shown;
  overviewPanel->setVisible(shown);
  overview->setVisible(shown);
  Relayout();
}

std::mutex& PlayerRenderingMutex() {
  static std::mutex mutex;
  return mutex;
}

namespace {

// What the preview composes for a request: the skin with its font and playlist colours, as a
// complete skin has, written nowhere.
SkinRequest PreviewRequest(const SkinRequest& request) {
  SkinRequest preview = request;
  preview.completeSkin = true;
  preview.archivePath.clear();
  return preview;
}

// Thrown from a composition's step report when a newer request has come.
struct Superseded {};

}  // namespace

PlayerPreviewWindow::~PlayerPreviewWindow() {
  // A composition still running stops at its next sheet; it reports to this window.
  ++drag_->latest;
  {
    const std::lock_guard<std::mutex> lock(drag_->mutex);
    drag_->waiting.reset();
  }
  worker_->waitForDone();
}

bool PlayerPreviewWindow::CanCompose(const SkinRequest& request) {
  legibleButton->setEnabled(!request.legible);
  overview->SetPicture(request.picture, request.cropX, request.cropY);
  const CropRange range =
      request.picture ? CropRangeOf(request.picture->Width(), request.picture->Height()) : CropRange{};
  if (!request.picture || !FillsFrame(request.picture->Width(), request.picture->Height()) || request.cropX < 0 ||
      request.cropY < 0 || request.cropX > range.maxX || request.cropY > range.maxY) {
    image_ = QImage();
    judged_.reset();
    playerView->setPixmap({});
    playerView->setText(UiText("PlayerPreviewWindow", "图片太小，无法预览"));
    verdict->clear();
    return false;
  }
  return true;
}

void PlayerPreviewWindow::ShowRequestSoon(const SkinRequest& request) {
  const unsigned number = ++drag_->latest;
  if (!CanCompose(request)) return;
  const std::lock_guard<std::mutex> lock(drag_->mutex);
  // The one being composed stops at its next sheet; the worker then takes this one.
  drag_->waiting = {PreviewRequest(request), number};
  if (!drag_->running) {
    drag_->running = true;
    ComposeAway();
  }
}

void PlayerPreviewWindow::ComposeAway() {
  worker_->start([this, drag = drag_] {
    for (;;) {
      std::pair<SkinRequest, unsigned> job;
      {
        const std::lock_guard<std::mutex> lock(drag->mutex);
        if (!drag->waiting) {
          drag->running = false;
          return;
        }
        job = std::move(*drag->waiting);
        drag->waiting.reset();
      }
      const unsigned number = job.second;
      QElapsedTimer timer;
      timer.start();
      QImage image;
      std::optional<PlayerSkin> player;
      try {
        const std::lock_guard<std::mutex> lock(PlayerRenderingMutex());
        const ComposedSkin skin = ComposeSkin(job.first, StandardTemplates(), [&](BuildStep) {
          if (drag->latest != number) throw Superseded{};
        });
        player = PlayerSkinOf(skin);
        image = ToQImage(*RenderPlayer(*player, SampleState()));
      } catch (...) {
        // Superseded, or failed: the next request, or the synchronous path, says why.
        continue;
      }
      const double ms = timer.nsecsElapsed() / 1e6;
      // The window waits for this task before it goes, so it is there to take the result.
      QMetaObject::invokeMethod(
          this,
          [this, number, image, player, ms] {
            if (!TakeComposed(number, image, player)) return;
            // For measuring a drag (QT_LOGGING_RULES="tarvel.preview.debug=true").
            qCDebug(lcPreviewWorker, "composed %.2f ms, shown at %lld", ms,
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
          },
          Qt::QueuedConnection);
    }
  });
}

bool PlayerPreviewWindow::TakeComposed(unsigned number, const QImage& image, const std::optional<PlayerSkin>& player) {
  if (number != drag_->latest) return false;
  image_ = image;
  judged_ = player;
  verdictTimer_->start();
  ShowImage();
  return true;
}

void PlayerPreviewWindow::ShowRequest(const SkinRequest& request) {
  // Whatever the worker is composing is stale now.
  ++drag_->latest;
  {
    const std::lock_guard<std::mutex> lock(drag_->mutex);
    drag_->waiting.reset();
  }
  const SkinRequest preview = PreviewRequest(request);
  image_ = QImage();
  judged_.reset();
  if (!CanCompose(preview)) return;
  try {
    const std::lock_guard<std::mutex> lock(PlayerRenderingMutex());
    const ComposedSkin skin = ComposeSkin(preview, StandardTemplates(), [](BuildStep) {});
    const PlayerSkin player = PlayerSkinOf(skin);
    image_ = ToQImage(*RenderPlayer(player, SampleState()));
    judged_ = player;
    verdictTimer_->start();
  } catch (const std::exception& e) {
    playerView->setPixmap({});
    playerView->setText(QString::fromStdString(FailureText(e)));
    verdict->clear();
    return;
  }
  ShowImage();
}

void PlayerPreviewWindow::ShowVerdict() {
  if (!judged_) return;
  const std::lock_guard<std::mutex> lock(PlayerRenderingMutex());
  verdict->setText(ReadabilityVerdict(LintSkin(*judged_)));
  judged_.reset();
}

void PlayerPreviewWindow::ShowSuggestionStep(int shown, int count) {
  suggestButton->SetCaption(shown == 0 ? UiText("PlayerPreviewWindow", "建议位置")
                                       : UiText("PlayerPreviewWindow", "建议位置 %1/%2").arg(shown).arg(count));
  suggestButton->setToolTip(UiText("PlayerPreviewWindow", "把皮肤放到最清晰的位置；再按一次看下一个建议"));
}

void PlayerPreviewWindow::SetScale(int scale) {
  const QSize area = screen() != nullptr ? screen()->availableGeometry().size() : QSize();
  scale_ = scale == 2 && ScaleFits(2, area) ? 2 : 1;
  Relayout();
  ShowImage();
  KeepOnScreen();
}

void PlayerPreviewWindow::KeepOnScreen() {
  if (!isVisible() || screen() == nullptr) return;
  const QRect area = screen()->availableGeometry();
  QRect frame = frameGeometry();
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

void PlayerPreviewWindow::ShowImage() {
  if (image_.isNull()) return;
  // Every pixel shown once or exactly doubled: square and sharp.
  const QSize shown = playerView->size();
  playerView->setPixmap(QPixmap::fromImage(shown == image_.size() ? image_ : image_.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void PlayerPreviewWindow::Relayout() {
  const QSize area = screen() != nullptr ? screen()->availableGeometry().size() : QSize();
  const QSize shown = ShownPlayerSize(scale_, area);
  const int w = shown.width(), h = shown.height();
  const int panelW = w + 2 * kBorder, panelH = h + 2 * kBorder;
  // The same size the player's share of the screen was worked out from; the compact window,
  // as wide as its row of buttons, centres the player.
  const QSize size = PreviewWindowSize(shown, overviewShown_);
  const int playerX = overviewShown_ ? PlayerX(true) : (size.width() - panelW) / 2;
  const int width = size.width();
  setFixedSize(size);
  frame->setGeometry(rect());
  overviewPanel->setGeometry(kMargin, kTop, kOverviewWidth + 2 * kBorder, panelH);
  overview->setGeometry(kMargin + kBorder, kTop + kBorder, kOverviewWidth, h);
  playerPanel->setGeometry(playerX, kTop, panelW, panelH);
  playerView->setGeometry(playerX + kBorder, kTop + kBorder, w, h);
  const int verdictY = kTop + panelH + kGap, buttonsY = verdictY + kVerdictHeight + kGap;
  verdict->setGeometry(kMargin, verdictY, width - 2 * kMargin, kVerdictHeight);
  legibleButton->setGeometry(kMargin, buttonsY, kFixWidth, kButtonHeight);
  suggestButton->setGeometry(kMargin + kFixWidth + kGap, buttonsY, kFixWidth, kButtonHeight);
  scaleButton->setGeometry(width - kMargin - kButtonWidth, buttonsY, kButtonWidth, kButtonHeight);
  scaleButton->SetCaption(scale_ == 1 ? UiText("PlayerPreviewWindow", "放大 2x") : UiText("PlayerPreviewWindow", "原大 1x"));
  // Where 2x does not fit the screen, 1x is what is offered: the button cannot double.
  const bool twoFits = ScaleFits(2, area);
  scaleButton->setEnabled(scale_ == 2 || twoFits);
  scaleButton->setToolTip(twoFits || scale_ == 2 ? QString()
                                                 : UiText("PlayerPreviewWindow", "屏幕放不下放大一倍的预览，只能原大显示"));
}

}  // namespace tarvel
