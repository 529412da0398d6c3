#include "uikit/SkinnedButton.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPointer>

#include "uikit/InterfaceSkin.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"

namespace tarvel::uikit {

namespace {

// Tiles of "img_Buttons.bmp", all 24 px high at y = 0. The offsets are not evenly spaced: the
// hover middle tile starts at 83, and the right caps start 55, 56 and 58 px after their
// state's left cap.
struct LookTiles {
  StripTiles tiles;
  int captionTop;  // px
};
constexpr LookTiles kLooks[] = {
    {{QRect(0, 0, 15, 24), QRect(15, 0, 15, 24), QRect(55, 0, 16, 24)}, 4},     // normal
    {{QRect(72, 0, 15, 24), QRect(83, 0, 15, 24), QRect(128, 0, 16, 24)}, 5},   // hover
    {{QRect(144, 0, 15, 24), QRect(159, 0, 15, 24), QRect(202, 0, 16, 24)}, 5}, // pressed
};

}  // namespace

SkinnedButton::SkinnedButton(QWidget* parent)
    : KitWidget(parent),
      face_(new PictureStrip(this)),
      captionText_(new KitLabel(face_, Qt::AlignHCenter)),
      tiles_(new PictureStrip(this)),
      focusFrame_(new QFrame(this)) {
  setFocusPolicy(Qt::StrongFocus);
  focusFrame_->setObjectName(QStringLiteral("focusFrame"));
  focusFrame_->setStyleSheet(QStringLiteral("#focusFrame { border: 1px dotted #202020; }"));
  focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  focusFrame_->hide();
  setObjectName(QStringLiteral("skinnedButton"));
  face_->setObjectName(QStringLiteral("face"));
  captionText_->setObjectName(QStringLiteral("captionText"));
  tiles_->setObjectName(QStringLiteral("tiles"));
  tiles_->hide();
  captionText_->SetText(QStringLiteral("Caption"));
  captionText_->SetColor(textColor_);
  // Moves over the caption are the caption's own; they never reach the face behind it.
  captionText_->setAttribute(Qt::WA_NoMousePropagation);

  face_->onMotion = [this](const MouseInput&) { Hover(); };
  captionText_->onPress = [this](const MouseInput& i) {
    if (i.buttons != Qt::LeftButton) return;
    pressedOnCaption_ = true;
    DrawLook(Look::Pressed);
    captionText_->SetColor(textColor_);
  };
  captionText_->onRelease = [this](const MouseInput& i) {
    if (i.buttons != Qt::LeftButton || !pressedOnCaption_) return;
    pressedOnCaption_ = false;
    QPointer<SkinnedButton> self(this);
    Hover();
    if (self) emit Clicked();
  };
}

void SkinnedButton::SetCaption(const QString& caption) { captionText_->SetText(caption); }

QString SkinnedButton::Caption() const { return captionText_->Text(); }

bool SkinnedButton::Apply(const InterfaceSkin& skin) {
  textColor_ = skin.buttonTextColor;
  captionText_->SetColor(textColor_);
  if (skin.buttonSheet.isNull()) return false;
  tiles_->SetPicture(skin.buttonSheet);
  face_->SetBounds(0, 0, width(), kFaceHeight);
  DrawLook(Look::Normal);
  face_->show();
  return true;
}

void SkinnedButton::Refresh() {
  face_->SetBounds(0, 0, width(), kFaceHeight);
  DrawLook(Look::Normal);
  captionText_->SetColor(textColor_);
}

void SkinnedButton::DrawLook(Look look) {
  const LookTiles& t = kLooks[static_cast<int>(look)];
  const int W = width();
  face_->Clear();
  DrawTiledBand(*face_, *tiles_, t.tiles, 0, W);
  captionText_->setGeometry(0, t.captionTop, W, kLabelHeight);
  look_ = look;
  laidOut_ = size();
}

void SkinnedButton::Hover() {
  DrawLook(Look::Hover);
  captionText_->SetColor(textColor_);
}

// Only a real change of size redraws: a hidden control gets its first resize event when it is
// shown, after its window has drawn it for that size already.
void SkinnedButton::resizeEvent(QResizeEvent*) {
  if (size() != laidOut_) Refresh();
  focusFrame_->setGeometry(3, 3, width() - 6, kFaceHeight - 6);
}

void SkinnedButton::leaveEvent(QEvent* event) {
  if (look_ != Look::Normal && !pressedOnCaption_) Refresh();
  KitWidget::leaveEvent(event);
}

void SkinnedButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Clicked();
      return;
    default: KitWidget::keyPressEvent(event);
  }
}

void SkinnedButton::focusInEvent(QFocusEvent* event) {
  focusFrame_->setGeometry(3, 3, width() - 6, kFaceHeight - 6);
  focusFrame_->raise();
  focusFrame_->show();
  KitWidget::focusInEvent(event);
}

void SkinnedButton::focusOutEvent(QFocusEvent* event) {
  focusFrame_->hide();
  KitWidget::focusOutEvent(event);
}

}  // namespace tarvel::uikit
