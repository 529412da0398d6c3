#include "uikit/SkinnedPanel.h"

#include <cmath>

#include "uikit/InterfaceSkin.h"
#include "uikit/KitColor.h"
#include "uikit/Numbers.h"
#include "uikit/PictureStrip.h"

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

// Apply(): 20 px wide tiles; the right corners start at 53, the right edge at 63.
const PanelReading kFirstDrawing{
    {QRect(0, 0, 20, kRows), QRect(20, 0, 20, kRows), QRect(53, 0, 20, kRows)},
    {QRect(0, 65, 20, kRows), QRect(20, 65, 20, kRows), QRect(53, 65, 20, kRows)},
    QRect(0, 10, 20, kRows),
    QRect(63, 10, 20, kRows),
};
// Refresh(): 10 px wide tiles; the right corners and edge start at 63.
const PanelReading kRefresh{
    {QRect(0, 0, 10, kRows), QRect(10, 0, 10, kRows), QRect(63, 0, 10, kRows)},
    {QRect(0, 65, 10, kRows), QRect(10, 65, 10, kRows), QRect(63, 65, 10, kRows)},
    QRect(0, 10, 10, kRows),
    QRect(63, 10, 10, kRows),
};

}  // namespace

SkinnedPanel::SkinnedPanel(QWidget* parent)
    : KitWidget(parent),
      topBorder_(new PictureStrip(this)),
      leftBorder_(new PictureStrip(this)),
      rightBorder_(new PictureStrip(this)),
      bottomBorder_(new PictureStrip(this)),
      tiles_(new PictureStrip(this)) {
  setObjectName(QStringLiteral("skinnedPanel"));
  topBorder_->setObjectName(QStringLiteral("topBorder"));
  leftBorder_->setObjectName(QStringLiteral("leftBorder"));
  rightBorder_->setObjectName(QStringLiteral("rightBorder"));
  bottomBorder_->setObjectName(QStringLiteral("bottomBorder"));
  tiles_->setObjectName(QStringLiteral("tiles"));
  tiles_->hide();
  SetBackground(this, backColor_);
}

void SkinnedPanel::SetBackColor(const QColor& color) {
  backColor_ = color;
  SetBackground(this, color);
}

bool SkinnedPanel::Apply(const InterfaceSkin& skin) {
  if (skin.panelSheet.isNull()) return false;
  tiles_->SetPicture(skin.panelSheet);
  LayOut(kFirstDrawing, true);
  return true;
}

void SkinnedPanel::Refresh() { LayOut(kRefresh, false); }

void SkinnedPanel::LayOut(const PanelReading& t, bool firstDrawing) {
  const int W = width();
  const int H = height();
  laidOut_ = size();
  topBorder_->SetBounds(0, 0, W, kBorder);
  if (firstDrawing) topBorder_->Clear();
  DrawTiledBand(*topBorder_, *tiles_, t.top, 0, W);
  if (firstDrawing) topBorder_->show();

  // Side strips; a panel lower than 20 px gets empty ones.
  if (firstDrawing) leftBorder_->Clear();
  leftBorder_->SetBounds(0, kBorder, kBorder, H - 2 * kBorder);
  if (firstDrawing) rightBorder_->Clear();
  rightBorder_->SetBounds(W - kBorder, kBorder, kBorder, H - 2 * kBorder);
  const int n = static_cast<int>(RoundHalfEven(std::fabs(static_cast<double>(H) / kBorder)));
  for (int i = 0; i <= n; ++i) {
    leftBorder_->CopyArea(0, kBorder * i, t.leftEdge.width(), kRows, *tiles_, t.leftEdge.x(), t.leftEdge.y());
    rightBorder_->CopyArea(0, kBorder * i, t.rightEdge.width(), kRows, *tiles_, t.rightEdge.x(), t.rightEdge.y());
  }
  if (firstDrawing) {
    leftBorder_->show();
    rightBorder_->show();
  }

  if (firstDrawing) bottomBorder_->Clear();
  bottomBorder_->SetBounds(0, H - kBorder, W, kBorder);
  DrawTiledBand(*bottomBorder_, *tiles_, t.bottom, 0, W);
  if (firstDrawing) bottomBorder_->show();
}

// Only a real change of size redraws: a hidden control gets its first resize event when it is
// shown, after its host has drawn it for that size already.
void SkinnedPanel::resizeEvent(QResizeEvent*) {
  if (size() != laidOut_) Refresh();
}

}  // namespace tarvel::uikit
