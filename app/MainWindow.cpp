#include "app/MainWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <functional>
#include <new>

#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/CanvasView.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/LinkBox.h"
#include "app/LocatorWindow.h"
#include "app/Links.h"
#include "app/PictureNavigator.h"
#include "app/PictureOverview.h"
#include "app/PlayerPreviewWindow.h"
#include "app/PlayerSkinFolders.h"
#include "app/ProgressWindow.h"
#include "app/SkinsFolder.h"
#include "app/UiText.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinSheets.h"
#include "core/Templates.h"
#include "core/Translate.h"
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

// Paragraphs, not lines: the box wraps them at its own width.
const char* const kQuickHelpText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "快速帮助：\n"
    "\n"
    "一，先选定皮肤目录：点“定位Skins目录”，单击找到的播放器目录，或输入路径。"
    "Audacious 的皮肤目录是 ~/.local/share/audacious/Skins，qmmp 的是 ~/.qmmp/skins"
    "（或 ~/.local/share/qmmp/skins），Winamp 的是它安装目录下的 Skins 目录"
    "（用 Wine 时通常是 ~/.wine/drive_c/Program Files/Winamp/Skins）。"
    "选定的目录显示在主窗口下方。\n"
    "\n"
    "二，点“调入图片”调入用于制作皮肤的图片，也可以把图片文件拖放到窗口上，或按 Ctrl+V 粘贴；"
    "支持BMP、JPEG、PNG、WebP、GIF和TIFF格式的图片，图片尺寸必须大于277*346像素。\n"
    "\n"
    "三，用图片框的滚动条（或在图片上拖动、滚动滚轮、按方向键）调整图片的位置。\n"
    "\n"
    "四，点“预览”查看效果。\n"
    "\n"
    "五，输入皮肤名称，点“生成皮肤”或在名称框中按回车生成皮肤。文件夹名称跟着皮肤名称变，"
    "直到您自己改了它；清空它又会跟着变。Audacious、qmmp 和 Webamp 需要完整皮肤，"
    "请保留“完整皮肤”的勾选。\n"
    "\n"
    "六，在播放器中选用生成的皮肤：Winamp 在它的皮肤列表中选择；Audacious 在设置的“外观”页"
    "选用 Winamp 经典界面，再在皮肤列表中选择；qmmp 在设置的“外观”页选择。\n");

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

// The local file or folder a drop or a paste names: its first local URL, or text that is
// one absolute path or file URL of something that exists (some programs copy a file as text).
QString LocalPathIn(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  if (data->hasText()) {
    const QString text = data->text().trimmed();
    if (text.contains(QLatin1Char('\n'))) return {};
    const QString path = text.startsWith(QStringLiteral("file:")) ? QUrl(text).toLocalFile() : text;
    if (!path.isEmpty() && QFileInfo(path).isAbsolute() && QFileInfo::exists(path)) return path;
  }
  return {};
}

bool IsPasteKey(QEvent* event) {
  return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
}

}  // namespace

// Drives the progress window and the message boxes from a build.
class MainWindow::BuildView : public BuildObserver {
 public:
  explicit BuildView(MainWindow& window) : window_(window) {}

  void Started() override {
    // Every build starts with a fresh window: the starting message, the value 0, the timer off.
    if (window_.progress) {
      window_.progress->closeTimer.stop();
      window_.progress->close();
    }
    window_.progress = new ProgressWindow(&window_);
    CentreOnScreen(window_.progress);
    window_.progress->show();
    // Once, so that the window is drawn; input waits until the build has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (window_.progress) window_.progress->repaint();
  }
  void StepDone(BuildStep step) override {
    if (window_.progress) window_.progress->SetProgress(ProgressValue(step));
  }
  void Succeeded(const std::string& text) override {
    if (window_.progress) window_.progress->Succeeded(QString::fromStdString(text));
  }
  void Abandoned() override {
    if (window_.progress) window_.progress->close();
  }
  void ShowMessage(const Message& message) override { tarvel::ShowMessage(&window_, message); }

