#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <exception>
#include <new>

#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/CanvasView.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/LinkBox.h"
#include "app/LocatorWindow.h"
#include "app/ModUrl.h"
#include "app/PlayerSkinFolders.h"
#include "app/ProgressWindow.h"
#include "app/SkinsFolder.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinSheets.h"
#include "core/Templates.h"
#include "skin/BuildSkin.h"
#include "skin/MainBackground.h"
#include "uikit/ApplyInterfaceSkin.h"
#include "uikit/BuiltInFiles.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"
#include "uikit/ShapedWindow.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel {

const char* const kQuickHelpText =
    "快速帮助：\r\n"
    "一，首先请定位Winamp的皮肤目录，该目录是\r\n"
    "您的Winamp安装目录下的Skins目录。\r\n"
    "\r\n"
    "二，调入用于制作皮肤的图片，支持BMP和JPG格\r\n"
    "式的图片，图片尺寸必须大于275*330像素。\r\n"
    "\r\n"
    "三，用图片预览框的垂直和水平滚动条对调入的\r\n"
    "图片做适当的位置调整。\r\n"
    "\r\n"
    "四，点“预览”按钮预览效果。\r\n"
    "\r\n"
    "五，输入皮肤名称，点“保存”按钮生成皮肤。\r\n"
    "\r\n"
    "六，在Winamp中调用生成的皮肤。\r\n";

namespace {

// The viewport frame's interior starts 2 pixels inside its border.
constexpr int kFrameBorder = 2;

// A start-up step that fails is abandoned and logged; the next one runs.
template <typename F>
void Step(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    qWarning("tarvel: start-up step \"%s\" failed: %s", what, e.what());
  } catch (...) {
    qWarning("tarvel: start-up step \"%s\" failed", what);
  }
}

