#include "uikit/ctrl_SkinableButton.h"

#include <QPointer>

#include "uikit/KitColor.h"
#include "uikit/KitLabel.h"
#include "uikit/Numbers.h"
#include "uikit/PictureStrip.h"
#include "uikit/SkinFiles.h"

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

const QString kDefaultCaption = QStringLiteral("Caption");
constexpr Color kDefaultForeColor = kWhite;

}  // namespace

ctrl_SkinableButton::ctrl_SkinableButton(QWidget* parent)
    : KitWidget(parent),
      pic_Button(new PictureStrip(this)),
      lbl_Caption(new KitLabel(pic_Button, Qt::AlignHCenter)),
      pic_Buttons(new PictureStrip(this)),
      caption_(kDefaultCaption),
      foreColor_(kDefaultForeColor) {
  setObjectName(QStringLiteral("ctrl_SkinableButton"));
  pic_Button->setObjectName(QStringLiteral("pic_Button"));
  lbl_Caption->setObjectName(QStringLiteral("lbl_Caption"));
  pic_Buttons->setObjectName(QStringLiteral("pic_Buttons"));
  pic_Buttons->hide();
  lbl_Caption->SetText(caption_);
  lbl_Caption->SetColor(ToQColor(foreColor_));
  // Moves over the caption are the caption's own; they never reach the face behind it.
  lbl_Caption->setAttribute(Qt::WA_NoMousePropagation);

  pic_Button->onMotion = [this](const MouseArgs& a) { Hover(a); };
  lbl_Caption->onPress = [this](const MouseArgs& a) {
    if (a.button != 1) return;
    pressedOnCaption_ = true;
    DrawLook(Look::Pressed);
    lbl_Caption->SetColor(ToQColor(foreColor_));
    emit MouseDown(a.button, a.shift, a.x, a.y);
  };
  lbl_Caption->onRelease = [this](const MouseArgs& a) {
    if (a.button != 1 || !pressedOnCaption_) return;
    pressedOnCaption_ = false;
    QPointer<ctrl_SkinableButton> self(this);
    Hover(a);
    if (self) emit Click();
  };
}

void ctrl_SkinableButton::ReadProperties(const QVariantMap& d) {
  caption_ = d.value(QStringLiteral("Caption"), kDefaultCaption).toString();
  lbl_Caption->SetText(caption_);
  foreColor_ = d.value(QStringLiteral("ForeColor"), kDefaultForeColor).toInt();
  lbl_Caption->SetColor(ToQColor(foreColor_));
  enabled_ = d.value(QStringLiteral("Enabled"), true).toBool();
  if (enabled_)
    Refresh();
  else
    lbl_Caption->setEnabled(false);  // for the button's whole life: no press, release or click
}

void ctrl_SkinableButton::WriteProperties(QVariantMap& d) const {
  if (caption_ != kDefaultCaption) d.insert(QStringLiteral("Caption"), caption_);
  if (foreColor_ != kDefaultForeColor) d.insert(QStringLiteral("ForeColor"), foreColor_);
  if (!enabled_) d.insert(QStringLiteral("Enabled"), false);
}

bool ctrl_SkinableButton::LoadSkin() {
  auto sheet = LoadSkinPicture(skinPath_ + QStringLiteral("/img_Buttons.bmp"));
  if (!sheet) return false;
  pic_Buttons->SetPicture(*sheet);
  pic_Button->SetBounds(0, 0, width(), kFaceHeight);
  DrawLook(Look::Normal);
  pic_Button->show();
  return true;
}

void ctrl_SkinableButton::Refresh() {
  pic_Button->SetBounds(0, 0, width(), kFaceHeight);
  DrawLook(Look::Normal);
  lbl_Caption->SetColor(ToQColor(foreColor_));
}

void ctrl_SkinableButton::DrawLook(Look look) {
  const LookTiles& t = kLooks[static_cast<int>(look)];
  const int W = width();
  pic_Button->Cls();
  DrawTiledBand(*pic_Button, *pic_Buttons, t.tiles, 0, W);
  lbl_Caption->setGeometry(0, t.captionTop, W, kLabelHeight);
  look_ = look;
  laidOut_ = size();
}

void ctrl_SkinableButton::Hover(const MouseArgs& a) {
  if (!enabled_) return;
  DrawLook(Look::Hover);
  lbl_Caption->SetColor(ToQColor(foreColor_));
  emit MouseMove(a.button, a.shift, a.x, a.y);
}

// Only a real change of size redraws: a hidden control gets its first resize event when it is
// shown, after its host has drawn it for that size already.
void ctrl_SkinableButton::resizeEvent(QResizeEvent*) {
  if (size() != laidOut_) Refresh();
}

}  // namespace tarvel::uikit
