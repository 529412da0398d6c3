// ctrl_ListObject: the skinnable vertical item menu. A column of text items, one per 24-pixel
// row, between a top strip and a bottom strip. The mouse over an item shows a highlight bar
// carrying the item's text in the hover colour; pressing on the bar shows it pressed in the
// press colour; releasing there reports the item's index with Click.
//
// All graphics come from "img_ListObject.bmp" in the interface skin folder (at least 67 x 120
// pixels): five bands of 24 rows, at y = 0 (top strip), 24 (item rows), 48 (bar, hovered),
// 72 (bar, pressed) and 96 (bottom strip). Each band is drawn across the control's width as a
// left piece (0, y, 20, 24), middle tiles (23, y, 20, 24) repeated at multiples of 20, and a
// right piece (44, y, 23, 24) drawn last at the right edge.
//
// The strips, the item area and the bar are kept as off-screen images that the widget shows;
// DrawMenu and Refresh draw into them.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace tarvel {

class ctrl_ListObject : public QWidget {
  Q_OBJECT
  // The members the interface skin's applier sets by name.
  Q_PROPERTY(QString SkinPath MEMBER SkinPath)
  Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(int MouseDownColor READ MouseDownColor WRITE SetMouseDownColor)
  Q_PROPERTY(int MouseMoveColor READ MouseMoveColor WRITE SetMouseMoveColor)

 public:
  using Color = std::int32_t;  // red + 256 * green + 65536 * blue

  static constexpr int kBandHeight = 24;
  static constexpr int kLabelTop = 5;      // an item's text sits 5 pixels below its row top
  static constexpr int kLabelHeight = 13;
  static constexpr int kMaxItems = 91;     // the label top of item 91 no longer fits 16 bits

  explicit ctrl_ListObject(QWidget* parent = nullptr);

  // Folder of the interface skin, without a trailing separator.
  QString SkinPath;

  Color ForeColor() const { return foreColor_; }
  // Stores the colour and gives it to every existing item label.
  void SetForeColor(Color m_ForeColor);
  Color MouseMoveColor() const { return mouseMoveColor_; }
  void SetMouseMoveColor(Color m_MouseMoveColor) { mouseMoveColor_ = m_MouseMoveColor; }
  Color MouseDownColor() const { return mouseDownColor_; }
  void SetMouseDownColor(Color m_MouseDownColor) { mouseDownColor_ = m_MouseDownColor; }

  // Loads the skin image and draws both strips and the item area. Throws std::runtime_error
  // naming the file, before anything is drawn, when the image cannot be read.
  void DrawMenu();
  // Redraws the layout from the image already loaded (also on every resize). It clears
  // nothing and takes its middle tiles from column 20 of the image.
  void Refresh();
  // Appends an item. Throws std::overflow_error from the 92nd item on.
  void AddItem(const QString& m_Item);

  int ItemCount() const { return static_cast<int>(items_.size()); }
  QString ItemText(int index) const;
  // The item the highlight bar covers, -1 before the first hover.
  int HoverIndex() const { return hoverIndex_; }
  bool BarVisible() const { return barVisible_; }
  bool BarPressed() const { return barPressed_; }

 signals:
  // The highlight bar was clicked; Index is the item it covers.
  void Click(int Index);
  // The mouse moved over item label Index. Button and Shift are bit masks (1 left, 2 right,
  // 4 middle; 1 shift, 2 control, 4 alt); X and Y are the position within the label in twips.
  void MouseMove(int Index, int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Label {
    QString caption;
    Color color = 0;
  };

  void LayoutStrips(bool clear, int tileX);
  void DrawBar(int bandY);
  // The item label under a point of the item area, or -1.
  int LabelAt(QPoint viewportPos) const;
  bool OnBarLabel(QPoint viewportPos) const;
  int ViewportTop() const { return kBandHeight; }
  int ViewportHeight() const;

  Color foreColor_ = 0;
  Color mouseMoveColor_ = 0;
  Color mouseDownColor_ = 0;

  // Label element 0 belongs to the design: it exists before any item is added and lends its
  // text colour to every label created later.
  Label designLabel_;
  std::vector<Label> items_;

  QImage source_;      // pic_Source
  QImage upBorder_;    // pic_UpBorder
  QImage viewport_;    // pic_Viewport (item rows only; the labels are drawn over it)
  QImage downBorder_;  // pic_DownBorder
  QImage bar_;         // pic_MouseMove
  int downTop_ = 0;
  QSize laidOutSize_{-1, -1};  // the size the strips were last drawn at

  int hoverIndex_ = -1;
  bool barVisible_ = false;
  bool barPressed_ = false;
  Color barTextColor_ = 0;  // lbl_MouseMove's text colour
  bool pressStartedOnBar_ = false;
};

}  // namespace tarvel
