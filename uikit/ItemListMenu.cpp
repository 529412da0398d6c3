#include "uikit/ItemListMenu.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Rounding.h"
#include "uikit/InterfaceSkin.h"

namespace tarvel::uikit {

namespace {

constexpr int kRows = ItemListMenu::kBandHeight;

// Band tops in the skin image.
constexpr int kBandTop = 0;
constexpr int kBandItems = 24;
constexpr int kBandHover = 48;
constexpr int kBandPressed = 72;
constexpr int kBandBottom = 96;

// Pieces of a band: left (0, 20 wide), middle tile (23 or 20, 20 wide), right (44, 23 wide).
constexpr int kLeftWidth = 20;
constexpr int kTileWidth = 20;
constexpr int kTileXFirstDrawing = 23;
constexpr int kTileXRefresh = 20;
constexpr int kRightX = 44;
constexpr int kRightWidth = 23;

const QColor kItemAreaBack(128, 128, 128);
const QColor kSurfaceBack(240, 240, 240);

// A plain pixel copy of (sx, sy, w, h) of source to (dx, dy) of dest. Pixels whose source lies
// outside the source image stay as they are; an empty source copies nothing.
void Blit(QImage& dest, int dx, int dy, const QImage& source, int sx, int sy, int w, int h) {
  if (source.isNull() || dest.isNull()) return;
  const QRect src = QRect(sx, sy, w, h) & source.rect();
  if (src.isEmpty()) return;
  QPainter p(&dest);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(dx + src.x() - sx, dy + src.y() - sy), source, src);
}

// One band across a surface of width w at row y: the left piece, round-half-even(w / 20)
// middle tiles at 20, 40, ..., then the right piece at w - 23, drawn last.
void DrawStrip(QImage& dest, int y, const QImage& source, int bandY, int w, int tileX) {
  Blit(dest, 0, y, source, 0, bandY, kLeftWidth, kRows);
  const int tiles = static_cast<int>(RoundHalfEven(static_cast<double>(w) / kTileWidth));
  for (int i = 1; i <= tiles; ++i) Blit(dest, kTileWidth * i, y, source, tileX, bandY, kTileWidth, kRows);
  Blit(dest, w - kRightWidth, y, source, kRightX, bandY, kRightWidth, kRows);
}

// A surface takes a new size and keeps what was drawn on it; new area shows its background.
void TakeSize(QImage& surface, int w, int h, const QColor& back) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (!surface.isNull() && surface.width() == w && surface.height() == h) return;
  QImage resized(w, h, QImage::Format_RGB32);
  resized.fill(back);
  if (!surface.isNull() && w > 0 && h > 0) {
    QPainter p(&resized);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, surface);
  }
  surface = resized;
}

void Clear(QImage& surface, const QColor& back) {
  if (!surface.isNull()) surface.fill(back);
}

}  // namespace