 private:
  MainWindow& window_;
};

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      viewportCanvas_("frame", kFrameWidth, kFrameHeight),
      picture_("picture", 0, 0, kControlFace, true),
      mainBackground_("main background", SpecOf(SheetId::Main).width, SpecOf(SheetId::Main).height) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Tarvel"));
  setWindowFlag(Qt::FramelessWindowHint);  // the skinned frame draws the frame
  resize(788, 555);
  CreateControls();
  StartUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  // The frame first and the panels next, so that the controls they surround lie above them.
  skinnedFrame = MakeFrame(this, windowTitle(), true);
  picturePanel = MakePanel(this, "picturePanel", {10, 56, 315, 385});
  previewPanel = MakePanel(this, "previewPanel", {328, 56, 297, 137});
  skinNamePanel = MakePanel(this, "skinNamePanel", {328, 216, 297, 33});
  folderNamePanel = MakePanel(this, "folderNamePanel", {328, 288, 297, 33});
  buttonStylePanel = MakePanel(this, "buttonStylePanel", {326, 350, 145, 89});
  positionBarStylePanel = MakePanel(this, "positionBarStylePanel", {478, 350, 145, 89});
  equalizerSliderPanel = MakePanel(this, "equalizerSliderPanel", {630, 350, 145, 89});
  skinsFolderPanel = MakePanel(this, "skinsFolderPanel", {10, 448, 765, 33});
  linksPanel = MakePanel(this, "linksPanel", {10, 548, 765, 81});

  // Picture positioning: the frame, the picture inside its interior, the two scroll bars.
  pictureFrame = new CanvasView(viewportCanvas_, this);
  pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame->move(18, 64);
  auto* interior = new QWidget(pictureFrame);  // clips the picture to the frame's interior
  interior->setGeometry(kFrameBorder, kFrameBorder, viewportCanvas_.Width(), viewportCanvas_.Height());
  pictureView = new CanvasView(picture_, interior);
  pictureView->setObjectName(QStringLiteral("pictureView"));

  horizontalScroll = new QScrollBar(Qt::Horizontal, this);
  horizontalScroll->setObjectName(QStringLiteral("horizontalScroll"));
  verticalScroll = new QScrollBar(Qt::Vertical, this);
  verticalScroll->setObjectName(QStringLiteral("verticalScroll"));
  for (QScrollBar* bar : {horizontalScroll, verticalScroll}) {
    // The picture, and the live preview, follow the thumb while it is dragged.
    bar->setTracking(true);
    bar->setSingleStep(1);
    bar->setPageStep(15);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &MainWindow::ScrollChanged);
  }
  navigator_ = new PictureNavigator(pictureFrame, pictureView, horizontalScroll, verticalScroll, this);

  mainPreview = new CanvasView(mainBackground_, this);
  mainPreview->setObjectName(QStringLiteral("mainPreview"));
  mainPreview->move(337, 64);

  skinNameLabel = MakeLabel(this, "skinNameLabel", UiText("MainWindow", "皮肤名称："), {336, 200, 185, 17});
  skinNameEdit = new QLineEdit(this);
  skinNameEdit->setObjectName(QStringLiteral("skinNameEdit"));
  skinNameEdit->setGeometry(344, 224, 273, 21);
  folderNameLabel =
      MakeLabel(this, "folderNameLabel", UiText("MainWindow", "Winamp皮肤目录下文件夹名称："), {336, 272, 225, 17});
  folderNameEdit = new QLineEdit(this);
  folderNameEdit->setObjectName(QStringLiteral("folderNameEdit"));
  folderNameEdit->setGeometry(344, 296, 273, 21);
  skinNameEdit->setToolTip(UiText("MainWindow", "印在标题栏上的皮肤名称；按回车生成皮肤"));
  folderNameEdit->setToolTip(
      UiText("MainWindow", "皮肤目录下为这个皮肤新建的文件夹；改过后不再跟着皮肤名称变，清空后又跟着变；按回车生成皮肤"));
  // The legible style, right of the skin name's label, just below the preview it changes.
  legibleStyle = MakeCheckBox(this, "legibleStyle", UiText("MainWindow", kLegibleStyleText),
                              UiText("MainWindow", kLegibleStyleExplanation), {533, 196, 88, 20});
  connect(legibleStyle, &QCheckBox::toggled, this, &MainWindow::LegibleStyleChanged);
  // A picture or folder dropped or pasted on a name box is the window's, never text.
  for (QLineEdit* edit : {skinNameEdit, folderNameEdit}) edit->installEventFilter(this);
  setAcceptDrops(true);
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  paste->setObjectName(QStringLiteral("pasteShortcut"));
  connect(paste, &QShortcut::activated, this, [this] { PasteFromClipboard(); });
  connect(skinNameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The folder name follows the skin name until the user has edited it.
    if (folderFollowsName_) folderNameEdit->setText(text);
    RefreshPlayerPreview();
  });
  connect(folderNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    // An edit by the user unlinks the folder name; clearing it links it again.
    folderFollowsName_ = text.isEmpty();
  });
  for (QLineEdit* edit : {skinNameEdit, folderNameEdit}) {
    connect(edit, &QLineEdit::returnPressed, this, [this] { RunMenuItem(3); });
  }

  // The three style groups: a heading, a group box without caption, and two option buttons, each
  // with its text in a label beside it.
  struct Choice {
    QRadioButton* MainWindow::*option;
    const char* optionName;
    QLabel* MainWindow::*label;
    const char* labelName;
    const char* text;
    const char* tip;  // what the choice changes in the skin
  };
  struct StyleGroup {
    QLabel* MainWindow::*heading;
    const char* headingName;
    const char* headingText;
    int headingX, headingWidth;
    QWidget* MainWindow::*group;
    const char* groupName;
    int groupX;
    Choice choices[2];
  };
  static const StyleGroup kGroups[] = {
      {&MainWindow::shuffleStyleHeading, "shuffleStyleHeading", QT_TRANSLATE_NOOP("MainWindow", "重复播放等按钮样式："), 336, 129,
       &MainWindow::shuffleStyleGroup, "shuffleStyleGroup", 336,
       {{&MainWindow::shuffleStyle1, "shuffleStyle1", &MainWindow::shuffleStyle1Label, "shuffleStyle1Label", QT_TRANSLATE_NOOP("MainWindow", "样式1"),
         QT_TRANSLATE_NOOP("MainWindow", "重复、随机播放按钮：方形按钮带指示灯，打开时灯亮")},
        {&MainWindow::shuffleStyle2, "shuffleStyle2", &MainWindow::shuffleStyle2Label, "shuffleStyle2Label",
         QT_TRANSLATE_NOOP("MainWindow", "样式2"), QT_TRANSLATE_NOOP("MainWindow", "重复、随机播放按钮：圆角按钮不带指示灯，打开时整个按钮发亮")}}},
      {&MainWindow::positionBarHeading, "positionBarHeading", QT_TRANSLATE_NOOP("MainWindow", "进度条样式："), 486, 81,
       &MainWindow::positionBarGroup, "positionBarGroup", 488,
       {{&MainWindow::flatPositionBar, "flatPositionBar", &MainWindow::flatPositionBarLabel, "flatPositionBarLabel",
         QT_TRANSLATE_NOOP("MainWindow", "平面进度条"), QT_TRANSLATE_NOOP("MainWindow", "播放进度条画成平的长条")},
        {&MainWindow::sunkenPositionBar, "sunkenPositionBar", &MainWindow::sunkenPositionBarLabel,
         "sunkenPositionBarLabel", QT_TRANSLATE_NOOP("MainWindow", "立体进度条"), QT_TRANSLATE_NOOP("MainWindow", "播放进度条画成凹下去的槽，带立体边")}}},
      {&MainWindow::equalizerSlidersHeading, "equalizerSlidersHeading", QT_TRANSLATE_NOOP("MainWindow", "均衡器拖放条："), 640, 121,
       &MainWindow::equalizerSlidersGroup, "equalizerSlidersGroup", 640,
       {{&MainWindow::showEqualizerSliders, "showEqualizerSliders", &MainWindow::showSlidersLabel,
         "showSlidersLabel", QT_TRANSLATE_NOOP("MainWindow", "显  示"), QT_TRANSLATE_NOOP("MainWindow", "均衡器窗口画出各频段的拖放条")},
        {&MainWindow::hideEqualizerSliders, "hideEqualizerSliders", &MainWindow::hideSlidersLabel,
         "hideSlidersLabel", QT_TRANSLATE_NOOP("MainWindow", "不显示"), QT_TRANSLATE_NOOP("MainWindow", "均衡器窗口不画拖放条，只留图片")}}},
  };
  for (const StyleGroup& g : kGroups) {
    this->*g.heading =
        MakeLabel(this, g.headingName, UiText("MainWindow", g.headingText), {g.headingX, 336, g.headingWidth, 17});
    QWidget* group = new QWidget(this);
    group->setObjectName(QString::fromLatin1(g.groupName));
    group->setGeometry(g.groupX, 352, 127, 78);
    this->*g.group = group;
    for (int i = 0; i < 2; ++i) {
      const Choice& c = g.choices[i];
      const int top = 24 + 24 * i;
      auto* option = new QRadioButton(group);
      option->setObjectName(QString::fromLatin1(c.optionName));
      option->setGeometry(24, top, 17, 17);
      this->*c.option = option;
      // A style change redraws the live preview once, when the newly chosen button turns on.
      connect(option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RefreshPlayerPreview();
      });
      QLabel* label = MakeLabel(group, c.labelName, UiText("MainWindow", c.text), {48, top, 73, 17});
      this->*c.label = label;
      // The label is part of its option: a click on it chooses the option.
      label->setProperty("option", QVariant::fromValue(static_cast<QObject*>(option)));
      label->installEventFilter(this);
      option->setToolTip(UiText("MainWindow", c.tip));
      label->setToolTip(UiText("MainWindow", c.tip));
    }
  }
  // The equalizer sliders are shown by design.
  showEqualizerSliders->setChecked(true);

  // The skins folder, always in view, with the button that opens the locator.
  skinsFolderLabel = MakeLabel(this, "skinsFolderLabel", UiText("MainWindow", "皮肤目录："), {20, 456, 70, 17});
  skinsFolderPath = MakeLabel(this, "skinsFolderPath", QString(), {90, 456, 584, 17});
  chooseSkinsFolderButton = new QPushButton(UiText("MainWindow", "选择…"), this);
  chooseSkinsFolderButton->setObjectName(QStringLiteral("chooseSkinsFolderButton"));
  chooseSkinsFolderButton->setGeometry(680, 452, 89, 25);
  chooseSkinsFolderButton->setToolTip(UiText("MainWindow", "打开“定位Skins目录”窗口"));
  connect(chooseSkinsFolderButton, &QPushButton::clicked, this, &MainWindow::ShowLocator);

  completeSkinCheck = new QCheckBox(UiText("MainWindow", "完整皮肤（含 text.bmp 等，Audacious/qmmp/Webamp 需要）"), this);
  completeSkinCheck->setObjectName(QStringLiteral("completeSkinCheck"));
  completeSkinCheck->setGeometry(18, 488, 600, 20);
  completeSkinCheck->setToolTip(UiText(
      "MainWindow",
      "除 13 张位图外，再写入 text.bmp（文字和数字的字体）、pledit.txt（播放列表的颜色）和 "
      "viscolor.txt（频谱的颜色）。Audacious 没有 text.bmp 就不载入皮肤。"));
  completeSkinCheck->setChecked(CompleteSkinsSetting());
  connect(completeSkinCheck, &QCheckBox::toggled, this, [](bool on) { SetCompleteSkinsSetting(on); });

  resultLabel = MakeLabel(this, "resultLabel", QString(), {18, 514, 656, 17});
  resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  openFolderButton = new QPushButton(UiText("MainWindow", "打开文件夹"), this);
  openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
  openFolderButton->setGeometry(680, 510, 89, 25);
  openFolderButton->setToolTip(UiText("MainWindow", "在文件管理器中打开生成的皮肤文件夹"));
  connect(openFolderButton, &QPushButton::clicked, this, [this] {
    if (!builtFolder_.isEmpty()) ShellOpen(builtFolder_);
  });
  resultLabel->hide();
  openFolderButton->hide();

  for (int n = 0; n < 7; ++n) {
    links[n] = new LinkBox(this);
    links[n]->setObjectName(QStringLiteral("link%1").arg(n));
    links[n]->setGeometry(26 + 106 * n, 556, 100, 65);
    connect(links[n], &LinkBox::Clicked, this, [this, n] { LinkClicked(n); });
  }
  // The first link is part of the window: the tool's own logo, opening its home page.
  links[0]->SetPicture(uikit::BuiltInImage("logo.bmp"));

  menu = new uikit::ItemListMenu(this);
  menu->setGeometry(632, 56, 145, 265);
  connect(menu, &uikit::ItemListMenu::ItemClicked, this, &MainWindow::RunMenuItem);

  // The quick help covers the preview and the name boxes while it is shown.
  quickHelpPanel = MakePanel(this, "quickHelpPanel", {328, 56, 297, 265});
  quickHelp = new QPlainTextEdit(this);
  quickHelp->setObjectName(QStringLiteral("quickHelp"));
  quickHelp->setGeometry(344, 72, 265, 233);
  quickHelp->setReadOnly(true);
  quickHelp->setFont(InterfaceFont(12));  // 9 points
  quickHelp->setPlainText(UiText("MainWindow", kQuickHelpText));
  // Paragraphs wrap at the box's width, between words or, in Chinese, between characters.
  quickHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  quickHelp->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  quickHelp->viewport()->installEventFilter(this);
  quickHelpPanel->hide();
  quickHelp->hide();

  // The window takes the outline of an interface skin that has one.
  shape = new uikit::ShapedWindow(this);
}

