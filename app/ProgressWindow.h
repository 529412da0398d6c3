// The progress window of a build: a message, a progress bar from 0 to 180 and a closing
// timer of 1000 milliseconds that closes the window on its second tick after a success. Its
// caption says what it shows: "正在生成皮肤" while the build runs, "皮肤已生成" after it.
// The main window keeps saying where the skin went after this window has closed.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "core/BuildObserver.h"

class QLabel;
class QProgressBar;

namespace tarvel {

namespace uikit {
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

// The bar's value (0..180) once a step of the build is done. The playlist's three groups
// advance it in steps of ten; the time digits, drawn after the playlist, set it back to 130
// for a moment.
int ProgressValue(BuildStep step);

class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressWindow(QWidget* parent = nullptr);

  void SetProgress(int value);
  // The message becomes text, the caption says the skin is made, and the closing timer starts.
  void Succeeded(const QString& text);

  uikit::SkinnedFrame* frame;
  QLabel* messageLabel;
  uikit::SkinnedPanel* progressPanel;
  QProgressBar* progressBar;
  QTimer closeTimer;

 public slots:
  // The closing timer's tick: the second tick closes the window.
  void Tick();

 private:
  std::uint8_t counter_ = 0;
};

}  // namespace tarvel
