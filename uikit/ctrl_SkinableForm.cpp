/*
 * Builds a skinned window frame from picture strips and image buttons. The constructor creates and
 * names the child widgets, fills iml_Skin from the built-in default skin and wires the caption
 * buttons. LoadSkin attaches the frame to a host window and watches it through an event filter. It
 * then reloads iml_Skin from skinPath_ and calls Layout(true), which places the caption ends,
 * tiles the centre caption and the borders, and positions the buttons. Refresh and the host's
 * resize events lay the frame out again without reloading, through Layout(false). ReadProperties
 * and WriteProperties move the ten properties to and from a description map.
 */
#include "uikit/ctrl_SkinableForm.h"

#include <QEvent>
#include <QIcon>

#include <algorithm>
#include <cmath>

#include "uikit/FrameDrag.h"
#include "uikit/KitColor.h"
#include "uikit/KitImage.h"
#include "uikit/KitLabel.h"
#include "uikit/Numbers.h"
#include "uikit/PictureStrip.h"
#include "uikit/SkinFiles.h"

namespace tarvel::uikit {

// File names of the picture set, in PictureNumber order; each is appended to a skin folder path,
// which is why each starts with a slash.
const char16_t* const ctrl_SkinableForm::kPictureFiles[kPictureCount] = {
    u"/img_Caption_Left.bmp",    u"/img_Caption_Center.bmp",  u"/img_Caption_Right.bmp",
    u"/img_Button_Close.gif",    u"/img_Button_Restore.gif",  u"/img_Button_Maximize.gif",
    u"/img_Button_Minimize.gif", u"/img_Borders.bmp",
};

namespace {

// Numbers of the picture set, from 0.
enum PictureNumber { kLeftCaption, kCenterCaption, kRightCaption, kClose, kRestore, kMaximize, kMinimize, kBorders };

// Tiles of the border sheet, all on its top row and 10 px high.
constexpr QRect kLeftEdge(0, 0, 10, 10);
constexpr QRect kBottomLeftCorner(10, 0, 10, 10);
constexpr QRect kBottomEdge(20, 0, 9, 10);  // 9 px, not 10
constexpr QRect kRightEdge(30, 0, 10, 10);
// Each tile is Blit at its own size, so the 9 px bottom edge also sets the step between bottom
// tiles.
constexpr QRect kBottomRightCorner(40, 0, 10, 10);

// The icon box in the left caption strip.
constexpr QRect kIconBox(8, 6, 16, 16);

// Defaults of a frame restored from a description.
constexpr int kDefaultCaptionTop = 195;
// Also the default that WriteProperties compares against, so a caption of exactly this text is
// left out of the description.
const QString kDefaultCaption = QStringLiteral("Caption");

// Rounds the absolute value of a tile quotient with RoundHalfEven: 7.3 gives 7, and a negative
// width such as -3.2 counts as 3.
int RoundCount(double quotient) { return static_cast<int>(RoundHalfEven(std::fabs(quotient))); }

// Copies one tile of the border sheet to (dx, dy) in target, at the tile's own width and height.
void Blit(PictureStrip* target, int dx, int dy, const PictureStrip* source, const QRect& tile) {
  target->BitBlt(dx, dy, tile.width(), tile.height(), *source, tile.x(), tile.y());
}

}  // namespace

// The folder of the interface skin named kDefaultSkinName; it is also the SkinPath default used
// when restoring and writing.
QString ctrl_SkinableForm::DefaultSkinPath() { return InterfaceSkinFolder(QString::fromUtf16(kDefaultSkinName)); }

// Members are initialised in declaration order, so pic_LeftCaption and pic_CenterCaption already
// exist when img_Icon and lbl_Caption are parented to them; every child is destroyed with its Qt
// parent.
ctrl_SkinableForm::ctrl_SkinableForm(QWidget* parent)
    : KitWidget(parent),
      pic_LeftCaption(new PictureStrip(this)),
      img_Icon(new KitImage(pic_LeftCaption)),
      pic_CenterCaption(new PictureStrip(this)),
      lbl_Caption(new KitLabel(pic_CenterCaption, Qt::AlignLeft)),
      pic_RightCaption(new PictureStrip(this)),
      img_MinimizeBtn(new KitImage(pic_RightCaption)),
      img_MaximizeBtn(new KitImage(pic_RightCaption)),
      img_RestoreBtn(new KitImage(pic_RightCaption)),
      img_CloseBtn(new KitImage(pic_RightCaption)),
      pic_LeftBorder(new PictureStrip(this)),
      pic_RightBorder(new PictureStrip(this)),
      pic_DownBorder(new PictureStrip(this)),
      pic_Borders(new PictureStrip(this)),
      caption_(kDefaultCaption),
      skinPath_(DefaultSkinPath()),
      drag_(std::make_unique<FrameDrag>(*this)) {
  setObjectName(QStringLiteral("ctrl_SkinableForm"));
  const std::pair<QWidget*, const char*> names[] = {
      {pic_LeftCaption, "pic_LeftCaption"}, {img_Icon, "img_Icon"},
      {pic_CenterCaption, "pic_CenterCaption"}, {lbl_Caption, "lbl_Caption"},
      {pic_RightCaption, "pic_RightCaption"}, {img_MinimizeBtn, "img_MinimizeBtn"},
      {img_MaximizeBtn, "img_MaximizeBtn"}, {img_RestoreBtn, "img_RestoreBtn"},
      {img_CloseBtn, "img_CloseBtn"}, {pic_LeftBorder, "pic_LeftBorder"},
      {pic_RightBorder, "pic_RightBorder"}, {pic_DownBorder, "pic_DownBorder"},
      {pic_Borders, "pic_Borders"},
  };
  // Each child's object name is its member name.
  for (const auto& [w, name] : names) w->setObjectName(QString::fromLatin1(name));

  // The icon is stretched into the fixed 16 x 16 box at (8, 6) inside the left caption strip.
  img_Icon->SetStretch(true);
  img_Icon->setGeometry(kIconBox);
  lbl_Caption->SetText(caption_);
  // pic_Borders only serves as the source sheet for Blit and is never shown.
  pic_Borders->hide();
  // The bottom border lies over the bottom 10 px of the side borders; it has its own corners.
  pic_DownBorder->raise();
  // The caption and border strips stay hidden until LoadSkin shows them.
  for (PictureStrip* s : {pic_LeftCaption, pic_CenterCaption, pic_RightCaption, pic_LeftBorder,
                          pic_RightBorder, pic_DownBorder})
    s->hide();

  // The pictures a new frame shows are the built-in default skin's.
  const QString designSkin = QStringLiteral(":/Skins/") + QString::fromUtf16(kDefaultSkinName);
  // A picture that fails to load here leaves its slot a null QImage; LoadSkin instead stops at the
  // first failure.
  for (int i = 0; i < kPictureCount; ++i) {
    if (auto picture = LoadSkinPicture(designSkin + QString::fromUtf16(kPictureFiles[i])))
      iml_Skin[static_cast<std::size_t>(i)] = *picture;
  }
  pic_LeftCaption->SetPicture(iml_Skin[kLeftCaption]);
  pic_CenterCaption->SetPicture(iml_Skin[kCenterCaption]);
  pic_RightCaption->SetPicture(iml_Skin[kRightCaption]);
  img_CloseBtn->SetPicture(iml_Skin[kClose]);
  img_RestoreBtn->SetPicture(iml_Skin[kRestore]);
  img_MaximizeBtn->SetPicture(iml_Skin[kMaximize]);
  img_MinimizeBtn->SetPicture(iml_Skin[kMinimize]);
  pic_Borders->SetPicture(iml_Skin[kBorders]);
  // The label starts at the centre strip's width; Layout later resizes it to the computed centre
  // width.
  lbl_Caption->setGeometry(0, 0, pic_CenterCaption->width(), kLabelHeight);
  PlaceCaptionButtons();
  // Restore shares the maximise slot and is shown only after OnMaximize.
  img_RestoreBtn->hide();

  // Caption buttons and the icon.
  img_CloseBtn->onClick = [this] {
    // Close and minimise act on the host set by LoadSkin, or on the frame's own top-level window
    // before any host is set.
    if (QWidget* w = host_ ? host_.data() : window()) w->close();
  };
  img_MaximizeBtn->onClick = [this] { OnMaximize(); };
  img_RestoreBtn->onClick = [this] { OnRestore(); };
  img_MinimizeBtn->onClick = [this] {
    if (QWidget* w = host_ ? host_.data() : window()) w->showMinimized();
  };
  for (KitImage* b : {img_CloseBtn, img_RestoreBtn, img_MaximizeBtn, img_MinimizeBtn})
    b->onMotion = [this](const MouseArgs&) { unsetCursor(); };
  img_Icon->onClick = [this] { emit SysIconClick(); };

  // The caption label and the three border strips are the surfaces FrameDrag works through.
  drag_->Attach(lbl_Caption, pic_CenterCaption, pic_LeftBorder, pic_RightBorder, pic_DownBorder);
  // Lowered to the bottom of its siblings so the host's other children stay above the frame.
  lower();
}

ctrl_SkinableForm::~ctrl_SkinableForm() = default;

// ---- Properties -------------------------------------------------------------------------

void ctrl_SkinableForm::ReadProperties(const QVariantMap& d) {
  // Widths are read before MaximizeBtn is applied. With R = 80 and 16 px buttons, minimise moves
  // to 80 - 48 - 5 = 27 when maximise shows, or to 80 - 32 - 5 = 43 directly left of close when it
  // does not.
  const int R = pic_RightCaption->width();
  const int m = img_MinimizeBtn->width();
  const int c = img_CloseBtn->width();
  const int x = img_MaximizeBtn->width();
  maximizeBtn_ = d.value(QStringLiteral("MaximizeBtn"), true).toBool();
  img_MaximizeBtn->setVisible(maximizeBtn_);
  img_MinimizeBtn->move(maximizeBtn_ ? R - m - c - x - kButtonRightGap : R - m - c - kButtonRightGap,
                        img_MinimizeBtn->y());
  // Restore is hidden whatever was shown before, as on a new frame.
  img_RestoreBtn->hide();
  minimizeBtn_ = d.value(QStringLiteral("MinimizeBtn"), true).toBool();
  img_MinimizeBtn->setVisible(minimizeBtn_);
  caption_ = d.value(QStringLiteral("Caption"), kDefaultCaption).toString();
  lbl_Caption->SetText(caption_);
  skinPath_ = d.value(QStringLiteral("SkinPath"), DefaultSkinPath()).toString();
  // A missing colour name gives 0.
  backColor_ = d.value(QStringLiteral("BackColor"), 0).toInt();
  foreColor_ = d.value(QStringLiteral("ForeColor"), 0).toInt();
  lbl_Caption->SetColor(ToQColor(foreColor_));
  // Clamped to the 16-bit range as SetCaptionTop does, then converted from twips to the label's
  // pixel top.
  captionTop_ = std::clamp(d.value(QStringLiteral("CaptionTop"), kDefaultCaptionTop).toInt(), -32768, 32767);
  lbl_Caption->move(lbl_Caption->x(), TwipsToPixels(captionTop_));
  captionColor_ = d.value(QStringLiteral("CaptionColor"), 0).toInt();
  // Applied after ForeColor, so the label ends up in CaptionColor.
  lbl_Caption->SetColor(ToQColor(captionColor_));
  systemIcon_ = d.value(QStringLiteral("SystemIcon"), true).toBool();
  img_Icon->setVisible(systemIcon_);
  // AllowResizing is only stored here; nothing in this method applies it.
  allowResizing_ = d.value(QStringLiteral("AllowResizing"), true).toBool();
}

void ctrl_SkinableForm::WriteProperties(QVariantMap& d) const {
  // Each value equal to its default is left out; the defaults are the same ones ReadProperties
  // uses for a missing name.
  auto put = [&d](const char* name, const QVariant& value, const QVariant& def) {
    if (value != def) d.insert(QString::fromLatin1(name), value);
  };
  put("MaximizeBtn", maximizeBtn_, true);
  put("MinimizeBtn", minimizeBtn_, true);
  put("Caption", caption_, kDefaultCaption);
  put("SkinPath", skinPath_, DefaultSkinPath());
  put("BackColor", backColor_, 0);
  put("ForeColor", foreColor_, 0);
  put("CaptionTop", captionTop_, kDefaultCaptionTop);
  put("CaptionColor", captionColor_, 0);
  put("SystemIcon", systemIcon_, true);
  put("AllowResizing", allowResizing_, true);
}

// ---- Loading, layout and drawing ----------------------------------------------------------

bool ctrl_SkinableForm::LoadSkin(QWidget* m_Form) {
  // Without a window nothing changes and the call fails.
  if (m_Form == nullptr) return false;
  // Switching hosts moves the event filter, so only the current host's resizes reach eventFilter,
  // and loading again for the same host installs no second filter.
  if (host_ != m_Form) {
    if (host_) host_->removeEventFilter(this);
    host_ = m_Form;
    host_->installEventFilter(this);
  }
  // The frame replaces the system's border and caption.
  if (host_->isWindow() && !host_->windowFlags().testFlag(Qt::FramelessWindowHint)) {
    const bool visible = host_->isVisible();
    host_->setWindowFlag(Qt::FramelessWindowHint, true);
    if (visible) host_->show();
  }
  // The frame takes the host's size before Layout reads width() and height().
  resize(host_->size());
  ApplyHostColors();
  host_->setWindowTitle(caption_);
  img_Icon->SetPicture(host_->windowIcon().pixmap(kIconBox.size()).toImage());
  for (PictureStrip* s : {pic_LeftCaption, pic_CenterCaption, pic_RightCaption, pic_LeftBorder,
                          pic_RightBorder, pic_DownBorder})
    s->show();
  // Pictures load after the strips are shown. A failure returns with the earlier slots already
  // replaced, the later ones keeping their old pictures, and Layout not called.
  for (int i = 0; i < kPictureCount; ++i) {
    auto picture = LoadSkinPicture(skinPath_ + QString::fromUtf16(kPictureFiles[i]));
    if (!picture) return false;
    iml_Skin[static_cast<std::size_t>(i)] = *picture;
  }
  // load = true makes Layout copy the new pictures into the strips and buttons.
  Layout(true);
  return true;
}

void ctrl_SkinableForm::Refresh() {
  // Before the first LoadSkin there is no host, so nothing is laid out.
  if (!host_) return;
  resize(host_->size());
  ApplyHostColors();
  Layout(false);
}

void ctrl_SkinableForm::ApplyHostColors() { SetBackground(host_, backColor_); }

// With load true, each strip is redrawn from iml_Skin before it is placed; with load false, the
// drawn pictures stay and are only moved, widened and re-tiled.
void ctrl_SkinableForm::Layout(bool load) {
  const int W = width();
  const int H = height();

  // Caption ends.
  if (load) {
    pic_LeftCaption->Cls();
    pic_LeftCaption->SetPicture(iml_Skin[kLeftCaption]);
  }
  pic_LeftCaption->move(pic_LeftCaption->x(), 0);
  pic_LeftCaption->show();
  if (load) {
    pic_RightCaption->Cls();
    pic_RightCaption->SetPicture(iml_Skin[kRightCaption]);
  }
  // The right caption end sits flush with the frame's right edge.
  pic_RightCaption->move(W - pic_RightCaption->width(), pic_RightCaption->y());
  pic_RightCaption->show();

  // Caption middle: the strip repeats its first 50 columns by copying onto itself.
  const int L = pic_LeftCaption->width();
  const int R = pic_RightCaption->width();
  if (load) pic_CenterCaption->SetPicture(iml_Skin[kCenterCaption]);
  pic_CenterCaption->move(L, pic_CenterCaption->y());
  pic_CenterCaption->show();
  // For W = 400, L = 100 and R = 80, the centre is 220 wide.
  const int centerWidth = W - L - R;
  pic_CenterCaption->SetWidth(centerWidth);
  // 220 / 50 = 4.4 gives 4 copies of the strip's first 100 columns, at x = 50, 100, 150 and 200,
  // which reach x = 300 and so cover the whole width.
  const int tiles = RoundCount(static_cast<double>(centerWidth) / kCenterTile);
  for (int i = 1; i <= tiles; ++i)
    pic_CenterCaption->BitBlt(kCenterTile * i, 0, 2 * kCenterTile, kCaptionRows, *pic_CenterCaption, 0, 0);
  // A window narrower than L + R gives a negative centre width; the label is kept at 0 wide.
  lbl_Caption->resize(std::max(0, centerWidth), lbl_Caption->height());

  // Caption buttons.
  if (load) {
    img_CloseBtn->SetPicture(iml_Skin[kClose]);
    img_RestoreBtn->SetPicture(iml_Skin[kRestore]);
    img_MaximizeBtn->SetPicture(iml_Skin[kMaximize]);
    img_MinimizeBtn->SetPicture(iml_Skin[kMinimize]);
  }
  // Buttons are placed again on every layout, since new pictures can change their widths.
  PlaceCaptionButtons();

  // Borders.
  if (load) pic_Borders->SetPicture(iml_Skin[kBorders]);
  // The left border starts below the left caption end and runs to the bottom, where the bottom
  // border covers its last 10 px.
  const int leftTop = pic_LeftCaption->height();
  if (load) pic_LeftBorder->Cls();
  pic_LeftBorder->SetBounds(0, leftTop, kBorder, H - leftTop);
  if (load) pic_RightBorder->Cls();
  pic_RightBorder->show();
  const int rightTop = pic_RightCaption->height();
  pic_RightBorder->SetBounds(W - kBorder, rightTop, kBorder, H - rightTop);
  // Both side borders take their count from the left caption's height.
  const int sideTiles = RoundCount(static_cast<double>(H - leftTop) / kBorder);
  for (int i = 0; i < sideTiles; ++i) {
    Blit(pic_LeftBorder, 0, kBorder * i, pic_Borders, kLeftEdge);
    Blit(pic_RightBorder, 0, kBorder * i, pic_Borders, kRightEdge);
  }
  pic_LeftBorder->show();
  pic_RightBorder->show();

  if (load) pic_DownBorder->Cls();
  pic_DownBorder->SetBounds(0, H - kBorder, W, kBorder);
  // For W = 400, 400 / 9 = 44.4 gives 44, and the loop's <= draws 45 tiles up to x = 405. The
  // corners are drawn afterwards, over the ends.
  const int bottomTiles = RoundCount(static_cast<double>(W) / kBottomEdge.width());
  for (int i = 0; i <= bottomTiles; ++i) Blit(pic_DownBorder, kBottomEdge.width() * i, 0, pic_Borders, kBottomEdge);
  Blit(pic_DownBorder, 0, 0, pic_Borders, kBottomLeftCorner);
  Blit(pic_DownBorder, W - kBorder, 0, pic_Borders, kBottomRightCorner);
  pic_DownBorder->show();

  // Caption text.
  lbl_Caption->move(lbl_Caption->x(), TwipsToPixels(captionTop_));
  lbl_Caption->SetColor(ToQColor(captionColor_));
}

void ctrl_SkinableForm::PlaceCaptionButtons() {
  // Buttons stand edge to edge from the right; restore and maximise share one slot, and the
  // minimise button always leaves room for it.
  const int R = pic_RightCaption->width();
  const int c = img_CloseBtn->width();
  const int r = img_RestoreBtn->width();
  const int x = img_MaximizeBtn->width();
  const int m = img_MinimizeBtn->width();
  img_CloseBtn->move(R - c - kButtonRightGap, kButtonTop);
  img_RestoreBtn->move(R - r - c - kButtonRightGap, kButtonTop);
  img_MaximizeBtn->move(R - x - c - kButtonRightGap, kButtonTop);
  img_MinimizeBtn->move(R - m - x - c - kButtonRightGap, kButtonTop);
}

QSize ctrl_SkinableForm::MinimumWindowSize() const {
  // For caption ends 100 and 80 wide and a tallest strip of 30, the result is 180 x 40; the width
  // is never below 20.
  const int captionHeight = std::max({pic_LeftCaption->height(), pic_CenterCaption->height(),
                                      pic_RightCaption->height()});
  return QSize(std::max(2 * kBorder, pic_LeftCaption->width() + pic_RightCaption->width()),
               captionHeight + kBorder);
}

// ---- Caption buttons ----------------------------------------------------------------------

void ctrl_SkinableForm::OnMaximize() {
  QWidget* w = host_ ? host_.data() : window();
  // The host's new size is laid out by Refresh right after the buttons swap.
  w->showMaximized();
  img_MaximizeBtn->hide();
  img_RestoreBtn->show();
  Refresh();
}

void ctrl_SkinableForm::OnRestore() {
  QWidget* w = host_ ? host_.data() : window();
  // Restoring reloads the whole skin through LoadSkin with the same host, so no second event
  // filter is installed.
  w->showNormal();
  img_MaximizeBtn->show();
  img_RestoreBtn->hide();
  // A skin folder that lost its images leaves the frame as it was.
  (void)LoadSkin(w);
}

// ---- The frame's own surface ---------------------------------------------------------------

void ctrl_SkinableForm::press(const MouseArgs& a) { emit MouseDown(a.button, a.shift, a.x, a.y); }
// Mouse events on the frame's own surface are re-emitted as signals with the same arguments.
void ctrl_SkinableForm::motion(const MouseArgs& a) { emit MouseMove(a.button, a.shift, a.x, a.y); }
void ctrl_SkinableForm::release(const MouseArgs& a) { emit MouseUp(a.button, a.shift, a.x, a.y); }
void ctrl_SkinableForm::click() { emit Click(); }

bool ctrl_SkinableForm::eventFilter(QObject* watched, QEvent* event) {
  // The window system may change the host's size on its own (maximising, restoring); the
  // frame follows so that it always covers the window.
  if (watched == host_ && event->type() == QEvent::Resize && host_->size() != size()) Refresh();
  // The event is never consumed here; it always passes on to KitWidget's filter.
  return KitWidget::eventFilter(watched, event);
}

// ---- Notification-area icon ------------------------------------------------------------------

void ctrl_SkinableForm::AddSystemTrayIcon(QWidget* m_Form, const QString& m_Tooltip) {
  if (m_Form == nullptr) return;
  // The tip holds 64 bytes with its terminating zero; cut at a whole character.
  QByteArray tip = m_Tooltip.toUtf8();
  // For a 70-byte tip, cut starts at 63 and moves back while that byte is a UTF-8 continuation
  // byte (10xxxxxx), so at most 63 bytes of whole characters remain.
  if (tip.size() > 63) {
    qsizetype cut = 63;
    while (cut > 0 && (static_cast<unsigned char>(tip[cut]) & 0xC0) == 0x80) --cut;
    tip.truncate(cut);
  }
  // Each call adds another icon owned by the frame; trayIcon_ tracks only the latest one.
  auto* icon = new QSystemTrayIcon(m_Form->windowIcon(), this);
  icon->setToolTip(QString::fromUtf8(tip));
  connect(icon, &QSystemTrayIcon::activated, this, &ctrl_SkinableForm::SysTrayActivated);
  icon->show();
  trayIcon_ = icon;
}

void ctrl_SkinableForm::RemoveSystemTrayIcon(QWidget*) {
  // After the delete the QPointer reads null, so a second call returns early.
  if (!trayIcon_) return;
  trayIcon_->hide();
  delete trayIcon_.data();
}

}  // namespace tarvel::uikit