void MainWindow::StartUp() {
  // The sample picture is the design-time picture of the picture view.
  Step("sample picture", [&] { picture_.SetPicture(SamplePicture()); });
  Step("menu", [&] { BuildMenu(); });
  // Templates that cannot be loaded are reported by name as they are loaded.
  Step("templates", [&] { StandardTemplates(); });
  Step("skins folder", [&] {
    LoadSkinsFolder(skins_);
    // A remembered folder that has gone is not replaced by another: none is chosen.
    forgottenSkinsFolder_ = FromNative(ForgetMissingSkinsFolder(skins_));
  });
  ShowSkinsFolder();
  shuffleStyle1->setChecked(true);
  flatPositionBar->setChecked(true);
  {
    // The remembered choice, set without writing it back.
    const QSignalBlocker block(legibleStyle);
    legibleStyle->setChecked(QSettings().value(QString::fromLatin1(kLegibleStyleKey), false).toBool());
  }
  LayOutPicture();
  Step("links", [&] { LoadLinks(); });
  FitToContents();
}

void MainWindow::FitToContents() {
  const bool anyLink = std::any_of(links.begin() + 1, links.end(), [](LinkBox* l) { return !l->isHidden(); });
  linksPanel->setVisible(anyLink);
  links[0]->setVisible(anyLink);
  // Every control stays reachable: the window is never smaller than what it holds.
  const QSize contents(788, anyLink ? 647 : 555);
  setMinimumSize(contents);
  resize(std::max(width(), contents.width()), std::max(height(), contents.height()));
}

