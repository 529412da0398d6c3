// ItemListMenu: the skinnable vertical item menu. A column of text items, one per 24-pixel
// row, between a top strip and a bottom strip. The mouse over an item shows a highlight bar
// carrying the item's text in the hover colour; pressing on the bar shows it pressed in the
// press colour; releasing there reports the item's index with ItemClicked().
//
// All graphics come from the skin's "img_ListObject.bmp" (at least 67 x 120 pixels): five bands
// of 24 rows, at y = 0 (top strip), 24 (item rows), 48 (bar, hovered), 72 (bar, pressed) and
// 96 (bottom strip). Each band is drawn across the menu's width as a left piece (0, y, 20, 24),
// middle tiles (23, y, 20, 24) repeated at multiples of 20, and a right piece (44, y, 23, 24)
// drawn last at the right edge.
//
// The strips, the item area and the bar are kept as off-screen images that the widget shows;
// Apply() and Refresh() draw into them.
//
// The keyboard reaches every item: with the focus on the menu, Up and Down (Home, End) move
// the bar, and Enter, Return or Space report the item under it. While the menu has the focus a
// dotted frame marks the current item, so the focus stays visible after the pointer has left.
// A disabled item is drawn faded: the pointer over it reports it (for a tooltip) without a
// bar, a click on it does nothing, and the keys pass over it.
// The pointer leaving the menu, or a click whose handler took the pointer elsewhere (a dialog),
// clears the bar.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

namespace tarvel::uikit {

struct InterfaceSkin;

class ItemListMenu : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBandHeight = 24;
  static constexpr int kLabelTop = 5;   // an item's text sits 5 pixels below its row top
  static constexpr int kLabelHeight = 13;
  static constexpr int kMaxItems = 91;  // the most items the menu's rows are laid out for

  explicit ItemListMenu(QWidget* parent = nullptr);

  // The text colour of the items; every existing item takes it.
  void SetTextColor(const QColor& color);
  QColor TextColor() const { return textColor_; }
  // The text colours of the highlight bar, taken at the next hover or press.
  void SetHoverTextColor(const QColor& color) { hoverTextColor_ = color; }
  QColor HoverTextColor() const { return hoverTextColor_; }
  void SetPressedTextColor(const QColor& color) { pressedTextColor_ = color; }
  QColor PressedTextColor() const { return pressedTextColor_; }

  // Takes the skin's three text colours; then its menu image, drawing both strips and the
  // item area. Returns false, drawing nothing, when the skin has no menu image.
  bool Apply(const InterfaceSkin& skin);
  // Redraws the layout from the image already applied (also on every resize). It clears
  // nothing and takes its middle tiles from column 20 of the image.
  void Refresh();
  // Appends an item. Throws std::overflow_error from the 92nd item on.
  void AddItem(const QString& text);

  int ItemCount() const { return static_cast<int>(items_.size()); }
  // Items are enabled when added.
  void SetItemEnabled(int index, bool enabled);
  bool ItemEnabled(int index) const;
  QString ItemText(int index) const;
  // The item the highlight bar covers, -1 before the first hover.
  int HoverIndex() const { return hoverIndex_; }
  bool BarVisible() const { return barVisible_; }
  bool BarPressed() const { return barPressed_; }
  // The item the keyboard acts on: the one last hovered or chosen with the keys, 0 at first.
  int CurrentIndex() const { return currentIndex_; }
  // Takes the bar off the menu (the pointer left, or a dialog took it).
  void ClearBar();

 signals:
  // The highlight bar was clicked; `index` is the item it covers.
  void ItemClicked(int index);
  // The pointer moved onto the text of item `index`, which the bar now covers.
  void ItemHovered(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Puts the hover bar on item k (which becomes the current item) and reports it.
  void HoverItem(int k);
  // The nearest enabled item from `from` on, stepping by `step`; -1 when there is none.
  int EnabledFrom(int from, int step) const;
  struct Item {
    QString text;
    QColor color;
    bool enabled = true;
  };

  void LayOutStrips(bool clear, int tileX);
  void DrawBar(int bandY);
  // The item label under a point of the item area, or -1.
  int LabelAt(QPoint areaPos) const;
  bool OnBarLabel(QPoint areaPos) const;
  int AreaTop() const { return kBandHeight; }
  int AreaHeight() const;

  QColor textColor_{Qt::black};
  QColor hoverTextColor_{Qt::black};
  QColor pressedTextColor_{Qt::black};

  // New items take this colour: the first item's colour, or black while there is none.
  QColor newItemColor_{Qt::black};
  std::vector<Item> items_;

  QImage source_;      // the skin's menu image
  QImage topStrip_;
  QImage itemArea_;    // item rows only; the item texts are drawn over it
  QImage bottomStrip_;
  QImage bar_;
  int bottomTop_ = 0;
  QSize laidOutSize_{-1, -1};  // the size the strips were last drawn at

  int hoverIndex_ = -1;
  bool barVisible_ = false;
  bool barPressed_ = false;
  QColor barTextColor_{Qt::black};
  bool pressStartedOnBar_ = false;
  int currentIndex_ = 0;
};

}  // namespace tarvel::uikit