ItemListMenu::ItemListMenu(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("itemListMenu"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void ItemListMenu::SetTextColor(const QColor& color) {
  textColor_ = color;
  // Items added later take the first item's colour; with no items the colour they take stays.
  if (!items_.empty()) newItemColor_ = color;
  for (Item& item : items_) item.color = color;
  update();
}

QString ItemListMenu::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items_[static_cast<std::size_t>(index)].text;
}

bool ItemListMenu::Apply(const InterfaceSkin& skin) {
  SetTextColor(skin.menuTextColor);
  SetPressedTextColor(skin.menuPressedTextColor);
  SetHoverTextColor(skin.menuHoverTextColor);
  if (skin.menuSheet.isNull()) return false;
  source_ = skin.menuSheet.convertToFormat(QImage::Format_RGB32);
  LayOutStrips(true, kTileXFirstDrawing);
  return true;
}

void ItemListMenu::Refresh() { LayOutStrips(false, kTileXRefresh); }

void ItemListMenu::LayOutStrips(bool clear, int tileX) {
  const int w = width();
  const int h = height();
  laidOutSize_ = size();

  TakeSize(topStrip_, w, kBandHeight, kSurfaceBack);
  if (clear) Clear(topStrip_, kSurfaceBack);
  DrawStrip(topStrip_, 0, source_, kBandTop, w, tileX);

  if (clear) Clear(bottomStrip_, kSurfaceBack);
  TakeSize(bottomStrip_, w, kBandHeight, kSurfaceBack);
  bottomTop_ = h - kBandHeight;
  DrawStrip(bottomStrip_, 0, source_, kBandBottom, w, tileX);

  // Item rows at 0, 24, 48, ... while the row top is above the control height less both
  // strips; the last row is cut at the bottom of the area.
  TakeSize(itemArea_, w, h - 2 * kBandHeight, kItemAreaBack);
  if (clear) Clear(itemArea_, kItemAreaBack);
  for (int y = 0; y < h - 2 * kBandHeight; y += kBandHeight) {
    DrawStrip(itemArea_, y, source_, kBandItems, w, tileX);
  }
  update();
}

void ItemListMenu::AddItem(const QString& text) {
  if (ItemCount() >= kMaxItems) throw std::overflow_error("ItemListMenu: too many items");
  items_.push_back(Item{text, newItemColor_});
  update();
}

void ItemListMenu::SetItemEnabled(int index, bool enabled) {
  if (index < 0 || index >= ItemCount()) return;
  items_[static_cast<std::size_t>(index)].enabled = enabled;
  if (!enabled && barVisible_ && hoverIndex_ == index) ClearBar();
  update();
}

bool ItemListMenu::ItemEnabled(int index) const {
  return index >= 0 && index < ItemCount() && items_[static_cast<std::size_t>(index)].enabled;
}

int ItemListMenu::EnabledFrom(int from, int step) const {
  for (int k = from; k >= 0 && k < ItemCount(); k += step) {
    if (ItemEnabled(k)) return k;
  }
  return -1;
}

void ItemListMenu::DrawBar(int bandY) {
  bar_ = QImage(width(), kBandHeight, QImage::Format_RGB32);
  bar_.fill(kSurfaceBack);
  DrawStrip(bar_, 0, source_, bandY, width(), kTileXFirstDrawing);
}

int ItemListMenu::AreaHeight() const { return std::max(height() - 2 * kBandHeight, 0); }

int ItemListMenu::LabelAt(QPoint pos) const {
  if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0 || pos.y() >= AreaHeight()) return -1;
  // Labels are one row apart and never overlap, so at most one holds the point.
  const int k = (pos.y() - kLabelTop) / kBandHeight;
  if (pos.y() < kLabelTop || k >= ItemCount()) return -1;
  const int top = kBandHeight * k + kLabelTop;
  return pos.y() < top + kLabelHeight ? k : -1;
}

bool ItemListMenu::OnBarLabel(QPoint pos) const {
  if (!barVisible_) return false;
  const int top = kBandHeight * hoverIndex_ + kLabelTop;
  return pos.x() >= 0 && pos.x() < width() && pos.y() >= top && pos.y() < top + kLabelHeight &&
         pos.y() < AreaHeight();
}

void ItemListMenu::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, AreaTop());
  // The bar covers the item under it: movement inside the bar reports nothing.
  if (barVisible_) {
    const int barTop = kBandHeight * hoverIndex_;
    if (pos.y() >= barTop && pos.y() < barTop + kBandHeight && pos.y() < AreaHeight() &&
        pos.x() >= 0 && pos.x() < width()) {
      return;
    }
  }
  const int k = LabelAt(pos);
  if (k < 0) return;
  HoverItem(k);
}

void ItemListMenu::HoverItem(int k) {
  emit ItemHovered(k);
  if (!ItemEnabled(k)) {
    // Reported for its tooltip, but nothing to press.
    ClearBar();
    return;
  }
  hoverIndex_ = k;
  currentIndex_ = k;
  DrawBar(kBandHover);
  barTextColor_ = hoverTextColor_;
  barPressed_ = false;
  barVisible_ = true;
  update();
}

void ItemListMenu::ClearBar() {
  barVisible_ = false;
  barPressed_ = false;
  pressStartedOnBar_ = false;
  update();
}