void MainWindow::SetSkinsFolder(const QString& folder) {
  const QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
  skins_.folder = ToNative(cleaned);
  skins_.drive = cleaned.isEmpty() ? std::string() : ToNative(VolumeRootOf(cleaned));
  forgottenSkinsFolder_.clear();
  // The players that need complete skins tick the box themselves.
  if (!cleaned.isEmpty() && IsPlayerSkinFolder(std::filesystem::path(ToNative(cleaned)), CurrentPlayerFolderPlaces())) {
    completeSkinCheck->setChecked(true);
  }
  if (locator && !cleaned.isEmpty() && locator->OpenedFolder() != cleaned) locator->OpenFolder(cleaned);
  ShowSkinsFolder();
}

void MainWindow::ShowSkinsFolder() {
  const QString folder = FromNative(skins_.folder);
  QString text;
  QString tip;
  if (!folder.isEmpty()) {
    text = folder;
    tip = folder;
    if (!QFileInfo(folder).isDir()) text += UiText("MainWindow", "（不存在）");
  } else if (!forgottenSkinsFolder_.isEmpty()) {
    text = UiText("MainWindow", "未选择（上次的目录 %1 已不存在）").arg(forgottenSkinsFolder_);
    tip = text;
  } else {
    text = UiText("MainWindow", "未选择，请点“选择…”或菜单“定位Skins目录”");
    tip = text;
  }
  skinsFolderPath->setText(skinsFolderPath->fontMetrics().elidedText(text, Qt::ElideMiddle, skinsFolderPath->width()));
  skinsFolderPath->setToolTip(tip);
}

