#include "uikit/ctrl_Panel.h"

#include <cmath>

#include "uikit/KitColor.h"
#include "uikit/Numbers.h"
#include "uikit/PictureStrip.h"
#include "uikit/SkinFiles.h"

namespace tarvel::uikit {

// One reading of the sheet: where each tile is cut; all tiles are 10 px high.
struct PanelReading {
  StripTiles top;
  StripTiles bottom;
  QRect leftEdge;
  QRect rightEdge;
};

namespace {

constexpr int kRows = 10;

// DrawPanel: 20 px wide tiles; the right corners start at 53, the right edge at 63.
const PanelReading kDrawPanel{
    {QRect(0, 0, 20, kRows), QRect(20, 0, 20, kRows), QRect(53, 0, 20, kRows)},
    {QRect(0, 65, 20, kRows), QRect(20, 65, 20, kRows), QRect(53, 65, 20, kRows)},
    QRect(0, 10, 20, kRows),
    QRect(63, 10, 20, kRows),
};
// Refresh: 10 px wide tiles; the right corners and edge start at 63.
const PanelReading kRefresh{
    {QRect(0, 0, 10, kRows), QRect(10, 0, 10, kRows), QRect(63, 0, 10, kRows)},
    {QRect(0, 65, 10, kRows), QRect(10, 65, 10, kRows), QRect(63, 65, 10, kRows)},
    QRect(0, 10, 10, kRows),
    QRect(63, 10, 10, kRows),
};

}  // namespace

ctrl_Panel::ctrl_Panel(QWidget* parent)
    : KitWidget(parent),
      pic_UpBorder(new PictureStrip(this)),
      pic_LeftBorder(new PictureStrip(this)),
      pic_RightBorder(new PictureStrip(this)),
      pic_DownBorder(new PictureStrip(this)),
      pic_Source(new PictureStrip(this)) {
  setObjectName(QStringLiteral("ctrl_Panel"));
  pic_UpBorder->setObjectName(QStringLiteral("pic_UpBorder"));
  pic_LeftBorder->setObjectName(QStringLiteral("pic_LeftBorder"));
  pic_RightBorder->setObjectName(QStringLiteral("pic_RightBorder"));
  pic_DownBorder->setObjectName(QStringLiteral("pic_DownBorder"));
  pic_Source->setObjectName(QStringLiteral("pic_Source"));
  pic_Source->hide();
  SetBackground(this, backColor_);
}

void ctrl_Panel::ReadProperties(const QVariantMap& d) {
  backColor_ = d.value(QStringLiteral("BackColor"), 0).toInt();
  SetBackground(this, backColor_);
}

void ctrl_Panel::WriteProperties(QVariantMap& d) const {
  if (backColor_ != 0) d.insert(QStringLiteral("BackColor"), backColor_);
}

bool ctrl_Panel::DrawPanel() {
  auto sheet = LoadSkinPicture(skinPath_ + QStringLiteral("/img_Panel.bmp"));
  if (!sheet) return false;
  pic_Source->SetPicture(*sheet);
  Layout(kDrawPanel, true);
  return true;
}

void ctrl_Panel::Refresh() { Layout(kRefresh, false); }

void ctrl_Panel::Layout(const PanelReading& t, bool drawPanel) {
  const int W = width();
  const int H = height();
  laidOut_ = size();
  pic_UpBorder->SetBounds(0, 0, W, kBorder);
  if (drawPanel) pic_UpBorder->Cls();
  DrawTiledBand(*pic_UpBorder, *pic_Source, t.top, 0, W);
  if (drawPanel) pic_UpBorder->show();

  // Side strips; a panel lower than 20 px gets empty ones.
  if (drawPanel) pic_LeftBorder->Cls();
  pic_LeftBorder->SetBounds(0, kBorder, kBorder, H - 2 * kBorder);
  if (drawPanel) pic_RightBorder->Cls();
  pic_RightBorder->SetBounds(W - kBorder, kBorder, kBorder, H - 2 * kBorder);
  const int n = static_cast<int>(RoundHalfEven(std::fabs(static_cast<double>(H) / kBorder)));
  for (int i = 0; i <= n; ++i) {
    pic_LeftBorder->BitBlt(0, kBorder * i, t.leftEdge.width(), kRows, *pic_Source, t.leftEdge.x(), t.leftEdge.y());
    pic_RightBorder->BitBlt(0, kBorder * i, t.rightEdge.width(), kRows, *pic_Source, t.rightEdge.x(), t.rightEdge.y());
  }
  if (drawPanel) {
    pic_LeftBorder->show();
    pic_RightBorder->show();
  }

  if (drawPanel) pic_DownBorder->Cls();
  pic_DownBorder->SetBounds(0, H - kBorder, W, kBorder);
  DrawTiledBand(*pic_DownBorder, *pic_Source, t.bottom, 0, W);
  if (drawPanel) pic_DownBorder->show();
}

// Only a real change of size redraws: a hidden control gets its first resize event when it is
// shown, after its host has drawn it for that size already.
void ctrl_Panel::resizeEvent(QResizeEvent*) {
  if (size() != laidOut_) Refresh();
}

}  // namespace tarvel::uikit
