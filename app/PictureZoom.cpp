/*
 * A zoom control for the source picture: minus, the shown percentage, plus, and fill. Each choice,
 * whether from the buttons, Ctrl+wheel or the Ctrl keys on the watched widgets, goes through
 * Apply. Apply clamps the percentage so it stays at or above the picture's lowest, turns the
 * choice into a factor and rescales the original picture into zoomed_. It then emits zoomChanged
 * with the old factor. Choices the user makes are remembered for the rest of the run, and
 * SetSource starts each new picture from that choice. OffsetAfterZoom then moves a crop offset so
 * the frame's centre stays on the same picture point.
 */
#include "app/PictureZoom.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/UiText.h"
#include "core/SkinRequest.h"

namespace tarvel {

namespace {

// What the user chose last in this run of the program; new pictures start there.
std::optional<ZoomChoice>& SessionChoice() {
  // One choice shared by every PictureZoom for the whole run.
  static std::optional<ZoomChoice> choice;
  return choice;
}

}  // namespace

PictureZoom::PictureZoom(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pictureZoom"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto button = [this, row](const char* name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    // A click on a button does not take the keyboard focus away from where it was.
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumWidth(b->sizeHint().width());
    row->addWidget(b);
    return b;
  };
  out_ = button("zoomOut", QStringLiteral("−"), UiText("PictureZoom", "缩小（Ctrl+减号，或按住 Ctrl 滚动滚轮）"));
  percent_ = new QLabel(this);
  percent_->setObjectName(QStringLiteral("zoomPercent"));
  percent_->setAlignment(Qt::AlignCenter);
  percent_->setMinimumWidth(40);
  percent_->setToolTip(UiText("PictureZoom", "图片的缩放比例；皮肤从缩放后的图片截取"));
  row->addWidget(percent_);
  in_ = button("zoomIn", QStringLiteral("+"), UiText("PictureZoom", "放大，最大 100%（Ctrl+加号；Ctrl+0 回到 100%）"));
  fill_ = button("zoomFill", UiText("PictureZoom", "适合"), UiText("PictureZoom", "缩放到图片刚好填满皮肤"));
  connect(out_, &QToolButton::clicked, this, &PictureZoom::StepOut);
  connect(in_, &QToolButton::clicked, this, &PictureZoom::StepIn);
  connect(fill_, &QToolButton::clicked, this, &PictureZoom::ChooseFill);
  // With no source yet, all three buttons come out disabled.
  ShowState();
}

const std::vector<int>& PictureZoom::Steps() {
  // Largest first: StepIn walks the steps from the smallest up, and StepOut walks them from the
  // largest down.
  static const std::vector<int> steps = {100, 80, 67, 50, 40, 33, 25, 20, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1};
  return steps;
}

bool PictureZoom::StartsAtFill(int width, int height) {
  // The product is taken in long long, so large pictures cannot overflow int. A picture starts at
  // fill when it has more than four times the frame's area.
  return static_cast<long long>(width) * height > 4LL * kFrameWidth * kFrameHeight;
}

void PictureZoom::ForgetSessionChoice() { SessionChoice().reset(); }

int PictureZoom::ShownPercent() const { return static_cast<int>(std::lround(factor_ * 100)); }

void PictureZoom::SetSource(const PicturePtr& picture) {
  source_ = picture;
  ZoomChoice start;
  // A choice made earlier in the run wins over the size rule; with no picture, fill stays off.
  if (SessionChoice()) {
    start = *SessionChoice();
  } else {
    start.fill = picture && StartsAtFill(picture->Width(), picture->Height());
  }
  // Not by the user: nothing is remembered, and the picture is rescaled even when the factor stays
  // the same.
  Apply(start, false);
}

void PictureZoom::ChooseFill() { Apply({true, 100}, true); }

void PictureZoom::ChoosePercent(int percent) { Apply({false, percent}, true); }

void PictureZoom::StepIn() {
  const int now = ShownPercent();
  // Example: shown at 37%, the first step above it is 40, so the zoom goes to 40%; at 100% no step
  // is higher and nothing happens.
  for (auto it = Steps().rbegin(); it != Steps().rend(); ++it) {
    if (*it > now) {
      ChoosePercent(*it);
      return;
    }
  }
}