void MainWindow::BuildMenu() {
  // A skin that cannot be drawn does not cost the window its menu: the items come first.
  for (const char* item : kMenuItems) menu->AddItem(UiText("MainWindow", item));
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
    case 6:
      if (!OpenHomePage()) GuideMissing();
      break;
    case 7:
      if (!OpenFeedbackMail()) GuideMissing();
      break;
    default: break;
  }
}

void MainWindow::OpenPicture() {
  const QString last = QSettings().value(QLatin1String(kLastPictureFolderKey)).toString();
  const QString file = GetOpenFileName(this, QtFileFilter(UiText("MainWindow", kPictureFilter)),
                                       !last.isEmpty() && QFileInfo(last).isDir() ? last : QString());
  // A cancelled dialog keeps the picture and where it lies.
  if (file.isEmpty()) return;
  LoadPictureFile(file);
}

bool MainWindow::LoadPictureFile(const QString& file) {
  // The next open dialog starts where this picture came from, even if it is refused: the
  // user is likely to pick another one beside it.
  QSettings().setValue(QLatin1String(kLastPictureFolderKey), QFileInfo(file).absolutePath());
  const std::string name = ToNative(file);
  return DecodeAndUse([&] { return LoadPicture(std::filesystem::path(name)); }, name);
}

bool MainWindow::DecodeAndUse(const std::function<PicturePtr()>& decode, const std::string& name) {
  PicturePtr picture;
  try {
    picture = decode();
  } catch (const PictureError& e) {
    ShowMessage(this, {e.what(), MessageIcon::Warning, ""});
    return false;
  } catch (const std::bad_alloc&) {
    ShowMessage(this, {msg::CannotReadPicture(name, Translate("MainWindow", "内存不足")), MessageIcon::Warning, ""});
    return false;
  }
  return UsePicture(picture, name);
}

