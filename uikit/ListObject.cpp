#include "uikit/ListObject.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvel {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kRows = ctrl_ListObject::kBandHeight;

// Band tops in the skin image.
constexpr int kBandTop = 0;
constexpr int kBandItems = 24;
constexpr int kBandHover = 48;
constexpr int kBandPressed = 72;
constexpr int kBandBottom = 96;

// Pieces of a band: left (0, 20 wide), middle tile (23 or 20, 20 wide), right (44, 23 wide).
constexpr int kLeftWidth = 20;
constexpr int kTileWidth = 20;
constexpr int kTileXDrawMenu = 23;
constexpr int kTileXRefresh = 20;
constexpr int kRightX = 44;
constexpr int kRightWidth = 23;

const QColor kViewportBack(128, 128, 128);
const QColor kSurfaceBack(240, 240, 240);

QColor ToQColor(ctrl_ListObject::Color c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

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

ctrl_ListObject::ctrl_ListObject(QWidget* parent) : QWidget(parent) {
  designLabel_.caption = QStringLiteral("Item");
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ctrl_ListObject::SetForeColor(Color m_ForeColor) {
  foreColor_ = m_ForeColor;
  // Label element 0 is the first item once one exists; with no items it keeps its colour.
  if (!items_.empty()) designLabel_.color = m_ForeColor;
  for (Label& item : items_) item.color = m_ForeColor;
  update();
}

QString ctrl_ListObject::ItemText(int index) const {
  if (index < 0 || index >= ItemCount()) return {};
  return items_[static_cast<std::size_t>(index)].caption;
}

void ctrl_ListObject::DrawMenu() {
  const QString file = SkinPath + QStringLiteral("/img_ListObject.bmp");
  QImage image(file);
  if (image.isNull()) throw std::runtime_error("cannot load " + file.toStdString());
  source_ = image.convertToFormat(QImage::Format_RGB32);
  LayoutStrips(true, kTileXDrawMenu);
}

void ctrl_ListObject::Refresh() { LayoutStrips(false, kTileXRefresh); }

void ctrl_ListObject::LayoutStrips(bool clear, int tileX) {
  const int w = width();
  const int h = height();
  laidOutSize_ = size();

  TakeSize(upBorder_, w, kBandHeight, kSurfaceBack);
  if (clear) Clear(upBorder_, kSurfaceBack);
  DrawStrip(upBorder_, 0, source_, kBandTop, w, tileX);

  if (clear) Clear(downBorder_, kSurfaceBack);
  TakeSize(downBorder_, w, kBandHeight, kSurfaceBack);
  downTop_ = h - kBandHeight;
  DrawStrip(downBorder_, 0, source_, kBandBottom, w, tileX);

  // Item rows at 0, 24, 48, ... while the row top is above the control height less both
  // strips; the last row is cut at the bottom of the area.
  TakeSize(viewport_, w, h - 2 * kBandHeight, kViewportBack);
  if (clear) Clear(viewport_, kViewportBack);
  for (int y = 0; y < h - 2 * kBandHeight; y += kBandHeight) {
    DrawStrip(viewport_, y, source_, kBandItems, w, tileX);
  }
  update();
}

void ctrl_ListObject::AddItem(const QString& m_Item) {
  const int k = ItemCount();
  if (k >= kMaxItems) throw std::overflow_error("ctrl_ListObject: too many items");
  // Element 0 is the design label itself; later elements copy its properties.
  if (k == 0) designLabel_.caption = m_Item;
  items_.push_back(Label{m_Item, designLabel_.color});
  update();
}

void ctrl_ListObject::DrawBar(int bandY) {
  bar_ = QImage(width(), kBandHeight, QImage::Format_RGB32);
  bar_.fill(kSurfaceBack);
  DrawStrip(bar_, 0, source_, bandY, width(), kTileXDrawMenu);
}

int ctrl_ListObject::ViewportHeight() const { return std::max(height() - 2 * kBandHeight, 0); }

int ctrl_ListObject::LabelAt(QPoint pos) const {
  if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0 || pos.y() >= ViewportHeight()) return -1;
  // Labels are one row apart and never overlap, so at most one holds the point.
  const int k = (pos.y() - kLabelTop) / kBandHeight;
  if (pos.y() < kLabelTop || k >= ItemCount()) return -1;
  const int top = kBandHeight * k + kLabelTop;
  return pos.y() < top + kLabelHeight ? k : -1;
}

bool ctrl_ListObject::OnBarLabel(QPoint pos) const {
  if (!barVisible_) return false;
  const int top = kBandHeight * hoverIndex_ + kLabelTop;
  return pos.x() >= 0 && pos.x() < width() && pos.y() >= top && pos.y() < top + kLabelHeight &&
         pos.y() < ViewportHeight();
}

namespace {

int ButtonMask(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int ShiftMask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

void ctrl_ListObject::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, ViewportTop());
  // The bar covers the item under it: movement inside the bar raises nothing.
  if (barVisible_) {
    const int barTop = kBandHeight * hoverIndex_;
    if (pos.y() >= barTop && pos.y() < barTop + kBandHeight && pos.y() < ViewportHeight() &&
        pos.x() >= 0 && pos.x() < width()) {
      return;
    }
  }
  const int k = LabelAt(pos);
  if (k < 0) return;
  const int labelTop = kBandHeight * k + kLabelTop;
  emit MouseMove(k, ButtonMask(event->buttons()), ShiftMask(event->modifiers()),
                 static_cast<float>(pos.x() * kTwipsPerPixel),
                 static_cast<float>((pos.y() - labelTop) * kTwipsPerPixel));
  hoverIndex_ = k;
  DrawBar(kBandHover);
  barTextColor_ = mouseMoveColor_;
  barPressed_ = false;
  barVisible_ = true;
  update();
}

void ctrl_ListObject::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, ViewportTop());
  pressStartedOnBar_ = OnBarLabel(pos);
  if (!pressStartedOnBar_) return;
  barTextColor_ = mouseDownColor_;
  DrawBar(kBandPressed);
  barPressed_ = true;
  update();
}

