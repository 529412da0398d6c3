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
#include "core/SkinMain.h"
#include "core/Templates.h"
#include "eqpl/SkinBuild.h"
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

template <typename F>
void Step(F&& step) {
  try {
    step();
  } catch (...) {
    // A start-up step that fails is abandoned without a message; the next one runs.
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

  void ShowProgressWindow() override {
    // Every build starts with a fresh window: the starting message, the value 0, the timer off.
    if (window_.Form3) {
      window_.Form3->Timer1.stop();
      window_.Form3->close();
    }
    window_.Form3 = new ProgressWindow(&window_);
    CentreOnScreen(window_.Form3);
    window_.Form3->show();
  }
  void ProcessEvents() override {
    // Once, so that the window is drawn; input waits until the build has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (window_.Form3) window_.Form3->repaint();
  }
  void SetProgress(int value) override {
    if (window_.Form3) window_.Form3->SetProgress(value);
  }
  void BuildSucceeded(const std::string& text) override {
    if (window_.Form3) window_.Form3->Succeeded(QString::fromStdString(text));
  }
  void CloseProgressWindow() override {
    if (window_.Form3) window_.Form3->close();
  }
  void ShowMessage(const Message& message) override { tarvel::ShowMessage(&window_, message); }

 private:
  MainWindow& window_;
};

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm_Main"));
  setWindowTitle(QStringLiteral("Tarvel"));
  setWindowFlag(Qt::FramelessWindowHint);  // the skinned frame draws the frame
  resize(788, 555);
  CreateControls();
  StartUp();
}

MainWindow::~MainWindow() { bench_.Observer = nullptr; }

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
  Picture1 = new CanvasView(bench_.Picture1, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(18, 64);
  auto* interior = new QWidget(Picture1);  // clips the picture to the frame's interior
  interior->setGeometry(kFrameBorder, kFrameBorder, bench_.Picture1.ScaleWidth(),
                        bench_.Picture1.ScaleHeight());
  Picture2 = new CanvasView(bench_.Picture2, interior);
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

  Picture3 = new CanvasView(bench_.Picture3, this);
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
    bench_.Text1 = text.toStdString();
    Text2->setText(text);  // the folder name follows the skin name on every change
  });
  connect(Text2, &QLineEdit::textChanged, this,
          [this](const QString& text) { bench_.Text2 = text.toStdString(); });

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
  {
    // Option5 is selected by design; its effect is the equalizer canvas's initial size.
    const QSignalBlocker block(Option5);
    Option5->setChecked(bench_.Option5);
  }
  const std::array<QRadioButton*, 6> options{Option1, Option2, Option3, Option4, Option5, Option6};
  for (int n = 1; n <= 6; ++n) {
    connect(options[n - 1], &QRadioButton::toggled, this, [this, n](bool on) {
      if (on) OptionSelected(n);
    });
  }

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
  // The sample picture is the design-time picture of Picture2.
  Step([&] { bench_.Picture2.SetPicture(SamplePicture()); });
  Step([&] { BuildMenu(); });
  Step([&] { LoadTemplates(bench_); });
  Step([&] { LoadSkinsFolder(bench_); });
  Step([&] {
    const QSignalBlocker block(Option1);
    Option1->setChecked(true);
    ApplyOption(1);
  });
  Step([&] {
    const QSignalBlocker block(Option3);
    Option3->setChecked(true);
    ApplyOption(3);
  });
  Step([&] { LayoutSource(bench_); });
  ShowLayout();
  Step([&] { LoadLinks(); });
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
    const PicturePtr previous = bench_.Picture2.GetPicture();
    auto refuse = [&](const std::string& text) {
      bench_.Picture2.SetPicture(previous);
      ShowMessage(this, {text, MessageIcon::Warning, ""});
    };
    try {
      bench_.Picture2.SetPicture(LoadPicture(std::filesystem::path(ToNative(file))));
      LayoutSource(bench_);  // fails when the size does not fit the scroll ranges
    } catch (const PictureError& e) {
      refuse(e.what());
    } catch (const BuildError&) {
      refuse("无法读取图片文件 \"" + ToNative(file) + "\"：图片尺寸超出滚动条的范围");
    } catch (const std::bad_alloc&) {
      refuse("无法读取图片文件 \"" + ToNative(file) + "\"：内存不足");
    }
  }
  // In every case the frame is laid out again and both scroll positions return to 0.
  try {
    LayoutSource(bench_);
  } catch (const BuildError&) {
  }
  ShowLayout();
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

void MainWindow::Preview() {
  try {
    DrawMainBackground(bench_);
  } catch (const BuildError& e) {
    ShowMessage(this, {msg::BuildFailed(e.Code()), MessageIcon::Error, msg::kErrorTitle});
  }
  Picture3->update();
}

void MainWindow::BuildSkin() {
  if (building_) return;
  building_ = true;
  // Players other than the classic one need the further files of a complete skin.
  bench_.CompleteSkin = WantsCompleteSkin(bench_.SkinsDir, CompleteSkinsSetting());
  BuildView view(*this);
  bench_.Observer = &view;
  tarvel::BuildSkin(bench_);
  bench_.Observer = nullptr;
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
    Form2 = new LocatorWindow(bench_, this);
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

void MainWindow::ApplyOption(int n) {
  switch (n) {
    case 1: bench_.SelectOption1(); break;
    case 2: bench_.SelectOption2(); break;
    case 3: bench_.SelectOption3(); break;
    case 4: bench_.SelectOption4(); break;
    case 5: bench_.SelectOption5(); break;
    case 6: bench_.SelectOption6(); break;
    default: break;
  }
}

void MainWindow::OptionSelected(int n) {
  try {
    ApplyOption(n);
  } catch (const std::exception& e) {
    // Only a template missing from the program can make a style unavailable.
    ShowMessage(this, {std::string("无法切换样式：") + e.what(), MessageIcon::Warning, ""});
  }
}

void MainWindow::ShowLayout() {
  const QRect frame(bench_.Picture1.Left(), bench_.Picture1.Top(), Picture1->width(), Picture1->height());
  Picture1->move(frame.topLeft());
  Picture2->FitCanvas();
  Picture2->move(bench_.Picture2.Left(), bench_.Picture2.Top());
  Picture2->update();

  struct Bar {
    QScrollBar* widget;
    const ScrollBar& state;
  };
  for (const Bar& bar : {Bar{HScroll1, bench_.HScroll1}, Bar{VScroll1, bench_.VScroll1}}) {
    const QSignalBlocker block(bar.widget);
    bar.widget->setRange(0, std::max(bar.state.Max, 0));  // a negative maximum hides the bar
    bar.widget->setValue(bar.state.Value);
    bar.widget->setVisible(bar.state.Visible);
  }
  HScroll1->setGeometry(frame.left(), frame.bottom() + 1, frame.width(), 17);
  VScroll1->setGeometry(frame.right() + 1, frame.top(), 17, frame.height());
}

void MainWindow::ScrollChanged() {
  bench_.HScroll1.Value = HScroll1->value();
  bench_.VScroll1.Value = VScroll1->value();
  ScrollMoved(bench_);
  Picture2->move(bench_.Picture2.Left(), bench_.Picture2.Top());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the quick-help text hides it.
  if (watched == qhelp->viewport() && event->type() == QEvent::MouseButtonRelease) HideQuickHelp();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSkinsFolder(bench_);
  // Closing the main window ends the program with every other window.
  for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(frmAbout),
                          static_cast<QWidget*>(Form3)}) {
    if (window != nullptr) window->close();
  }
  event->accept();
}

}  // namespace tarvel
