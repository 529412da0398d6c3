/*
 * Turns each finished build step into a value on a 0..180 scale, and shows that value in a
 * fixed-size window holding a bold message over a progress bar with no text. A caller maps a
 * BuildStep through ProgressValue and passes the number to SetProgress. SetProgress draws the bar
 * at once instead of waiting for the event loop.
 */
#include "app/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>

#include "app/Application.h"
#include "app/Controls.h"
#include "app/UiText.h"
#include "uikit/SkinnedFrame.h"

namespace tarvel {

// The values climb in build order, except that Numbers sits below Playlist. Finished gives 180,
// the bar's maximum, so a finished build fills the bar.
int ProgressValue(BuildStep step) {
  switch (step) {
    case BuildStep::MainBackground: return 10;
    case BuildStep::EqualizerSprites: return 20;
    case BuildStep::Equalizer: return 30;
    case BuildStep::ControlButtons: return 40;
    case BuildStep::ShuffleRepeat: return 60;
    case BuildStep::MonoStereo: return 80;
    case BuildStep::Balance: return 90;
    case BuildStep::PlaylistFrame: return 100;
    case BuildStep::PlaylistTiles: return 110;
    case BuildStep::PlaylistMenus: return 120;
    case BuildStep::Playlist: return 140;
    case BuildStep::Numbers: return 130;
    case BuildStep::PlayPause: return 150;
    case BuildStep::FirstSheetsSaved: return 160;
    case BuildStep::Finished: return 180;
  }
  // Reached only for a value outside the listed steps; it leaves the bar empty.
  return 0;
}

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetUpWindow(this, "progressWindow", UiText("ProgressWindow", "正在生成皮肤"), 443, 160);
  frame = MakeFrame(this, windowTitle(), false);
  progressPanel = MakePanel(this, "progressPanel", {16, 88, 407, 49});
  messageLabel =
      MakeLabel(this, "messageLabel", UiText("ProgressWindow", "正在生成皮肤，请稍候！"), {56, 58, 339, 21});
  messageLabel->setAlignment(Qt::AlignCenter);
  QFont bold = InterfaceFont(16);  // 12 points
  bold.setBold(true);
  messageLabel->setFont(bold);
  messageLabel->setAttribute(Qt::WA_TranslucentBackground);

  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setGeometry(25, 97, 390, 31);
  // The top of the range must match ProgressValue's largest value, 180 for Finished, or a finished
  // build would show a bar that is not full.
  progressBar->setRange(0, 180);
  progressBar->setValue(0);
  progressBar->setTextVisible(false);

  // Called after every child widget exists, so the installed skin is applied with the frame,
  // panel, label and bar already made.
  ApplyInstalledSkin(this);
}

void ProgressWindow::SetProgress(int value) {
  progressBar->setValue(value);
  // The build holds the event loop; draw the bar now so that its progress shows.
  progressBar->repaint();
}

}  // namespace tarvel