void ItemListMenu::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, AreaTop());
  // A press that comes without a movement before it (a dialog has just closed over the menu,
  // or the pointer left and came back while another window had it) lands on whatever item it
  // is over: the bar is put there first.
  if (!OnBarLabel(pos)) {
    const int k = LabelAt(pos);
    if (k >= 0) HoverItem(k);
  }
  pressStartedOnBar_ = OnBarLabel(pos);
  if (!pressStartedOnBar_) return;
  barTextColor_ = pressedTextColor_;
  DrawBar(kBandPressed);
  barPressed_ = true;
  update();
}

void ItemListMenu::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, AreaTop());
  const bool click = pressStartedOnBar_ && event->button() == Qt::LeftButton && OnBarLabel(pos);
  pressStartedOnBar_ = false;
  if (!click) return;
  QPointer<ItemListMenu> self(this);
  emit ItemClicked(hoverIndex_);
  // A dialog opened by the item takes the pointer's events; when it has closed, the pointer
  // may be far from the menu without the menu having seen it leave.
  if (self && !rect().contains(mapFromGlobal(QCursor::pos()))) ClearBar();
  else if (self && barVisible_) {
    DrawBar(kBandHover);
    barTextColor_ = hoverTextColor_;
    barPressed_ = false;
    update();
  }
}

void ItemListMenu::keyPressEvent(QKeyEvent* event) {
  if (ItemCount() == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int last = ItemCount() - 1;
  // The keys move among the enabled items and stay put at either end.
  const auto moveTo = [this](int k) {
    if (k >= 0) HoverItem(k);
  };
  const int current = std::clamp(currentIndex_, 0, last);
  switch (event->key()) {
    case Qt::Key_Up: moveTo(barVisible_ ? EnabledFrom(current - 1, -1) : EnabledFrom(current, -1)); break;
    case Qt::Key_Down: moveTo(barVisible_ ? EnabledFrom(current + 1, 1) : EnabledFrom(current, 1)); break;
    case Qt::Key_Home: moveTo(EnabledFrom(0, 1)); break;
    case Qt::Key_End: moveTo(EnabledFrom(last, -1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      if (!ItemEnabled(current)) break;
      HoverItem(current);
      emit ItemClicked(current);
      break;
    }
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void ItemListMenu::leaveEvent(QEvent* event) {
  ClearBar();
  QWidget::leaveEvent(event);
}

void ItemListMenu::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void ItemListMenu::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void ItemListMenu::resizeEvent(QResizeEvent* event) {
  // Qt delivers the resize of a widget that was sized before it was shown only when it is
  // shown, possibly after Apply() has drawn at that very size; only a real change redraws.
  if (event->size() != laidOutSize_) Refresh();
}

void ItemListMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kSurfaceBack);
  p.drawImage(0, 0, topStrip_);
  p.drawImage(0, bottomTop_, bottomStrip_);

  const QRect area(0, AreaTop(), width(), AreaHeight());
  p.save();
  p.setClipRect(area);
  p.translate(area.topLeft());
  p.drawImage(0, 0, itemArea_);
  p.setFont(font());
  for (int k = 0; k < ItemCount(); ++k) {
    const Item& item = items_[static_cast<std::size_t>(k)];
    const QRect r(0, kBandHeight * k + kLabelTop, width(), kLabelHeight);
    QColor ink = item.color;
    if (!item.enabled) ink.setAlpha(100);
    p.setPen(ink);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, item.text);
  }
  if (barVisible_) {
    const int barTop = kBandHeight * hoverIndex_;
    p.drawImage(0, barTop, bar_);
    p.setPen(barTextColor_);
    p.drawText(QRect(0, barTop + kLabelTop, width(), kLabelHeight),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, ItemText(hoverIndex_));
  }
  // The keyboard focus: a dotted frame inside the current item's row.
  if (hasFocus() && currentIndex_ >= 0 && currentIndex_ < ItemCount()) {
    QPen pen(barVisible_ ? barTextColor_ : items_[static_cast<std::size_t>(currentIndex_)].color);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(4, kBandHeight * currentIndex_ + 2, width() - 9, kBandHeight - 5));
  }
  p.restore();
}

}  // namespace tarvel::uikit