QString PlainLines(const char* text) {
  return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// Drives the progress window and the message boxes from a build.
class MainWindow::BuildView : public BuildObserver {
 public:
  explicit BuildView(MainWindow& window) : window_(window) {}

  void Started() override {
    // Every build starts with a fresh window: the starting message, the value 0, the timer off.
    if (window_.Form3) {
      window_.Form3->Timer1.stop();
      window_.Form3->close();
    }
    window_.Form3 = new ProgressWindow(&window_);
    CentreOnScreen(window_.Form3);
    window_.Form3->show();
    // Once, so that the window is drawn; input waits until the build has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (window_.Form3) window_.Form3->repaint();
  }
  void StepDone(BuildStep step) override {
    if (window_.Form3) window_.Form3->SetProgress(ProgressValue(step));
  }
  void Succeeded(const std::string& text) override {
    if (window_.Form3) window_.Form3->Succeeded(QString::fromStdString(text));
  }
  void Abandoned() override {
    if (window_.Form3) window_.Form3->close();
  }
  void ShowMessage(const Message& message) override { tarvel::ShowMessage(&window_, message); }

 private:
  MainWindow& window_;
};

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      frame_("frame", kFrameWidth, kFrameHeight),
      picture_("picture", 0, 0, kControlFace, true),
      mainBackground_("main background", SpecOf(SheetId::Main).width, SpecOf(SheetId::Main).height) {
  setObjectName(QStringLiteral("frm_Main"));
  setWindowTitle(QStringLiteral("Tarvel"));
  setWindowFlag(Qt::FramelessWindowHint);  // the skinned frame draws the frame
  resize(788, 555);
  CreateControls();
  StartUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  // The frame first and the panels next, so that the controls they surround lie above them.
  frame = MakeFrame(this, windowTitle(), true);
  panel1 = MakePanel(this, "picturePanel", {10, 56, 315, 385});
  panel2 = MakePanel(this, "previewPanel", {328, 56, 297, 137});
  panel4 = MakePanel(this, "skinNamePanel", {328, 216, 297, 33});
  panel5 = MakePanel(this, "folderNamePanel", {328, 288, 297, 33});
  panel7 = MakePanel(this, "buttonStylePanel", {326, 350, 145, 89});
  panel3 = MakePanel(this, "positionBarStylePanel", {478, 350, 145, 89});
  panel9 = MakePanel(this, "equalizerSliderPanel", {630, 350, 145, 89});
  panel8 = MakePanel(this, "linksPanel", {10, 456, 765, 81});

  // Picture positioning: the frame, the picture inside its interior, the two scroll bars.
  Picture1 = new CanvasView(frame_, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(18, 64);
  auto* interior = new QWidget(Picture1);  // clips the picture to the frame's interior
  interior->setGeometry(kFrameBorder, kFrameBorder, frame_.ScaleWidth(), frame_.ScaleHeight());
  Picture2 = new CanvasView(picture_, interior);
  Picture2->setObjectName(QStringLiteral("Picture2"));

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    // The picture moves when a change is complete, not continuously during a thumb drag.
    bar->setTracking(false);
    bar->setSingleStep(1);
    bar->setPageStep(15);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &MainWindow::ScrollChanged);
  }

  Picture3 = new CanvasView(mainBackground_, this);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  Picture3->move(337, 64);

  Label3 = MakeLabel(this, "Label3", QStringLiteral("皮肤名称："), {336, 200, 185, 17});
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(344, 224, 273, 21);
  Label4 = MakeLabel(this, "Label4", QStringLiteral("Winamp皮肤目录下文件夹名称："), {336, 272, 225, 17});
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(344, 296, 273, 21);
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    Text2->setText(text);  // the folder name follows the skin name on every change
  });

  // The three style groups: a heading, a frame without caption, and two option buttons, each
  // with its text in a label beside it.
  struct Choice {
    QRadioButton* MainWindow::*option;
    const char* optionName;
    QLabel* MainWindow::*label;
    const char* labelName;
    const char* text;
  };
  struct StyleGroup {
    QLabel* MainWindow::*heading;
    const char* headingName;
    const char* headingText;
    int headingX, headingWidth;
    QWidget* MainWindow::*frame;
    const char* frameName;
    int frameX;
    Choice choices[2];
  };
  static const StyleGroup kGroups[] = {
      {&MainWindow::Label8, "Label8", "重复播放等按钮样式：", 336, 129, &MainWindow::Frame1, "Frame1", 336,
       {{&MainWindow::Option1, "Option1", &MainWindow::Label6, "Label6", "样式1"},
        {&MainWindow::Option2, "Option2", &MainWindow::Label7, "Label7", "样式2"}}},
      {&MainWindow::Label5, "Label5", "进度条样式：", 486, 81, &MainWindow::Frame2, "Frame2", 488,
       {{&MainWindow::Option3, "Option3", &MainWindow::Label1, "Label1", "平面进度条"},
        {&MainWindow::Option4, "Option4", &MainWindow::Label2, "Label2", "立体进度条"}}},
      {&MainWindow::Label11, "Label11", "均衡器拖放条：", 640, 121, &MainWindow::Frame3, "Frame3", 640,
       {{&MainWindow::Option5, "Option5", &MainWindow::Label10, "Label10", "显  示"},
        {&MainWindow::Option6, "Option6", &MainWindow::Label9, "Label9", "不显示"}}},
  };
  for (const StyleGroup& g : kGroups) {
    this->*g.heading =
        MakeLabel(this, g.headingName, QString::fromUtf8(g.headingText), {g.headingX, 336, g.headingWidth, 17});
    QWidget* frame = new QWidget(this);
    frame->setObjectName(QString::fromLatin1(g.frameName));
    frame->setGeometry(g.frameX, 352, 127, 78);
    this->*g.frame = frame;
    for (int i = 0; i < 2; ++i) {
      const Choice& c = g.choices[i];
      const int top = 24 + 24 * i;
      auto* option = new QRadioButton(frame);
      option->setObjectName(QString::fromLatin1(c.optionName));
      option->setGeometry(24, top, 17, 17);
      this->*c.option = option;
      this->*c.label = MakeLabel(frame, c.labelName, QString::fromUtf8(c.text), {48, top, 73, 17});
    }
  }
  // The equalizer sliders are shown by design.
  Option5->setChecked(true);

  for (int n = 0; n < 7; ++n) {
    Link[n] = new LinkBox(this);
    Link[n]->setObjectName(QStringLiteral("Link(%1)").arg(n));
    Link[n]->setGeometry(26 + 106 * n, 464, 100, 65);
    connect(Link[n], &LinkBox::Clicked, this, [this, n] { LinkClicked(n); });
  }
  // Link(0) is part of the window: the tool's own logo and the maker's name.
  Link[0]->SetPicture(uikit::BuiltInImage("logo.bmp"));
  Link[0]->setToolTip(QString::fromUtf8(kLinkTipPrefix) + MakerName());

  menu = new uikit::ItemListMenu(this);
  menu->setGeometry(632, 56, 145, 265);
  connect(menu, &uikit::ItemListMenu::itemClicked, this, &MainWindow::RunMenuItem);

  // The quick help covers the preview and the name boxes while it is shown.
  panel6 = MakePanel(this, "quickHelpPanel", {328, 56, 297, 265});
  qhelp = new QPlainTextEdit(this);
  qhelp->setObjectName(QStringLiteral("qhelp"));
  qhelp->setGeometry(344, 72, 265, 233);
  qhelp->setReadOnly(true);
  qhelp->setFont(InterfaceFont(12));  // 9 points
  qhelp->setPlainText(PlainLines(kQuickHelpText));
  qhelp->viewport()->installEventFilter(this);
  panel6->hide();
  qhelp->hide();

  // The window takes the outline of an interface skin that has one.
  shape = new uikit::ShapedWindow(this);
}

