#include "uikit/SkinnedFrame.h"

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

namespace tarvel::uikit {

namespace {

// Tiles of the border sheet, all on its top row and 10 px high.
constexpr QRect kLeftEdge(0, 0, 10, 10);
constexpr QRect kBottomLeftCorner(10, 0, 10, 10);
constexpr QRect kBottomEdge(20, 0, 9, 10);  // 9 px, not 10
constexpr QRect kRightEdge(30, 0, 10, 10);
constexpr QRect kBottomRightCorner(40, 0, 10, 10);

// The icon box in the left caption strip.
constexpr QRect kIconBox(8, 6, 16, 16);

int RoundCount(double quotient) { return static_cast<int>(RoundHalfEven(std::fabs(quotient))); }

void Blit(PictureStrip* target, int dx, int dy, const PictureStrip* source, const QRect& tile) {
  target->CopyArea(dx, dy, tile.width(), tile.height(), *source, tile.x(), tile.y());
}

}  // namespace

SkinnedFrame::SkinnedFrame(QWidget* window)
    : KitWidget(window),
      leftCaption_(new PictureStrip(this)),
      icon_(new KitImage(leftCaption_)),
      centerCaption_(new PictureStrip(this)),
      captionText_(new KitLabel(centerCaption_, Qt::AlignLeft)),
      rightCaption_(new PictureStrip(this)),
      minimizeButton_(new KitImage(rightCaption_)),
      maximizeButton_(new KitImage(rightCaption_)),
      restoreButton_(new KitImage(rightCaption_)),
      closeButton_(new KitImage(rightCaption_)),
      leftBorder_(new PictureStrip(this)),
      rightBorder_(new PictureStrip(this)),
      bottomBorder_(new PictureStrip(this)),
      borderTiles_(new PictureStrip(this)),
      images_(InterfaceSkin::BuiltIn().frame),
      drag_(std::make_unique<FrameDrag>(*this)) {
  setObjectName(QStringLiteral("skinnedFrame"));
  const std::pair<QWidget*, const char*> names[] = {
      {leftCaption_, "leftCaption"},       {icon_, "icon"},
      {centerCaption_, "centerCaption"},   {captionText_, "captionText"},
      {rightCaption_, "rightCaption"},     {minimizeButton_, "minimizeButton"},
      {maximizeButton_, "maximizeButton"}, {restoreButton_, "restoreButton"},
      {closeButton_, "closeButton"},       {leftBorder_, "leftBorder"},
      {rightBorder_, "rightBorder"},       {bottomBorder_, "bottomBorder"},
      {borderTiles_, "borderTiles"},
  };
  for (const auto& [w, name] : names) w->setObjectName(QString::fromLatin1(name));

  icon_->SetStretch(true);
  icon_->setGeometry(kIconBox);
  borderTiles_->hide();
  // The bottom border lies over the bottom 10 px of the side borders; it has its own corners.
  bottomBorder_->raise();
  for (PictureStrip* s : {leftCaption_, centerCaption_, rightCaption_, leftBorder_, rightBorder_, bottomBorder_})
    s->hide();

  // Until a skin is applied the frame holds the built-in default skin's pictures.
  leftCaption_->SetPicture(images_.leftCaption);
  centerCaption_->SetPicture(images_.centerCaption);
  rightCaption_->SetPicture(images_.rightCaption);
  closeButton_->SetPicture(images_.closeButton);
  restoreButton_->SetPicture(images_.restoreButton);
  maximizeButton_->SetPicture(images_.maximizeButton);
  minimizeButton_->SetPicture(images_.minimizeButton);
  borderTiles_->SetPicture(images_.borders);
  captionText_->setGeometry(0, 0, centerCaption_->width(), kLabelHeight);
  SetCaption(QStringLiteral("Caption"));
  PlaceCaptionButtons();
  restoreButton_->hide();

  closeButton_->onClick = [this] { this->window()->close(); };
  maximizeButton_->onClick = [this] { Maximize(); };
  restoreButton_->onClick = [this] { Restore(); };
  minimizeButton_->onClick = [this] { this->window()->showMinimized(); };
  for (KitImage* b : {closeButton_, restoreButton_, maximizeButton_, minimizeButton_}) {
    b->onMotion = [this](const MouseInput&) { unsetCursor(); };
    b->SetFeedback(true);  // lighter under the pointer, darker while pressed
  }
  icon_->onClick = [this] { emit IconClicked(); };

  drag_->Attach(captionText_, centerCaption_, leftBorder_, rightBorder_, bottomBorder_);
  lower();
}

SkinnedFrame::~SkinnedFrame() = default;

// ---- Options ----------------------------------------------------------------------------

void SkinnedFrame::SetCaption(const QString& caption) {
  caption_ = caption;
  captionText_->SetText(caption);
}

void SkinnedFrame::SetMaximizeButton(bool shown) {
  hasMaximizeButton_ = shown;
  maximizeButton_->setVisible(shown);
  restoreButton_->hide();
  // Without a maximise button the minimise button stands beside the close button, until the
  // next layout, which always leaves the maximise slot free.
  const int R = rightCaption_->width();
  const int gap = shown ? maximizeButton_->width() : 0;
  minimizeButton_->move(R - minimizeButton_->width() - closeButton_->width() - gap - kButtonRightGap,
                        minimizeButton_->y());
}

void SkinnedFrame::SetMinimizeButton(bool shown) { minimizeButton_->setVisible(shown); }

void SkinnedFrame::SetSystemIcon(bool shown) { icon_->setVisible(shown); }

// ---- Applying, layout and drawing ---------------------------------------------------------

bool SkinnedFrame::Apply(const InterfaceSkin& skin) {
  QWidget* window = this->window();
  if (host_ != window) {
    if (host_) host_->removeEventFilter(this);
    host_ = window;
    host_->installEventFilter(this);
  }
  // The frame replaces the system's border and caption.
  if (host_->isWindow() && !host_->windowFlags().testFlag(Qt::FramelessWindowHint)) {
    const bool visible = host_->isVisible();
    host_->setWindowFlag(Qt::FramelessWindowHint, true);
    if (visible) host_->show();
  }
  windowColor_ = skin.windowColor;
  captionColor_ = skin.captionColor;
  captionTop_ = skin.captionTop;
  resize(host_->size());
  SetBackground(host_, windowColor_);
  host_->setWindowTitle(caption_);
  icon_->SetPicture(host_->windowIcon().pixmap(kIconBox.size()).toImage());
  for (PictureStrip* s : {leftCaption_, centerCaption_, rightCaption_, leftBorder_, rightBorder_, bottomBorder_})
    s->show();
  if (!skin.frame.Complete()) return false;
  images_ = skin.frame;
  LayOut(true);
  return true;
}

void SkinnedFrame::Refresh() {
  if (!host_) return;
  resize(host_->size());
  SetBackground(host_, windowColor_);
  LayOut(false);
}

void SkinnedFrame::LayOut(bool load) {
  const int W = width();
  const int H = height();

  // Caption ends.
  if (load) {
    leftCaption_->Clear();
    leftCaption_->SetPicture(images_.leftCaption);
  }
  leftCaption_->move(leftCaption_->x(), 0);
  leftCaption_->show();
  if (load) {
    rightCaption_->Clear();
    rightCaption_->SetPicture(images_.rightCaption);
  }
  rightCaption_->move(W - rightCaption_->width(), rightCaption_->y());
  rightCaption_->show();

  // Caption middle: the strip repeats its first 50 columns by copying onto itself.
  const int L = leftCaption_->width();
  const int R = rightCaption_->width();
  if (load) centerCaption_->SetPicture(images_.centerCaption);
  centerCaption_->move(L, centerCaption_->y());
  centerCaption_->show();
  const int centerWidth = W - L - R;
  centerCaption_->SetWidth(centerWidth);
  const int tiles = RoundCount(static_cast<double>(centerWidth) / kCenterTile);
  for (int i = 1; i <= tiles; ++i)
    centerCaption_->CopyArea(kCenterTile * i, 0, 2 * kCenterTile, kCaptionRows, *centerCaption_, 0, 0);
  captionText_->resize(std::max(0, centerWidth), captionText_->height());

  // Caption buttons.
  if (load) {
    closeButton_->SetPicture(images_.closeButton);
    restoreButton_->SetPicture(images_.restoreButton);
    maximizeButton_->SetPicture(images_.maximizeButton);
    minimizeButton_->SetPicture(images_.minimizeButton);
  }
  PlaceCaptionButtons();

  // Borders.
  if (load) borderTiles_->SetPicture(images_.borders);
  const int leftTop = leftCaption_->height();
  if (load) leftBorder_->Clear();
  leftBorder_->SetBounds(0, leftTop, kBorder, H - leftTop);
  if (load) rightBorder_->Clear();
  const int rightTop = rightCaption_->height();
  rightBorder_->SetBounds(W - kBorder, rightTop, kBorder, H - rightTop);
  // Both side borders take their count from the left caption's height.
  const int sideTiles = RoundCount(static_cast<double>(H - leftTop) / kBorder);
  for (int i = 0; i < sideTiles; ++i) {
    Blit(leftBorder_, 0, kBorder * i, borderTiles_, kLeftEdge);
    Blit(rightBorder_, 0, kBorder * i, borderTiles_, kRightEdge);
  }
  leftBorder_->show();
  rightBorder_->show();

  if (load) bottomBorder_->Clear();
  bottomBorder_->SetBounds(0, H - kBorder, W, kBorder);
  const int bottomTiles = RoundCount(static_cast<double>(W) / kBottomEdge.width());
  for (int i = 0; i <= bottomTiles; ++i) Blit(bottomBorder_, kBottomEdge.width() * i, 0, borderTiles_, kBottomEdge);
  Blit(bottomBorder_, 0, 0, borderTiles_, kBottomLeftCorner);
  Blit(bottomBorder_, W - kBorder, 0, borderTiles_, kBottomRightCorner);
  bottomBorder_->show();

  // Caption text.
  captionText_->move(captionText_->x(), captionTop_);
  captionText_->SetColor(captionColor_);
}

void SkinnedFrame::PlaceCaptionButtons() {
  // Buttons stand edge to edge from the right; restore and maximise share one slot, and the
  // minimise button always leaves room for it.
  const int R = rightCaption_->width();
  const int c = closeButton_->width();
  const int r = restoreButton_->width();
  const int x = maximizeButton_->width();
  const int m = minimizeButton_->width();
  closeButton_->move(R - c - kButtonRightGap, kButtonTop);
  restoreButton_->move(R - r - c - kButtonRightGap, kButtonTop);
  maximizeButton_->move(R - x - c - kButtonRightGap, kButtonTop);
  minimizeButton_->move(R - m - x - c - kButtonRightGap, kButtonTop);
}

QSize SkinnedFrame::MinimumWindowSize() const {
  const int captionHeight = std::max({leftCaption_->height(), centerCaption_->height(), rightCaption_->height()});
  const QSize frameMinimum(std::max(2 * kBorder, leftCaption_->width() + rightCaption_->width()),
                           captionHeight + kBorder);
  // A window that sets its own minimum (so that every control stays reachable) keeps it.
  return host_ ? frameMinimum.expandedTo(host_->minimumSize()) : frameMinimum;
}

// ---- Caption buttons ----------------------------------------------------------------------

void SkinnedFrame::Maximize() {
  window()->showMaximized();
  maximizeButton_->hide();
  restoreButton_->show();
  Refresh();
}

void SkinnedFrame::Restore() {
  window()->showNormal();
  maximizeButton_->show();
  restoreButton_->hide();
  // The whole frame is drawn afresh from its pictures for the normal size.
  if (!host_) return;
  resize(host_->size());
  SetBackground(host_, windowColor_);
  LayOut(true);
}

// ---- The frame's own surface ---------------------------------------------------------------

void SkinnedFrame::Motion(const MouseInput& input) {
  emit SurfaceMouseMoved(input.pos.toPoint(), input.buttons, input.modifiers);
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
  // The window system may change the window's size on its own (maximising, restoring); the
  // frame follows so that it always covers the window.
  if (watched == host_ && event->type() == QEvent::Resize && host_->size() != size()) Refresh();
  return KitWidget::eventFilter(watched, event);
}

// ---- Notification-area icon ------------------------------------------------------------------

void SkinnedFrame::ShowTrayIcon(const QString& tooltip) {
  // The tip holds 64 bytes with its terminating zero; cut at a whole character.
  QByteArray tip = tooltip.toUtf8();
  if (tip.size() > 63) {
    qsizetype cut = 63;
    while (cut > 0 && (static_cast<unsigned char>(tip[cut]) & 0xC0) == 0x80) --cut;
    tip.truncate(cut);
  }
  auto* icon = new QSystemTrayIcon(window()->windowIcon(), this);
  icon->setObjectName(QStringLiteral("trayIcon"));
  icon->setToolTip(QString::fromUtf8(tip));
  connect(icon, &QSystemTrayIcon::activated, this, &SkinnedFrame::TrayIconActivated);
  icon->show();
  trayIcon_ = icon;
}

void SkinnedFrame::HideTrayIcon() {
  if (!trayIcon_) return;
  trayIcon_->hide();
  delete trayIcon_.data();
}

}  // namespace tarvel::uikit
