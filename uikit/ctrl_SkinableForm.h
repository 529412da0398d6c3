// ctrl_SkinableForm: the skinned frame of a borderless window. Placed once on a window at its
// top left corner and covering it, it draws the caption bar from three images, the caption
// buttons, the window icon and caption text, and a border of 10 px tiles along the left, right
// and bottom edges, and it colours the window's background. Moving and resizing the window
// by the frame are FrameDrag's; this class owns the frame's data, layout and drawing, the
// caption buttons and the notification-area icon.
//
// Layout (pixels; W x H the host window, L, C, R the widths of the caption images):
//   pic_LeftCaption (0, 0) | pic_CenterCaption (L, 0), W - L - R wide | pic_RightCaption (W - R, 0)
//   pic_LeftBorder (0, left caption height), 10 wide; pic_RightBorder (W - 10, right caption
//   height), 10 wide; pic_DownBorder (0, H - 10), W x 10, lying over the side borders.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <memory>

#include "core/Color.h"
#include "uikit/KitWidget.h"

namespace tarvel::uikit {

class FrameDrag;
class KitImage;
class KitLabel;
class PictureStrip;

class ctrl_SkinableForm : public KitWidget {
  Q_OBJECT
  Q_PROPERTY(bool MaximizeBtn READ MaximizeBtn WRITE SetMaximizeBtn)
  Q_PROPERTY(bool MinimizeBtn READ MinimizeBtn WRITE SetMinimizeBtn)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString SkinPath READ SkinPath WRITE SetSkinPath)
  Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(int CaptionTop READ CaptionTop WRITE SetCaptionTop)
  Q_PROPERTY(int CaptionColor READ CaptionColor WRITE SetCaptionColor)
  Q_PROPERTY(bool SystemIcon READ SystemIcon WRITE SetSystemIcon)
  Q_PROPERTY(bool AllowResizing READ AllowResizing WRITE SetAllowResizing)

 public:
  // The images of the picture set iml_Skin, numbered 1 to 8.
  static constexpr int kPictureCount = 8;
  static const char16_t* const kPictureFiles[kPictureCount];
  // The centre caption image repeats its first 50 columns and 48 rows.
  static constexpr int kCenterTile = 50;
  static constexpr int kCaptionRows = 48;
  static constexpr int kBorder = 10;
  // Caption buttons stand 3 px (45 twips) below the top and 5 px from the right end.
  static constexpr int kButtonTop = 3;
  static constexpr int kButtonRightGap = 5;

  // A frame on `parent` with the values of a frame created without any description. It shows
  // the built-in default skin's pictures until a skin is loaded.
  explicit ctrl_SkinableForm(QWidget* parent = nullptr);
  ~ctrl_SkinableForm() override;

  // Loads the images from SkinPath and lays out and draws the whole frame for that window.
  // Returns false when an image is missing or cannot be decoded: loading stops at that file
  // and nothing is laid out or drawn by this call.
  Q_INVOKABLE bool LoadSkin(QWidget* m_Form);
  // Lays out and redraws for the host window's current size without reloading.
  Q_INVOKABLE void Refresh();

  bool MaximizeBtn() const { return maximizeBtn_; }
  void SetMaximizeBtn(bool v) { Store(maximizeBtn_, v, "MaximizeBtn"); }
  bool MinimizeBtn() const { return minimizeBtn_; }
  void SetMinimizeBtn(bool v) { Store(minimizeBtn_, v, "MinimizeBtn"); }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& v) { Store(caption_, v, "Caption"); }
  QString SkinPath() const { return skinPath_; }
  void SetSkinPath(const QString& v) { Store(skinPath_, v, "SkinPath"); }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color v) { Store(backColor_, v, "BackColor"); }
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color v) { Store(foreColor_, v, "ForeColor"); }
  int CaptionTop() const { return captionTop_; }
  // A 16-bit length in twips; values beyond its range are taken at the nearest end.
  void SetCaptionTop(int v) { Store(captionTop_, std::clamp(v, -32768, 32767), "CaptionTop"); }
  Color CaptionColor() const { return captionColor_; }
  void SetCaptionColor(Color v) { Store(captionColor_, v, "CaptionColor"); }
  bool SystemIcon() const { return systemIcon_; }
  void SetSystemIcon(bool v) { Store(systemIcon_, v, "SystemIcon"); }
  bool AllowResizing() const { return allowResizing_; }
  void SetAllowResizing(bool v) { Store(allowResizing_, v, "AllowResizing"); }

  void AddSystemTrayIcon(QWidget* m_Form, const QString& m_Tooltip);
  void RemoveSystemTrayIcon(QWidget* m_Form);

  // Restores the properties from the host window's description (a missing name takes its
  // default) and applies them as a frame being created does.
  void ReadProperties(const QVariantMap& description);
  // Writes the ten properties, each left out when it equals its default.
  void WriteProperties(QVariantMap& description) const;

  // The host window remembered by LoadSkin.
  QWidget* HostWindow() const { return host_; }
  // The smallest window the frame lays out: the caption ends side by side (and the two side
  // borders), and the caption above the bottom border.
  QSize MinimumWindowSize() const;

  // The default of SkinPath: the default interface skin's folder.
  static QString DefaultSkinPath();

 signals:
  void Click();
  void MouseMove(int button, int shift, double x, double y);
  void MouseDown(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void SysIconClick();
  // A notification-area icon added by AddSystemTrayIcon was clicked or otherwise activated.
  void SysTrayActivated(QSystemTrayIcon::ActivationReason reason);
  // A property was set; the host's description no longer matches what it saved.
  void PropertyChanged(const QString& name);

 protected:
  void press(const MouseArgs& args) override;
  void motion(const MouseArgs& args) override;
  void release(const MouseArgs& args) override;
  void click() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FrameDrag;

  // Setting a property only stores it and tells the host its description changed.
  template <typename T>
  void Store(T& member, const T& value, const char* name) {
    member = value;
    emit PropertyChanged(QString::fromLatin1(name));
  }

  void Layout(bool load);
  void PlaceCaptionButtons();
  void ApplyHostColors();
  void OnMaximize();
  void OnRestore();

  PictureStrip* pic_LeftCaption;
  KitImage* img_Icon;
  PictureStrip* pic_CenterCaption;
  KitLabel* lbl_Caption;
  PictureStrip* pic_RightCaption;
  KitImage* img_MinimizeBtn;
  KitImage* img_MaximizeBtn;
  KitImage* img_RestoreBtn;
  KitImage* img_CloseBtn;
  PictureStrip* pic_LeftBorder;
  PictureStrip* pic_RightBorder;
  PictureStrip* pic_DownBorder;
  PictureStrip* pic_Borders;
  std::array<QImage, kPictureCount> iml_Skin;

  bool maximizeBtn_ = true;
  bool minimizeBtn_ = true;
  QString caption_;
  QString skinPath_;
  Color backColor_ = 0;
  Color foreColor_ = 0;
  int captionTop_ = 0;
  Color captionColor_ = 0;
  bool systemIcon_ = true;
  bool allowResizing_ = true;

  QPointer<QWidget> host_;
  std::unique_ptr<FrameDrag> drag_;
  QPointer<QSystemTrayIcon> trayIcon_;
};

}  // namespace tarvel::uikit