void MainWindow::StartUp() {
  // The sample picture is the design-time picture of the picture view.
  Step("sample picture", [&] { picture_.SetPicture(SamplePicture()); });
  Step("menu", [&] { BuildMenu(); });
  // Templates that cannot be loaded are reported by name as they are loaded.
  Step("templates", [&] { StandardTemplates(); });
  Step("skins folder", [&] { LoadSkinsFolder(skins_); });
  Option1->setChecked(true);
  Option3->setChecked(true);
  LayOutPicture();
  Step("links", [&] { LoadLinks(); });
}

void MainWindow::BuildMenu() {
  // A skin that cannot be drawn does not cost the window its menu: the items come first.
  for (const char* item : kMenuItems) menu->addItem(QString::fromUtf8(item));
  (void)uikit::ApplyInterfaceSkin(this, uikit::InstalledInterfaceSkin());
}

void MainWindow::RunMenuItem(int index) {
  switch (index) {
    case 0: ShowLocator(); break;
    case 1: OpenPicture(); break;
    case 2: HideQuickHelp(); Preview(); break;
    case 3: HideQuickHelp(); BuildSkin(); break;
    case 4: ShowQuickHelp(); break;
    case 5: ShowAbout(); break;
    case 6: OpenHomePage(); break;
    case 7: OpenFeedbackMail(); break;
    default: break;
  }
}

void MainWindow::OpenPicture() {
  const QString file = GetOpenFileName(this, QtFileFilter(QString::fromUtf8(kPictureFilter)));
  if (!file.isEmpty()) {
    auto refuse = [&](const std::string& text) { ShowMessage(this, {text, MessageIcon::Warning, ""}); };
    try {
      const PicturePtr picture = LoadPicture(std::filesystem::path(ToNative(file)));
      if (CropRangeOf(picture->Width(), picture->Height()).fits16Bits) {
        picture_.SetPicture(picture);
      } else {
        refuse("无法读取图片文件 \"" + ToNative(file) + "\"：图片尺寸超出滚动条的范围");
      }
    } catch (const PictureError& e) {
      refuse(e.what());
    } catch (const std::bad_alloc&) {
      refuse("无法读取图片文件 \"" + ToNative(file) + "\"：内存不足");
    }
  }
  // In every case the frame is laid out again and both scroll positions return to 0.
  LayOutPicture();
}

void MainWindow::HideQuickHelp() {
  qhelp->hide();
  panel6->hide();
}

void MainWindow::ShowQuickHelp() {
  panel6->show();
  panel6->raise();
  qhelp->show();
  qhelp->raise();
}

