// SkinnedPanel: a rectangular frame drawn from the skin's panel sheet "img_Panel.bmp": four
// 10 px border strips around a plain interior in the panel's background colour. A decoration
// placed behind groups of controls; it holds no controls and emits nothing.
//
// The sheet (at least 73 x 75 px) is read two ways, all tiles 10 px high: Apply() takes 20 px
// wide tiles, Refresh() (every change of size) 10 px wide ones. Both give the same frame when
// the sheet's top and bottom rows are uniform between their 10 px corners (columns 10 to 62).
#pragma once

#include <QColor>

#include "uikit/KitWidget.h"

namespace tarvel::uikit {

struct InterfaceSkin;
class PictureStrip;
struct PanelReading;

class SkinnedPanel : public KitWidget {
  Q_OBJECT

 public:
  static constexpr int kBorder = 10;

  // A panel with a black interior and no borders until a skin is applied.
  explicit SkinnedPanel(QWidget* parent = nullptr);

  // The colour of the interior.
  void SetBackColor(const QColor& color);
  QColor BackColor() const { return backColor_; }

  // Takes the skin's panel sheet and draws the four borders with the 20 px tiles. Returns
  // false, drawing nothing, when the skin has no panel sheet.
  bool Apply(const InterfaceSkin& skin);
  // Draws the borders for the current size with the 10 px tiles of the sheet already applied.
  void Refresh();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut(const PanelReading& reading, bool firstDrawing);

  PictureStrip* topBorder_;
  PictureStrip* leftBorder_;
  PictureStrip* rightBorder_;
  PictureStrip* bottomBorder_;
  PictureStrip* tiles_;

  QSize laidOut_;  // the size the frame was last drawn for
  QColor backColor_{Qt::black};
};

}  // namespace tarvel::uikit
