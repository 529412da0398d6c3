// frm_Main, the main window: the picture under its positioning frame, the main-background
// preview, the skin and folder names, the three style options, the item list menu and the
// links strip. The controls hold the window's state (crop offset, styles, names); every build
// and preview assembles a fresh SkinRequest from them.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

#include "app/SkinsFolder.h"
#include "core/Canvas.h"
#include "core/SkinRequest.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace tarvel {

class AboutWindow;
class CanvasView;
class LinkBox;
namespace uikit {
class ItemListMenu;
class ShapedWindow;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit
class LocatorWindow;
class ProgressWindow;

// The menu items in the order they are added; a click reports the index.
inline constexpr const char* kMenuItems[] = {"定位Skins目录", "调入图片", "预览",   "生成皮肤",
                                             "快速帮助",      "关于...",  "作者主页", "服务邮箱"};

// The filter of the picture-opening dialog: description, a bar, then the patterns.
inline constexpr const char* kPictureFilter = "Pictures (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg";

// The quick-help text, lines separated by CR LF and ended by one.
extern const char* const kQuickHelpText;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Opens the window: runs the start-up sequence, each step abandoned silently on failure.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The chosen skins folder.
  SkinsLocation& Skins() { return skins_; }
  // The loaded picture, and the main background shown beside it (the preview, or the last
  // build's main.bmp).
  const Canvas& PictureCanvas() const { return picture_; }
  const Canvas& MainBackgroundCanvas() const { return mainBackground_; }
  // The request the controls describe now (without the complete-skin choice, which is made
  // at build time from the skins folder).
  SkinRequest Request() const;

  // The menu dispatcher; any other index does nothing.
  void RunMenuItem(int index);
  // Fills the menu and applies the installed interface skin to the window.
  void BuildMenu();
  // Asks for a picture, loads it and lays the frame out again. A picture that
  // cannot be read keeps the previous one and is reported by name. Both scroll positions
  // return to 0 in every case.
  void OpenPicture();
  void HideQuickHelp();
  void ShowQuickHelp();
  // Preview: the main background at the present crop offset.
  void Preview();
  // Builds the skin with every generator, driving the progress window and the messages.
  void BuildSkin();
  // Fills Link(1) .. Link(6) from the program folder and the settings store.
  void LoadLinks();
  void ShowLocator();
  void ShowAbout();

  // Controls, by their names.
  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* panel1;
  uikit::SkinnedPanel* panel2;
  uikit::SkinnedPanel* panel3;
  uikit::SkinnedPanel* panel4;
  uikit::SkinnedPanel* panel5;
  uikit::SkinnedPanel* panel6;
  uikit::SkinnedPanel* panel7;
  uikit::SkinnedPanel* panel8;
  uikit::SkinnedPanel* panel9;
  CanvasView* Picture1;
  CanvasView* Picture2;
  CanvasView* Picture3;
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QPlainTextEdit* qhelp;
  uikit::ItemListMenu* menu;
  QWidget* Frame1;
  QWidget* Frame2;
  QWidget* Frame3;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QRadioButton* Option4;
  QRadioButton* Option5;
  QRadioButton* Option6;
  std::array<LinkBox*, 7> Link{};
  uikit::ShapedWindow* shape;

  // The secondary windows while they are open.
  QPointer<LocatorWindow> Form2;
  QPointer<AboutWindow> frmAbout;
  QPointer<ProgressWindow> Form3;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class BuildView;

  void CreateControls();
  void StartUp();
  // Fits the picture view to the picture and gives the scroll bars the picture's crop range,
  // both back at 0.
  void LayOutPicture();
  void ScrollChanged();
  void LinkClicked(int n);

  Canvas frame_;           // the positioning frame behind the picture
  Canvas picture_;         // the loaded picture
  Canvas mainBackground_;  // the preview of the main background
  SkinsLocation skins_;
  bool building_ = false;
};

}  // namespace tarvel