SkinRequest MainWindow::Request() const {
  SkinRequest request;
  request.picture = picture_.GetPicture();
  request.cropX = HScroll1->value();
  request.cropY = VScroll1->value();
  request.name = ToNative(Text1->text());
  request.folderName = ToNative(Text2->text());
  request.shuffleStyle = Option2->isChecked() ? ShuffleStyle::Two : ShuffleStyle::One;
  request.positionBarStyle = Option4->isChecked() ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
  request.equalizerSliders = Option6->isChecked() ? EqualizerSliders::Hidden : EqualizerSliders::Shown;
  request.skinsFolder = skins_.folder;
  return request;
}

void MainWindow::Preview() {
  const SkinRequest request = Request();
  try {
    mainBackground_.SetPicture(
        ComposeMainBackground(request.picture, request.cropX, request.cropY, request.positionBarStyle));
  } catch (const std::exception& e) {
    ShowMessage(this, {FailureMessage(BuildFailure::Unexpected, {}, e.what()), MessageIcon::Error, msg::kErrorTitle});
  }
  Picture3->update();
}

void MainWindow::BuildSkin() {
  if (building_) return;
  building_ = true;
  SkinRequest request = Request();
  // Players other than the classic one need the further files of a complete skin.
  request.completeSkin = WantsCompleteSkin(skins_.folder, CompleteSkinsSetting());
  BuildView view(*this);
  const BuildOutcome outcome = tarvel::BuildSkin(request, view);
  // The preview shows the finished main background, with the name and the time colon.
  if (outcome.Built()) mainBackground_.SetPicture(outcome.mainBackground);
  building_ = false;
  Picture3->update();
}

void MainWindow::LoadLinks() {
  for (int n = 1; n <= 6; ++n) {
    const QString file = ProgramFolder() + QStringLiteral("/link/logo%1.bmp").arg(n);
    // A logo that cannot be read ends the step: it and the following links stay empty.
    const PicturePtr logo = LoadPicture(std::filesystem::path(ToNative(file)));
    Link[n]->SetPicture(ToQImage(*logo));
    Link[n]->setToolTip(QString::fromUtf8(kLinkTipPrefix) +
                        LinkSetting(QStringLiteral("tiptext%1").arg(n)));
  }
}

void MainWindow::LinkClicked(int n) {
  if (n == 0) {
    OpenHomePage();
  } else {
    OpenLink(n);
  }
}

void MainWindow::ShowLocator() {
  if (!Form2) {
    Form2 = new LocatorWindow(skins_, this);
    CentreOnScreen(Form2);
  }
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

void MainWindow::ShowAbout() {
  if (!frmAbout) {
    frmAbout = new AboutWindow(this);
    CentreOnScreen(frmAbout);
  }
  frmAbout->show();
  frmAbout->raise();
  frmAbout->activateWindow();
}

void MainWindow::LayOutPicture() {
  const CropRange range = CropRangeOf(picture_.ScaleWidth(), picture_.ScaleHeight());
  Picture2->FitCanvas();
  struct Bar {
    QScrollBar* widget;
    int max;
  };
  for (const Bar& bar : {Bar{HScroll1, range.maxX}, Bar{VScroll1, range.maxY}}) {
    const QSignalBlocker block(bar.widget);
    bar.widget->setRange(0, std::max(bar.max, 0));
    bar.widget->setValue(0);
    bar.widget->setVisible(bar.max > 0);  // a picture no larger than the frame has nothing to scroll
  }
  const QRect frame = Picture1->geometry();
  HScroll1->setGeometry(frame.left(), frame.bottom() + 1, frame.width(), 17);
  VScroll1->setGeometry(frame.right() + 1, frame.top(), 17, frame.height());
  ScrollChanged();
  Picture2->update();
}

void MainWindow::ScrollChanged() { Picture2->move(-HScroll1->value(), -VScroll1->value()); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the quick-help text hides it.
  if (watched == qhelp->viewport() && event->type() == QEvent::MouseButtonRelease) HideQuickHelp();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSkinsFolder(skins_);
  // Closing the main window ends the program with every other window.
  for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(frmAbout),
                          static_cast<QWidget*>(Form3)}) {
    if (window != nullptr) window->close();
  }
  event->accept();
}

}  // namespace tarvel