void PictureZoom::StepOut() {
  // LowestZoomPercent needs the picture's size.
  if (!source_) return;
  const int now = ShownPercent();
  const int lowest = LowestZoomPercent(source_->Width(), source_->Height());
  for (int step : Steps()) {
    // Example: shown at 40% with a lowest of 35, the next step down is 33, which is below 35, so
    // fill is chosen; with a lowest of 30 the zoom goes to 33%.
    if (step < now) {
      // Past the lowest step lies fill itself.
      if (step < lowest) {
        ChooseFill();
      } else {
        ChoosePercent(step);
      }
      return;
    }
  }
}

void PictureZoom::Apply(const ZoomChoice& wanted, bool byUser) {
  ZoomChoice choice = wanted;
  if (source_ && !choice.fill) {
    // A percentage below fill would give a picture the build refuses.
    const int lowest = LowestZoomPercent(source_->Width(), source_->Height());
    choice.percent = std::clamp(choice.percent, lowest, 100);
  }
  // The choice is stored after clamping; the next picture clamps it again for its own size.
  if (byUser) SessionChoice() = choice;
  const double old = factor_;
  const double factor = source_ ? ZoomFactor(choice, source_->Width(), source_->Height()) : 1;
  choice_ = choice;
  // A choice that keeps the zoom (fill at a whole percentage, say) changes nothing else.
  if (byUser && factor == factor_) {
    ShowState();
    return;
  }
  factor_ = factor;
  if (source_) {
    const PictureSize size = ZoomedSize(source_->Width(), source_->Height(), factor);
    // Always scaled from the original, so repeated steps do not scale an already scaled picture.
    zoomed_ = ScalePicture(source_, size.width, size.height);
  } else {
    zoomed_ = nullptr;
  }
  ShowState();
  // The second argument is true when the zoom came from a new source, not from the user.
  emit zoomChanged(old, !byUser);
}

void PictureZoom::ShowState() {
  // A lowest of 100% or more leaves no room to zoom out.
  const bool canZoom = source_ && LowestZoomPercent(source_->Width(), source_->Height()) < 100;
  percent_->setText(QStringLiteral("%1%").arg(ShownPercent()));
  // Fill is the lowest zoom, so zooming out and choosing fill are both off while fill is chosen.
  out_->setEnabled(canZoom && !choice_.fill);
  in_->setEnabled(source_ && factor_ < 1);
  fill_->setEnabled(canZoom && !choice_.fill);
}

void PictureZoom::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool PictureZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return QWidget::eventFilter(watched, event);
    // A notch is 120; touchpads send smaller steps, which add up.
    wheelRest_ += wheel->angleDelta().y();
    // Example: steps of 60, 60 and 60 zoom in once, on the second step, and leave 60 over. Turning
    // the wheel away from the user zooms in.
    for (; wheelRest_ >= 120; wheelRest_ -= 120) StepIn();
    for (; wheelRest_ <= -120; wheelRest_ += 120) StepOut();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys without Ctrl go on, so the plain arrows still reach their own handlers.
    if (!(key->modifiers() & Qt::ControlModifier)) return QWidget::eventFilter(watched, event);
    switch (key->key()) {
      case Qt::Key_Plus:
      // The equals key counts too, since on many keyboards plus is Shift with the equals key.
      case Qt::Key_Equal: StepIn(); return true;
      case Qt::Key_Minus: StepOut(); return true;
      case Qt::Key_0: ChoosePercent(100); return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QPoint OffsetAfterZoom(QPoint offset, double oldFactor, double newFactor, int maxX, int maxY) {
  const double ratio = newFactor / oldFactor;
  // The frame's centre is scaled by the ratio, then moved back by half the frame. Were the half
  // width 100: offset 50, going from factor 1 to 0.5, puts the centre at 150 × 0.5 = 75 and the
  // corner at -25, which is clamped to 0.
  auto moved = [ratio](int corner, int half, int max) {
    const double centre = (corner + half) * ratio;
    // A negative maximum clamps to 0.
    return std::clamp(static_cast<int>(std::lround(centre - half)), 0, std::max(max, 0));
  };
  return {moved(offset.x(), kFrameWidth / 2, maxX), moved(offset.y(), kFrameHeight / 2, maxY)};
}

}  // namespace tarvel