bool MainWindow::LoadImageData(const QImage& image, const std::string& name) {
  // Image data goes through the file decoder's checks as an uncompressed PNG.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(100);  // no compression: quick to write and to read back
    if (image.isNull() || !writer.write(image)) {
      ShowMessage(this, {msg::CannotReadPicture(name, Translate("MainWindow", "没有可用的图片数据")), MessageIcon::Warning, ""});
      return false;
    }
  }
  return DecodeAndUse(
      [&] {
        return DecodePicture(
            {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())}, name);
      },
      name);
}

bool MainWindow::UsePicture(const PicturePtr& picture, const std::string& name) {
  auto refuse = [&](const std::string& text) {
    ShowMessage(this, {text, MessageIcon::Warning, ""});
    return false;
  };
  // The rule of the build, applied when the picture comes in: a smaller picture could be
  // previewed but never built.
  if (!FillsFrame(picture->Width(), picture->Height())) {
    return refuse(msg::PictureTooSmall(name, picture->Width(), picture->Height()));
  }
  if (!CropRangeOf(picture->Width(), picture->Height()).fits16Bits) {
    return refuse(msg::CannotReadPicture(name, Translate("MainWindow", "图片尺寸超出滚动条的范围")));
  }
  picture_.SetPicture(picture);
  // A new picture is laid out afresh, both scroll positions back at 0.
  LayOutPicture();
  // A main background previewed from the previous picture is redrawn from this one, so the
  // window never shows the two side by side.
  if (mainBackground_.GetPicture()) {
    try {
      mainBackground_.SetPicture(ComposeMainBackground(picture, 0, 0, Request().positionBarStyle));
    } catch (const std::exception&) {
      mainBackground_.SetPicture(nullptr);
    }
    mainPreview->update();
  }
  RefreshPlayerPreview();
  return true;
}

bool MainWindow::TakesForWindow(const QMimeData* data) const {
  return data != nullptr && (!LocalPathIn(data).isEmpty() || data->hasImage());
}

bool MainWindow::TakeMimeData(const QMimeData& data) {
  const QString path = LocalPathIn(&data);
  if (!path.isEmpty()) {
    if (QFileInfo(path).isDir()) {
      ChooseSkinsFolder(path);
    } else {
      LoadPictureFile(path);
    }
    return true;
  }
  if (data.hasImage()) {
    LoadImageData(qvariant_cast<QImage>(data.imageData()), Translate("MainWindow", "剪贴板或拖放的图片"));
    return true;
  }
  return false;
}

bool MainWindow::PasteFromClipboard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data != nullptr && TakeMimeData(*data)) return true;
  ShowMessage(this, {Translate("MainWindow", "剪贴板中没有图片，也没有图片文件。"), MessageIcon::None, ""});
  return false;
}

