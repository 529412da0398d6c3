// The progress window of a build: a message and a progress bar from 0 to 180. It is shown
// while the build runs and closed as soon as the build has ended, whatever the outcome; the
// main window then says what came of it (where the skin went, or why it was not made).
#pragma once

#include <QWidget>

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

  uikit::SkinnedFrame* frame;
  QLabel* messageLabel;
  uikit::SkinnedPanel* progressPanel;
  QProgressBar* progressBar;
};

}  // namespace tarvel