void ctrl_ListObject::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() - QPoint(0, ViewportTop());
  const bool click = pressStartedOnBar_ && event->button() == Qt::LeftButton && OnBarLabel(pos);
  pressStartedOnBar_ = false;
  if (click) emit Click(hoverIndex_);
}

void ctrl_ListObject::resizeEvent(QResizeEvent* event) {
  // Qt delivers the resize of a widget that was sized before it was shown only when it is
  // shown, possibly after DrawMenu has drawn at that very size; only a real change redraws.
  if (event->size() != laidOutSize_) Refresh();
}

void ctrl_ListObject::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kSurfaceBack);
  p.drawImage(0, 0, upBorder_);
  p.drawImage(0, downTop_, downBorder_);

  const QRect area(0, ViewportTop(), width(), ViewportHeight());
  p.save();
  p.setClipRect(area);
  p.translate(area.topLeft());
  p.drawImage(0, 0, viewport_);
  p.setFont(font());
  for (int k = 0; k < ItemCount(); ++k) {
    const Label& label = items_[static_cast<std::size_t>(k)];
    const QRect r(0, kBandHeight * k + kLabelTop, width(), kLabelHeight);
    p.setPen(ToQColor(label.color));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, label.caption);
  }
  if (barVisible_) {
    const int barTop = kBandHeight * hoverIndex_;
    p.drawImage(0, barTop, bar_);
    p.setPen(ToQColor(barTextColor_));
    p.drawText(QRect(0, barTop + kLabelTop, width(), kLabelHeight),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, ItemText(hoverIndex_));
  }
  p.restore();
}

}  // namespace tarvel