void MainWindow::ChooseSkinsFolder(const QString& folder) {
  ShowLocator();
  if (!locator->OpenFolder(folder)) {
    ShowMessage(this, {Fill(Translate("MainWindow", "无法打开文件夹 \"%1\"。"), {ToNative(folder)}), MessageIcon::Warning, ""});
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (TakesForWindow(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (TakesForWindow(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (TakeMimeData(*event->mimeData())) event->acceptProposedAction();
}

void MainWindow::HideQuickHelp() {
  quickHelp->hide();
  quickHelpPanel->hide();
}

void MainWindow::ShowQuickHelp() {
  quickHelpPanel->show();
  quickHelpPanel->raise();
  quickHelp->show();
  quickHelp->raise();
}

SkinRequest MainWindow::Request() const {
  SkinRequest request;
  request.picture = picture_.GetPicture();
  request.cropX = horizontalScroll->value();
  request.cropY = verticalScroll->value();
  request.name = ToNative(skinNameEdit->text());
  request.folderName = ToNative(folderNameEdit->text());
  request.shuffleStyle = shuffleStyle2->isChecked() ? ShuffleStyle::Two : ShuffleStyle::One;
  request.positionBarStyle =
      sunkenPositionBar->isChecked() ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
  request.equalizerSliders =
      hideEqualizerSliders->isChecked() ? EqualizerSliders::Hidden : EqualizerSliders::Shown;
  request.legible = legibleStyle->isChecked();
  request.skinsFolder = skins_.folder;
  return request;
}

void MainWindow::DrawMainPreview() {
  const SkinRequest request = Request();
  try {
    mainBackground_.SetPicture(ComposeMainBackground(request.picture, request.cropX, request.cropY,
                                                     request.positionBarStyle, request.legible));
  } catch (const std::exception& e) {
    ShowMessage(this, {FailureMessage(BuildFailure::Unexpected, {}, e.what()), MessageIcon::Error, msg::ErrorTitle()});
  }
  previewShown_ = true;
  mainPreview->update();
}

void MainWindow::LegibleStyleChanged(bool on) {
  QSettings().setValue(QString::fromLatin1(kLegibleStyleKey), on);
  if (previewShown_) DrawMainPreview();
  RefreshPlayerPreview();
}

void MainWindow::Preview() {
  DrawMainPreview();
  if (playerPreview == nullptr) {
    playerPreview = new PlayerPreviewWindow(this);
    // Beside the main window (see PlacePlayerPreview). Before it is shown the preview has no
    // frame yet; it will get one like the main window's.
    const QRect main = frameGeometry();
    const QSize decorations = main.size() - size();
    const QSize previewFrame = playerPreview->size() + decorations;
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : main;
    // The picture panel with its scroll bars, in the frame's coordinates.
    const QRect pictureArea = picturePanel->geometry().translated(geometry().topLeft() - main.topLeft());
    const PreviewPlacement place = PlacePlayerPreview(main, previewFrame, area, pictureArea);
    if (place.mainWindow != main.topLeft()) move(place.mainWindow);
    playerPreview->move(place.preview);
    // Dragging the cut areas over the whole picture places the picture too.
    connect(playerPreview->overview, &PictureOverview::cutMoved, this, [this](int x, int y) {
      horizontalScroll->setValue(x);
      verticalScroll->setValue(y);
    });
  }
  playerPreview->show();
  playerPreview->raise();
  RefreshPlayerPreview();
}

void MainWindow::RefreshPlayerPreview() {
  if (playerPreview != nullptr && playerPreview->isVisible()) playerPreview->ShowRequest(Request());
}

void MainWindow::BuildSkin() {
  if (building_) return;
  building_ = true;
  // A chosen skins folder that has gone since it was chosen is named, forgotten, and a new
  // one asked for; nothing is written elsewhere.
  const std::string gone = ForgetMissingSkinsFolder(skins_);
  if (!gone.empty()) {
    forgottenSkinsFolder_ = FromNative(gone);
    ShowSkinsFolder();
    ShowMessage(this, {Fill(Translate("MainWindow", "皮肤目录 \"%1\" 已不存在，皮肤没有生成。请重新定位皮肤目录。"), {gone}),
                       MessageIcon::Warning, ""});
    building_ = false;
    ShowLocator();
    return;
  }
  // A folder name the user cleared follows the skin name again.
  if (folderFollowsName_ && folderNameEdit->text().isEmpty()) folderNameEdit->setText(skinNameEdit->text());
  SkinRequest request = Request();
  // Players other than the classic one need the further files of a complete skin.
  request.completeSkin = completeSkinCheck->isChecked();
  BuildView view(*this);
  const BuildOutcome outcome = tarvel::BuildSkin(request, view);
  // The preview shows the finished main background, with the name and the time colon.
  if (outcome.Built()) mainBackground_.SetPicture(outcome.mainBackground);
  building_ = false;
  mainPreview->update();
  // Where the skin went stays in view, with a button that opens it.
  if (outcome.Built()) {
    builtFolder_ = FromNative(outcome.folder.string());
    const QString text = UiText("MainWindow", "已保存到 %1").arg(builtFolder_);
    resultLabel->setText(resultLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, resultLabel->width()));
    resultLabel->setToolTip(text);
    resultLabel->show();
    openFolderButton->show();
  } else {
    builtFolder_.clear();
    resultLabel->hide();
    openFolderButton->hide();
    // Without a skins folder the build cannot go anywhere: let the user choose one.
    if (outcome.failure == BuildFailure::NoSkinsFolder) ShowLocator();
  }
}

void MainWindow::LoadLinks() {
  // The tool's own logo opens its home page, or the user guide when none is configured.
  links[0]->setToolTip(MakerHomePage().isEmpty() ? UiText("MainWindow", "Tarvel 使用指南")
                                                 : UiText("MainWindow", "Tarvel 主页：%1").arg(MakerHomePage()));
  for (int n = 1; n <= 6; ++n) {
    // Only a configured link is shown, with its logo beside the program or installed.
    const QString target = LinkSetting(QStringLiteral("link%1").arg(n));
    links[n]->setVisible(!target.trimmed().isEmpty());
    if (target.trimmed().isEmpty()) continue;
    const QString tip = LinkSetting(QStringLiteral("tiptext%1").arg(n));
    links[n]->setToolTip((tip.isEmpty() ? target : tip) + QStringLiteral("\n") + target);
    const QString file = LocalizedDataFile(QStringLiteral("link/logo%1.bmp").arg(n));
    try {
      // A logo is a small picture; a file of more than 1 MiB in its place is not read.
      links[n]->SetPicture(ToQImage(*LoadPicture(std::filesystem::path(ToNative(file)), std::size_t{1} << 20)));
    } catch (const std::exception& e) {
      // A link without its logo still opens; it shows its tooltip's text instead.
      qWarning("tarvel: link %d has no logo: %s", n, e.what());
      links[n]->SetText(tip.isEmpty() ? target : tip);
    }
  }
}

void MainWindow::GuideMissing() {
  ShowMessage(this, {Translate("MainWindow", "找不到使用指南：它应在程序旁的 guide/index.html，或安装在 share/tarvel/guide/index.html。"),
                     MessageIcon::Warning, ""});
}

void MainWindow::LinkClicked(int n) {
  if (n == 0) {
    if (!OpenHomePage()) GuideMissing();
  } else {
    OpenLink(n);
  }
}

void MainWindow::ShowLocator() {
  if (!locator) {
    locator = new LocatorWindow(skins_, this);
    connect(locator, &LocatorWindow::skinsFolderChosen, this, &MainWindow::SetSkinsFolder);
    locator->setAcceptDrops(true);  // a folder dropped on it becomes the skins folder
    locator->installEventFilter(this);
    CentreOnScreen(locator);
  }
  locator->show();
  locator->raise();
  locator->activateWindow();
}

void MainWindow::ShowAbout() {
  if (!about) {
    about = new AboutWindow(this);
    CentreOnScreen(about);
  }
  about->show();
  about->raise();
  about->activateWindow();
}

void MainWindow::LayOutPicture() {
  const CropRange range = CropRangeOf(picture_.Width(), picture_.Height());
  pictureView->FitCanvas();
  struct Bar {
    QScrollBar* widget;
    int max;
  };
  for (const Bar& bar : {Bar{horizontalScroll, range.maxX}, Bar{verticalScroll, range.maxY}}) {
    const QSignalBlocker block(bar.widget);
    bar.widget->setRange(0, std::max(bar.max, 0));
    bar.widget->setValue(0);
    bar.widget->setVisible(bar.max > 0);  // a picture no larger than the frame has nothing to scroll
  }
  const QRect frame = pictureFrame->geometry();
  horizontalScroll->setGeometry(frame.left(), frame.bottom() + 1, frame.width(), 17);
  verticalScroll->setGeometry(frame.right() + 1, frame.top(), 17, frame.height());
  ScrollChanged();
  pictureView->update();
}

void MainWindow::ScrollChanged() {
  pictureView->move(-horizontalScroll->value(), -verticalScroll->value());
  RefreshPlayerPreview();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the quick-help text hides it.
  if (quickHelp != nullptr && watched == quickHelp->viewport() && event->type() == QEvent::MouseButtonRelease) {
    HideQuickHelp();
  }
  // A click on an option's text chooses the option.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (auto* option = qobject_cast<QRadioButton*>(watched->property("option").value<QObject*>())) {
      option->setChecked(true);
      option->setFocus(Qt::MouseFocusReason);
      return true;
    }
  }
  if (watched == skinNameEdit || watched == folderNameEdit) {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!TakesForWindow(drag->mimeData())) break;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!TakesForWindow(drop->mimeData())) break;
        TakeMimeData(*drop->mimeData());
        drop->acceptProposedAction();
        return true;
      }
      default:
        // Ctrl+V with a picture or a file on the clipboard: the box does not take it as text.
        if (IsPasteKey(event) && TakesForWindow(QGuiApplication::clipboard()->mimeData())) {
          if (event->type() == QEvent::KeyPress) PasteFromClipboard();
          return true;  // a shortcut override left unaccepted goes to the window's shortcut
        }
        break;
    }
  }
  // A folder dropped on the locator is opened there as the skins folder. The locator is found
  // by its class, not through the guarded pointer: while it is being destroyed it still sends
  // events here, and is then no longer a LocatorWindow.
  auto* droppedOn = qobject_cast<LocatorWindow*>(watched);
  if (droppedOn != nullptr && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                               event->type() == QEvent::Drop)) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = LocalPathIn(drop->mimeData());
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
      if (event->type() == QEvent::Drop) droppedOn->OpenFolder(path);
      drop->acceptProposedAction();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSkinsFolder(skins_);
  // Closing the main window ends the program with every other window.
  for (QWidget* window : {static_cast<QWidget*>(locator), static_cast<QWidget*>(about),
                          static_cast<QWidget*>(progress), static_cast<QWidget*>(playerPreview)}) {
    if (window != nullptr) window->close();
  }
  event->accept();
}

}  // namespace tarvel
