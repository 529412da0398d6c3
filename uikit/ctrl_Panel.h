// ctrl_Panel: a rectangular frame drawn from the tile sheet "img_Panel.bmp": four 10 px border
// strips around a plain interior in the panel's background colour. A decoration placed behind
// groups of controls; it holds no controls and raises no events.
//
// The sheet (at least 73 x 75 px) is read two ways, all tiles 10 px high: DrawPanel takes
// 20 px wide tiles, Refresh 10 px wide ones. Both give the same frame when the sheet's top and
// bottom rows are uniform between their 10 px corners (columns 10 to 62).
#pragma once

#include <QVariantMap>

#include "core/Color.h"
#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class PictureStrip;
struct PanelReading;

class ctrl_Panel : public KitWidget {
  Q_OBJECT
  Q_PROPERTY(QString SkinPath READ SkinPath WRITE SetSkinPath)
  Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)

 public:
  static constexpr int kBorder = 10;

  explicit ctrl_Panel(QWidget* parent = nullptr);

  // Loads the sheet from SkinPath and draws the four borders with the 20 px tiles. Returns
  // false, drawing nothing, when the sheet is missing or cannot be decoded.
  Q_INVOKABLE bool DrawPanel();
  // Draws the borders for the current size with the 10 px tiles of the sheet already loaded.
  Q_INVOKABLE void Refresh();

  QString SkinPath() const { return skinPath_; }
  void SetSkinPath(const QString& v) { skinPath_ = v; }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color v) {
    backColor_ = v;
    emit PropertyChanged(QStringLiteral("BackColor"));
  }

  // Restores BackColor from the host window's description and fills the interior with it;
  // writes it back, left out when 0.
  void ReadProperties(const QVariantMap& description);
  void WriteProperties(QVariantMap& description) const;

 signals:
  void PropertyChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout(const PanelReading& reading, bool drawPanel);

  PictureStrip* pic_UpBorder;
  PictureStrip* pic_LeftBorder;
  PictureStrip* pic_RightBorder;
  PictureStrip* pic_DownBorder;
  PictureStrip* pic_Source;

  QString skinPath_;
  QSize laidOut_;  // the size the face or frame was last drawn for
  Color backColor_ = 0;
};

}  // namespace tarvel::uikit
