// The zoom control beside the picture frame: a step down, the zoom shown in percent, a step
// up, and "适合" (the zoom at which the picture just fills the frame). Ctrl with the wheel,
// and Ctrl with plus or minus, on the widgets it watches step the same way; Ctrl+0 returns to
// 100 %. It holds the picture as loaded and hands out the picture at the current zoom, made
// once per zoom. A new picture larger than four frames starts at fill; once the user chooses a
// zoom, later pictures of the session start at that choice.
#pragma once

#include <QPoint>
#include <QWidget>

#include "core/Picture.h"
#include "core/PictureScale.h"

class QLabel;
class QToolButton;

namespace tarvel {

class PictureZoom : public QWidget {
  Q_OBJECT

 public:
  explicit PictureZoom(QWidget* parent = nullptr);

  // A new picture, at the session's zoom (see above). Emits zoomChanged.
  void SetSource(const PicturePtr& picture);
  const PicturePtr& Source() const { return source_; }
  // The picture at the current zoom; the source itself at 100 %.
  const PicturePtr& Zoomed() const { return zoomed_; }
  double Factor() const { return factor_; }
  bool AtFill() const { return choice_.fill; }
  // The whole percentage shown (the fill zoom rounded to the nearest).
  int ShownPercent() const;

  // The user's choices; each emits zoomChanged when the zoom changes.
  void ChooseFill();
  void ChoosePercent(int percent);
  void StepIn();   // the next larger step, up to 100 %
  void StepOut();  // the next smaller step, down to fill

  // Ctrl+wheel and Ctrl+plus/minus/0 on widget step the zoom.
  void Watch(QWidget* widget);

  // The steps offered between 100 % and fill, largest first.
  static const std::vector<int>& Steps();
  // A new picture of this size starts at fill when no choice was made in the session.
  static bool StartsAtFill(int width, int height);
  // Forgets the session's choice (for tests, which start sessions of their own).
  static void ForgetSessionChoice();

 signals:
  // The zoom changed from oldFactor to Factor(), or a new picture came (newPicture); Zoomed()
  // is the picture to show.
  void zoomChanged(double oldFactor, bool newPicture);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const ZoomChoice& choice, bool byUser);
  void ShowState();

  PicturePtr source_;
  PicturePtr zoomed_;
  ZoomChoice choice_;
  double factor_ = 1;
  int wheelRest_ = 0;
  QToolButton* out_;
  QLabel* percent_;
  QToolButton* in_;
  QToolButton* fill_;
};

// Where the crop goes when the zoom changes from oldFactor to newFactor, so that the picture
// point under the frame's centre stays there, kept within 0..maxX and 0..maxY.
QPoint OffsetAfterZoom(QPoint offset, double oldFactor, double newFactor, int maxX, int maxY);

}  // namespace tarvel
