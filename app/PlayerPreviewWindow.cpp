#include "app/PlayerPreviewWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "app/Controls.h"
#include "app/LinkBox.h"
#include "app/PictureOverview.h"
#include "app/ReadabilityVerdict.h"
#include "app/UiText.h"
#include "core/Templates.h"
#include "skin/ComposeSkin.h"
#include "player/PlayerRender.h"
#include "preview/ComposedPlayerSkin.h"
#include "player/Lint.h"
#include "player/PlayerSkin.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel {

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
    } else if (main.width() + gap + preview.width() <= area.width()) {
      const int mainX = std::max(area.left(), areaRight - preview.width() - gap - main.width());
      place.mainWindow.setX(std::min(main.left(), mainX));
      place.preview.setX(place.mainWindow.x() + main.width() + gap);
    } else {
      // Too narrow for both: the main window goes to the right edge and the preview to the
      // left one, over the picture frame, which it can stand in for (its overview moves the
      // cut too); the names, options and menu on the main window's right stay free. The
      // preview's bottom meets the picture frame's, so the rows below it stay free as well;
      // near the screen's top the main window moves down as far as that needs and allows.
      const int pictureBottom = pictureArea.top() + pictureArea.height();
      const int mainY = std::max(main.top(), area.top() + preview.height() - pictureBottom);
      place.mainWindow = {std::max(area.left(), areaRight - main.width()),
                          std::max(area.top(), std::min(mainY, areaBottom - main.height()))};
      place.preview = {area.left(), onScreenY(place.mainWindow.y() + pictureBottom - preview.height())};
      return place;
    }
  }
  place.preview.setY(onScreenY(main.top()));
  return place;
}

QSize PreviewWindowSize(const QSize& player) {
  const int playerX = kMargin + kOverviewWidth + 2 * kBorder + kGap;
  return {playerX + player.width() + 2 * kBorder + kMargin,
          kTop + player.height() + 2 * kBorder + kGap + kVerdictHeight + kGap + kButtonHeight + kMargin};
}

QSize ShownPlayerSize(int scale, const QSize& area) {
  const QSize scaled(kPlayerWidth * scale, kPlayerHeight * scale);
  if (area.isEmpty()) return scaled;
  const QSize around = PreviewWindowSize({0, 0});
  const QSize room(area.width() - around.width(), area.height() - around.height());
  if (room.width() >= scaled.width() && room.height() >= scaled.height()) return scaled;
  // Never below 1x: a screen too small even for that keeps the window at 1x, its top-left
  // corner on the screen.
  const QSize fitted = scaled.scaled(room, Qt::KeepAspectRatio);
  return fitted.width() < kPlayerWidth ? QSize(kPlayerWidth, kPlayerHeight) : fitted;
}

// A tool window of the main window: it stays above it, so that it remains in view while the
// picture is dragged in the main window on a screen too narrow for both side by side.
PlayerPreviewWindow::PlayerPreviewWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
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
  verdictTimer_ = new QTimer(this);
  verdictTimer_->setSingleShot(true);
  verdictTimer_->setInterval(kVerdictDelayMs);
  connect(verdictTimer_, &QTimer::timeout, this, &PlayerPreviewWindow::ShowVerdict);
  Relayout();
  ApplyInstalledSkin(this);
}

void PlayerPreviewWindow::ShowRequest(const SkinRequest& request) {
  SkinRequest preview = request;
  // The preview shows the skin with its font and playlist colours, as a complete skin has.
  preview.completeSkin = true;
  preview.archivePath.clear();
  image_ = QImage();
  judged_.reset();
  legibleButton->setEnabled(!request.legible);
  overview->SetPicture(preview.picture, preview.cropX, preview.cropY);
  const CropRange range =
      preview.picture ? CropRangeOf(preview.picture->Width(), preview.picture->Height()) : CropRange{};
  if (!preview.picture || !FillsFrame(preview.picture->Width(), preview.picture->Height()) || preview.cropX < 0 ||
      preview.cropY < 0 || preview.cropX > range.maxX || preview.cropY > range.maxY) {
    playerView->setPixmap({});
    playerView->setText(UiText("PlayerPreviewWindow", "图片太小，无法预览"));
    verdict->clear();
    return;
  }
  try {
    const ComposedSkin skin = ComposeSkin(preview, StandardTemplates(), [](BuildStep) {});
    const PlayerSkin player = PlayerSkinOf(skin);
    image_ = ToQImage(*RenderPlayer(player, SampleState()));
    judged_ = player;
    verdictTimer_->start();
  } catch (const std::exception& e) {
    playerView->setPixmap({});
    playerView->setText(QString::fromUtf8(e.what()));
    verdict->clear();
    return;
  }
  ShowImage();
}

void PlayerPreviewWindow::ShowVerdict() {
  if (!judged_) return;
  verdict->setText(ReadabilityVerdict(LintSkin(*judged_)));
  judged_.reset();
}

void PlayerPreviewWindow::ShowSuggestionStep(int shown, int count) {
  suggestButton->SetCaption(shown == 0 ? UiText("PlayerPreviewWindow", "建议位置")
                                       : UiText("PlayerPreviewWindow", "建议位置 %1/%2").arg(shown).arg(count));
  suggestButton->setToolTip(UiText("PlayerPreviewWindow", "把皮肤放到最清晰的位置；再按一次看下一个建议"));
}

void PlayerPreviewWindow::SetScale(int scale) {
  scale_ = scale == 2 ? 2 : 1;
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
  const QSize shown = playerView->size();
  // Whole multiples keep the pixels square and sharp; a preview fitted to a small screen is
  // smoothed instead.
  const bool whole = shown == image_.size() * scale_;
  playerView->setPixmap(QPixmap::fromImage(
      shown == image_.size() ? image_
                             : image_.scaled(shown, Qt::KeepAspectRatio,
                                             whole ? Qt::FastTransformation : Qt::SmoothTransformation)));
}

void PlayerPreviewWindow::Relayout() {
  const QSize shown = ShownPlayerSize(scale_, screen() != nullptr ? screen()->availableGeometry().size() : QSize());
  const int w = shown.width(), h = shown.height();
  const int panelW = w + 2 * kBorder, panelH = h + 2 * kBorder;
  const int playerX = kMargin + kOverviewWidth + 2 * kBorder + kGap;
  // The same size the player's share of the screen was worked out from.
  const QSize size = PreviewWindowSize(shown);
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
}

}  // namespace tarvel
