// ctrl_SkinableButton: a push button drawn from the three-state tile sheet "img_Buttons.bmp"
// (normal, hover, pressed): a left cap, a repeated middle tile and a right cap, 24 px high and
// as wide as the button, with a centred caption on top.
//
// The face shows the hover look while the pointer moves over it outside the caption, the
// pressed look from a left press on the caption, and the hover look again at the release,
// which raises Click wherever the pointer is. Nothing inside the button returns it to the
// normal look: the host calls Refresh from its own mouse-move handler.
#pragma once

#include <QVariantMap>

#include "core/Color.h"
#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class KitLabel;
class PictureStrip;

class ctrl_SkinableButton : public KitWidget {
  Q_OBJECT
  Q_PROPERTY(QString SkinPath READ SkinPath WRITE SetSkinPath)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

 public:
  enum class Look { Normal, Hover, Pressed };
  static constexpr int kFaceHeight = 24;

  explicit ctrl_SkinableButton(QWidget* parent = nullptr);

  // Loads the tile sheet from SkinPath and draws the normal look. Returns false, drawing
  // nothing, when the sheet is missing or cannot be decoded.
  Q_INVOKABLE bool LoadSkin();
  // Draws the normal look again from the loaded sheet.
  Q_INVOKABLE void Refresh();

  QString SkinPath() const { return skinPath_; }
  void SetSkinPath(const QString& v) { skinPath_ = v; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& v) { Store(caption_, v, "Caption"); }
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color v) { Store(foreColor_, v, "ForeColor"); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { Store(enabled_, v, "Enabled"); }

  // Restores Caption, ForeColor and Enabled from the host window's description and applies
  // them as a button being created does; writes them back, each left out at its default.
  void ReadProperties(const QVariantMap& description);
  void WriteProperties(QVariantMap& description) const;

  // The look drawn last.
  Look CurrentLook() const { return look_; }

 signals:
  void Click();
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  // Declared for hosts; the button cannot notice the pointer leaving it and never raises it.
  void MouseOut();
  void PropertyChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Setting a property only stores it and tells the host its description changed.
  template <typename T>
  void Store(T& member, const T& value, const char* name) {
    member = value;
    emit PropertyChanged(QString::fromLatin1(name));
  }
  void DrawLook(Look look);
  void Hover(const MouseArgs& a);

  PictureStrip* pic_Button;
  KitLabel* lbl_Caption;
  PictureStrip* pic_Buttons;

  QString skinPath_;
  QSize laidOut_;  // the size the face or frame was last drawn for
  QString caption_;
  Color foreColor_;
  bool enabled_ = true;
  bool pressedOnCaption_ = false;
  Look look_ = Look::Normal;
};

}  // namespace tarvel::uikit
