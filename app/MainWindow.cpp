#include "app/MainWindow.h"
#include "app/MainWindowLayout.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QMenu>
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
#include "app/PictureZoom.h"
#include "app/PlayerPreviewWindow.h"
#include "app/PlayerSkinFolders.h"
#include "app/PictureReading.h"
#include "app/ProgressWindow.h"
#include "app/SkinFolderName.h"
#include "app/SkinsFolder.h"
#include "app/UiText.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "core/SkinSheets.h"
#include "core/Templates.h"
#include "messages/Messages.h"
#include "messages/Translate.h"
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

Q_LOGGING_CATEGORY(lcPreview, "tarvel.preview", QtInfoMsg)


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
    "三，用图片框的滚动条（或在图片上拖动、滚动滚轮、按方向键、PageUp/PageDown、Home/End）"
    "调整图片的位置。大照片可以缩小：用图片框旁的缩放按钮，或按住 Ctrl 滚动滚轮、按 Ctrl+加号/减号"
    "（Ctrl+0 回到原大），“适合”让整张图片刚好填满皮肤。预览窗口的“建议位置”替您找最清晰的位置。\n"
    "\n"
    "四，点“预览”查看效果。\n"
    "\n"
    "五，输入皮肤名称，点“生成皮肤”或在名称框中按回车生成皮肤。文件夹名称跟着皮肤名称变，"
    "直到您自己改了它；清空它又会跟着变。Audacious、qmmp 和 Webamp 需要完整皮肤，"
    "请保留“完整皮肤”的勾选。\n"
    "\n"
    "六，在播放器中选用生成的皮肤：Winamp 在它的皮肤列表中选择；Audacious 在设置的“外观”页"
    "选用 Winamp 经典界面，再在皮肤列表中选择；qmmp 在设置的“外观”页选择。\n"
    "\n"
    "快捷键：Ctrl+O 调入图片，Ctrl+B 或 Ctrl+回车 生成皮肤，Ctrl+E 导出 .wsz，"
    "Ctrl+C 复制预览图，F1 显示或关闭快速帮助，Ctrl+Q 退出。\n");

namespace {

// The viewport frame's interior starts 2 pixels inside its border.
constexpr int kFrameBorder = 2;

// Shows that the picture frame has the keyboard focus: its border in the highlight colour,
// over the frame and never over the picture.
class FrameFocusMark : public QWidget {
 public:
  explicit FrameFocusMark(QWidget* frame) : QWidget(frame) {
    setObjectName(QStringLiteral("frameFocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor mark = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(0, 0, r.width(), kFrameBorder), mark);
    painter.fillRect(QRect(0, r.height() - kFrameBorder, r.width(), kFrameBorder), mark);
    painter.fillRect(QRect(0, 0, kFrameBorder, r.height()), mark);
    painter.fillRect(QRect(r.width() - kFrameBorder, 0, kFrameBorder, r.height()), mark);
  }
};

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

// The wait pointer while it lives.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The pixels of a picture file as its header gives them (read without decoding), 0 when the
// header cannot be read here.
long long PixelsInFile(const QString& file) {
  const QSize size = QImageReader(file).size();
  return size.isValid() ? static_cast<long long>(size.width()) * size.height() : 0;
}

// For measuring a drag: logs every mouse move the program receives with the window system's
// time stamp of the move and the wall-clock time it was taken, so that a measurement can tell
// how long moves waited before the program took them.
class MoveLogger : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      qCDebug(lcPreview, "mouse %llu taken at %lld", static_cast<unsigned long long>(static_cast<QMouseEvent*>(event)->timestamp()),
              static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    }
    return false;
  }
};

}  // namespace

bool ReadingLooksSlow(long long pixels, long long fileBytes) {
  // Reading and zooming a picture takes about 70 to 120 ns a pixel on a busy two-core machine,
  // so a megapixel is about 100 ms; a file whose size the header does not give is judged by
  // its bytes (a compressed photo holds several pixels a byte).
  constexpr long long kSlowPixels = 1'000'000, kSlowBytes = 512 * 1024;
  return pixels > 0 ? pixels >= kSlowPixels : fileBytes >= kSlowBytes;
}

SkinsPlayer PlayerOfFolder(const QString& folder) {
  // The players keep their skins in folders named after them (~/.local/share/audacious/Skins,
  // ~/.qmmp/skins, .../Program Files/Winamp/Skins).
  const QString path = QDir::cleanPath(folder).toLower();
  if (path.isEmpty()) return SkinsPlayer::Other;
  if (path.contains(QStringLiteral("/audacious/"))) return SkinsPlayer::Audacious;
  if (path.contains(QStringLiteral("/qmmp/")) || path.contains(QStringLiteral("/.qmmp/"))) return SkinsPlayer::Qmmp;
  if (path.contains(QStringLiteral("winamp"))) return SkinsPlayer::Winamp;
  return SkinsPlayer::Other;
}

QString DefaultPictureFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// Drives the progress window and the message boxes from a build.
class MainWindow::BuildView : public BuildObserver {
 public:
  explicit BuildView(MainWindow& window) : window_(window) {}

  void Started() override {
    // Every build starts with a fresh window: the starting message and the value 0.
    if (window_.progress_) window_.progress_->close();
    window_.progress_ = new ProgressWindow(&window_);
    CentreOnScreen(window_.progress_);
    window_.progress_->show();
    // Once, so that the window is drawn; input waits until the build has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (window_.progress_) window_.progress_->repaint();
  }
  void StepDone(BuildStep step) override {
    if (window_.progress_) window_.progress_->SetProgress(ProgressValue(step));
  }
  // The window goes as soon as the build has ended: the main window's result line says what
  // came of it.
  void Succeeded() override {
    if (window_.progress_) window_.progress_->close();
  }
  void Abandoned() override {
    if (window_.progress_) window_.progress_->close();
  }
  void Failed(const BuildError& failure) override { tarvel::ShowMessage(&window_, BuildMessage(failure)); }

 private:
  MainWindow& window_;
};

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      viewportCanvas_("frame", kFrameWidth, kFrameHeight),
      picture_("picture", 0, 0, kControlFace, true),
      mainBackground_("main background", SheetRowOf(SheetId::Main).width, SheetRowOf(SheetId::Main).height) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Tarvel"));
  setWindowFlag(Qt::FramelessWindowHint);  // the skinned frame draws the frame
  resize(layout::RowOf("mainWindow").Size());
  if (lcPreview().isDebugEnabled()) qApp->installEventFilter(new MoveLogger(this));
  CreateControls();
  StartUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  // The frame first; each builder then makes its panel before the controls on it, so that
  // the controls lie above their panel.
  skinnedFrame_ = MakeFrame(this, windowTitle(), false);
  CreatePictureControls();
  CreatePreview();
  CreateNameBoxes();
  AcceptDropsAndPastes();
  CreateStyleGroups();
  CreateSkinsFolderLine();
  CreateBuildResult();
  CreateRecentPictures();
  CreateLinks();
  CreateMenu();
  CreateQuickHelp();
  CreateShortcuts();
  // The window takes the outline of an interface skin that has one.
  shape_ = new uikit::ShapedWindow(this);
}

void MainWindow::CreatePictureControls() {
  // The positioning frame, the picture inside its interior, the two scroll bars.
  picturePanel_ = MakePanel(this, "picturePanel", layout::At("picturePanel"));
  pictureFrame_ = new CanvasView(viewportCanvas_, this);
  pictureFrame_->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame_->move(layout::At("pictureFrame").topLeft());
  auto* interior = new QWidget(pictureFrame_);  // clips the picture to the frame's interior
  interior->setGeometry(kFrameBorder, kFrameBorder, viewportCanvas_.Width(), viewportCanvas_.Height());
  pictureView_ = new CanvasView(picture_, interior);
  pictureView_->setObjectName(QStringLiteral("pictureView"));

  horizontalScroll_ = new QScrollBar(Qt::Horizontal, this);
  horizontalScroll_->setObjectName(QStringLiteral("horizontalScroll"));
  verticalScroll_ = new QScrollBar(Qt::Vertical, this);
  verticalScroll_->setObjectName(QStringLiteral("verticalScroll"));
  for (QScrollBar* bar : {horizontalScroll_, verticalScroll_}) {
    // The picture, and the live preview, follow the thumb while it is dragged.
    bar->setTracking(true);
    bar->setSingleStep(1);
    bar->setPageStep(15);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &MainWindow::ScrollChanged);
  }
  navigator_ = new PictureNavigator(pictureFrame_, pictureView_, horizontalScroll_, verticalScroll_, this);
  // The zoom control sits right of the horizontal scroll bar, under the vertical one; it
  // watches after the navigator so that Ctrl with the wheel zooms rather than scrolls.
  zoom_ = new PictureZoom(this);
  for (QWidget* watched : {static_cast<QWidget*>(pictureFrame_), static_cast<QWidget*>(pictureView_),
                           static_cast<QWidget*>(this)}) {
    zoom_->Watch(watched);
  }
  connect(zoom_, &PictureZoom::zoomChanged, this, &MainWindow::ShowZoomedPicture);
  // The frame is in the Tab order: the arrow keys nudge the picture, PageUp and PageDown move
  // it by one player window, Home and End take it to the top-left and bottom-right corners.
  pictureFrame_->setFocusPolicy(Qt::StrongFocus);
  pictureFrame_->setToolTip(WrappedTip(UiText("MainWindow", "拖动图片、滚动滚轮或按方向键、PageUp/PageDown、Home/End 调整图片的位置")));
  pictureFrame_->installEventFilter(this);
  frameFocusMark_ = new FrameFocusMark(pictureFrame_);
}

void MainWindow::MoveCrop(KeyAction move) {
  constexpr int kPlayerWindowHeight = 116;  // one of the three windows cut from the picture
  switch (move) {
    case KeyAction::MoveUpOneWindow: verticalScroll_->setValue(verticalScroll_->value() - kPlayerWindowHeight); break;
    case KeyAction::MoveDownOneWindow: verticalScroll_->setValue(verticalScroll_->value() + kPlayerWindowHeight); break;
    case KeyAction::MoveToTopLeft:
      horizontalScroll_->setValue(horizontalScroll_->minimum());
      verticalScroll_->setValue(verticalScroll_->minimum());
      break;
    case KeyAction::MoveToBottomRight:
      horizontalScroll_->setValue(horizontalScroll_->maximum());
      verticalScroll_->setValue(verticalScroll_->maximum());
      break;
    default: break;
  }
}

void MainWindow::CreatePreview() {
  previewPanel_ = MakePanel(this, "previewPanel", layout::At("previewPanel"));
  mainPreview_ = new CanvasView(mainBackground_, this);
  mainPreview_->setObjectName(QStringLiteral("mainPreview"));
  mainPreview_->move(layout::At("mainPreview").topLeft());
}

void MainWindow::CreateNameBoxes() {
  skinNamePanel_ = MakePanel(this, "skinNamePanel", layout::At("skinNamePanel"));
  folderNamePanel_ = MakePanel(this, "folderNamePanel", layout::At("folderNamePanel"));
  skinNameLabel_ = MakeLabel(this, "skinNameLabel", UiText("MainWindow", "皮肤名称："), layout::At("skinNameLabel"));
  skinNameEdit_ = new QLineEdit(this);
  skinNameEdit_->setObjectName(QStringLiteral("skinNameEdit"));
  skinNameEdit_->setGeometry(layout::At("skinNameEdit"));
  // Its text names the player of the chosen skins folder (ShowFolderNameLabel).
  folderNameLabel_ = MakeLabel(this, "folderNameLabel", QString(), layout::At("folderNameLabel"));
  folderNameEdit_ = new QLineEdit(this);
  folderNameEdit_->setObjectName(QStringLiteral("folderNameEdit"));
  folderNameEdit_->setGeometry(layout::At("folderNameEdit"));
  skinNameEdit_->setToolTip(UiText("MainWindow", "印在标题栏上的皮肤名称；按回车生成皮肤"));
  folderNameEdit_->setToolTip(WrappedTip(
      UiText("MainWindow", "皮肤目录下为这个皮肤新建的文件夹；改过后不再跟着皮肤名称变，清空后又跟着变；按回车生成皮肤")));
  // The legible style, right of the skin name's label, just below the preview it changes.
  legibleStyle_ = MakeCheckBox(this, "legibleStyle", UiText("MainWindow", kLegibleStyleText),
                              UiText("MainWindow", kLegibleStyleExplanation), layout::At("legibleStyle"));
  connect(legibleStyle_, &QCheckBox::toggled, this, &MainWindow::LegibleStyleChanged);
  // Below the folder box, a word when the folder name had to differ from the skin name.
  folderNameHint_ = MakeLabel(this, "folderNameHint", UiText("MainWindow", "文件夹名称中 Windows 不允许的字符已替换"),
                              layout::At("folderNameHint"));
  folderNameHint_->setFont(InterfaceFont(11));
  folderNameHint_->hide();
  connect(skinNameEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The folder name follows the skin name until the user has edited it, with the
    // characters Windows refuses in a file name replaced.
    if (folderFollowsName_) folderNameEdit_->setText(FolderNameFor(text));
    ShowFolderNameHint();
    RefreshPlayerPreview();
  });
  connect(folderNameEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // An edit by the user unlinks the folder name; clearing it links it again.
    folderFollowsName_ = text.isEmpty();
    ShowFolderNameHint();
  });
  // Return or Enter in either box builds the skin (PerformKey).
}

void MainWindow::ShowFolderNameHint() {
  const QString name = skinNameEdit_->text().trimmed();
  folderNameHint_->setVisible(folderFollowsName_ && FolderNameFor(name) != name);
  if (builtFolder_.isEmpty()) ShowPlayerHint();
}

void MainWindow::AcceptDropsAndPastes() {
  // A picture or folder dropped or pasted on a name box is the window's, never text.
  for (QLineEdit* edit : {skinNameEdit_, folderNameEdit_}) edit->installEventFilter(this);
  setAcceptDrops(true);
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  paste->setObjectName(QStringLiteral("pasteShortcut"));
  connect(paste, &QShortcut::activated, this, [this] { PasteFromClipboard(); });
}

void MainWindow::CreateStyleGroups() {
  // Each style group: its panel, a heading, a group box without caption, and two option
  // buttons, each with its text in a label beside it; each placed at its layout row.
  struct Choice {
    QRadioButton* MainWindow::*option;
    const char* optionName;
    QLabel* MainWindow::*label;
    const char* labelName;
    const char* text;
    const char* tip;  // what the choice changes in the skin
  };
  struct StyleGroup {
    uikit::SkinnedPanel* MainWindow::*panel;
    const char* panelName;
    QLabel* MainWindow::*heading;
    const char* headingName;
    const char* headingText;
    QWidget* MainWindow::*group;
    const char* groupName;
    Choice choices[2];
  };
  static constexpr StyleGroup kGroups[] = {
      {&MainWindow::buttonStylePanel_, "buttonStylePanel",
       &MainWindow::shuffleStyleHeading_, "shuffleStyleHeading", QT_TRANSLATE_NOOP("MainWindow", "重复/随机按钮样式："),
       &MainWindow::shuffleStyleGroup_, "shuffleStyleGroup",
       {{&MainWindow::shuffleStyle1_, "shuffleStyle1", &MainWindow::shuffleStyle1Label_, "shuffleStyle1Label", QT_TRANSLATE_NOOP("MainWindow", "方形带灯"),
         QT_TRANSLATE_NOOP("MainWindow", "重复、随机播放按钮：方形按钮带指示灯，打开时灯亮")},
        {&MainWindow::shuffleStyle2_, "shuffleStyle2", &MainWindow::shuffleStyle2Label_, "shuffleStyle2Label",
         QT_TRANSLATE_NOOP("MainWindow", "圆角发亮"), QT_TRANSLATE_NOOP("MainWindow", "重复、随机播放按钮：圆角按钮不带指示灯，打开时整个按钮发亮")}}},
      {&MainWindow::positionBarStylePanel_, "positionBarStylePanel",
       &MainWindow::positionBarHeading_, "positionBarHeading", QT_TRANSLATE_NOOP("MainWindow", "进度条样式："),
       &MainWindow::positionBarGroup_, "positionBarGroup",
       {{&MainWindow::flatPositionBar_, "flatPositionBar", &MainWindow::flatPositionBarLabel_, "flatPositionBarLabel",
         QT_TRANSLATE_NOOP("MainWindow", "平面进度条"), QT_TRANSLATE_NOOP("MainWindow", "播放进度条画成平的长条")},
        {&MainWindow::sunkenPositionBar_, "sunkenPositionBar", &MainWindow::sunkenPositionBarLabel_,
         "sunkenPositionBarLabel", QT_TRANSLATE_NOOP("MainWindow", "立体进度条"), QT_TRANSLATE_NOOP("MainWindow", "播放进度条画成凹下去的槽，带立体边")}}},
      {&MainWindow::equalizerSliderPanel_, "equalizerSliderPanel",
       &MainWindow::equalizerSlidersHeading_, "equalizerSlidersHeading", QT_TRANSLATE_NOOP("MainWindow", "均衡器拖放条："),
       &MainWindow::equalizerSlidersGroup_, "equalizerSlidersGroup",
       {{&MainWindow::showEqualizerSliders_, "showEqualizerSliders", &MainWindow::showSlidersLabel_,
         "showSlidersLabel", QT_TRANSLATE_NOOP("MainWindow", "显  示"), QT_TRANSLATE_NOOP("MainWindow", "均衡器窗口画出各频段的拖放条")},
        {&MainWindow::hideEqualizerSliders_, "hideEqualizerSliders", &MainWindow::hideSlidersLabel_,
         "hideSlidersLabel", QT_TRANSLATE_NOOP("MainWindow", "不显示"), QT_TRANSLATE_NOOP("MainWindow", "均衡器窗口不画拖放条，只留图片")}}},
  };
  static_assert([] {
    for (const StyleGroup& g : kGroups) {
      for (const char* name : {g.panelName, g.headingName, g.groupName}) {
        if (!layout::HasRow(name)) return false;
      }
      for (const Choice& c : g.choices) {
        if (!layout::HasRow(c.optionName) || !layout::HasRow(c.labelName)) return false;
      }
    }
    return true;
  }(), "every control of the style groups has its layout row");
  for (int groupIndex = 0; groupIndex < StyleChoices::kGroupCount; ++groupIndex) {
    const StyleGroup& g = kGroups[groupIndex];
    const auto styleGroup = static_cast<StyleChoices::Group>(groupIndex);
    this->*g.panel = MakePanel(this, g.panelName, layout::Place(g.panelName));
    this->*g.heading = MakeLabel(this, g.headingName, UiText("MainWindow", g.headingText), layout::Place(g.headingName));
    QWidget* group = new QWidget(this);
    group->setObjectName(QString::fromLatin1(g.groupName));
    group->setGeometry(layout::Place(g.groupName));
    this->*g.group = group;
    for (int optionIndex = 0; optionIndex < 2; ++optionIndex) {
      const Choice& c = g.choices[optionIndex];
      auto* option = new QRadioButton(group);
      option->setObjectName(QString::fromLatin1(c.optionName));
      option->setGeometry(layout::Place(c.optionName));
      this->*c.option = option;
      // A style change redraws the live preview once, when the newly chosen button turns on.
      connect(option, &QRadioButton::toggled, this, [this, styleGroup, optionIndex](bool on) {
        if (!on) return;
        styles_.Choose(styleGroup, optionIndex);
        if (!restoringStyles_) {
          QSettings settings;
          styles_.Remember(settings);
        }
        ForgetSuggestions();
        RefreshPlayerPreview();
      });
      QLabel* label = MakeLabel(group, c.labelName, UiText("MainWindow", c.text), layout::Place(c.labelName));
      this->*c.label = label;
      // The label is part of its option: a click on it chooses the option.
      label->setProperty("option", QVariant::fromValue(static_cast<QObject*>(option)));
      label->installEventFilter(this);
      option->setToolTip(UiText("MainWindow", c.tip));
      label->setToolTip(UiText("MainWindow", c.tip));
    }
  }
}

void MainWindow::CreateSkinsFolderLine() {
  // The skins folder, always in view, with the button that opens the locator.
  skinsFolderPanel_ = MakePanel(this, "skinsFolderPanel", layout::At("skinsFolderPanel"));
  skinsFolderLabel_ = MakeLabel(this, "skinsFolderLabel", UiText("MainWindow", "皮肤目录："), layout::At("skinsFolderLabel"));
  skinsFolderPath_ = MakeLabel(this, "skinsFolderPath", QString(), layout::At("skinsFolderPath"));
  chooseSkinsFolderButton_ = new QPushButton(UiText("MainWindow", "选择…"), this);
  chooseSkinsFolderButton_->setObjectName(QStringLiteral("chooseSkinsFolderButton"));
  chooseSkinsFolderButton_->setGeometry(layout::At("chooseSkinsFolderButton"));
  chooseSkinsFolderButton_->setToolTip(UiText("MainWindow", "打开“定位Skins目录”窗口"));
  connect(chooseSkinsFolderButton_, &QPushButton::clicked, this, &MainWindow::ShowLocator);
}

void MainWindow::CreateBuildResult() {
  // Below the skins folder: the complete-skin choice, then where the last build went.
  completeSkinCheck_ = new QCheckBox(UiText("MainWindow", "完整皮肤（含 text.bmp 等，Audacious/qmmp/Webamp 需要）"), this);
  completeSkinCheck_->setObjectName(QStringLiteral("completeSkinCheck"));
  completeSkinCheck_->setGeometry(layout::At("completeSkinCheck"));
  completeSkinCheck_->setToolTip(WrappedTip(UiText(
      "MainWindow",
      "除 13 张位图外，再写入 text.bmp（文字和数字的字体）、pledit.txt（播放列表的颜色）和 "
      "viscolor.txt（频谱的颜色）。Audacious 没有 text.bmp 就不载入皮肤。")));
  completeSkinCheck_->setChecked(CompleteSkinsSetting());
  connect(completeSkinCheck_, &QCheckBox::toggled, this, [](bool on) { SetCompleteSkinsSetting(on); });

  // After a build: where the skin went, the two things to do with it, and how to switch to
  // it in the player the skins folder belongs to.
  resultLabel_ = MakeLabel(this, "resultLabel", QString(), layout::At("resultLabel"));
  resultLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  openFolderButton_ = new QPushButton(UiText("MainWindow", "打开文件夹"), this);
  openFolderButton_->setObjectName(QStringLiteral("openFolderButton"));
  openFolderButton_->setGeometry(layout::At("openFolderButton"));
  openFolderButton_->setToolTip(UiText("MainWindow", "在文件管理器中打开生成的皮肤文件夹"));
  connect(openFolderButton_, &QPushButton::clicked, this, [this] {
    if (!builtFolder_.isEmpty()) ShellOpen(builtFolder_);
  });
  exportButton_ = new QPushButton(UiText("MainWindow", "导出 .wsz…"), this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  exportButton_->setGeometry(layout::At("exportButton"));
  exportButton_->setToolTip(WrappedTip(UiText("MainWindow", "把生成的皮肤存成一个 .wsz 文件，可以拖进 Webamp，或分享给别人（Ctrl+E）")));
  connect(exportButton_, &QPushButton::clicked, this, &MainWindow::ExportArchive);
  playerHint_ = MakeLabel(this, "playerHint", QString(), layout::At("playerHint"));
  for (QWidget* w : std::initializer_list<QWidget*>{openFolderButton_, exportButton_}) w->hide();
  // The result line is the window's status line: until there is something to report, it says
  // what to do first.
  ShowStatus(UiText("MainWindow", "先调入图片（Ctrl+O，或把图片拖到窗口上），放好位置，输入名称，再按 Ctrl+B 生成皮肤。"));
}

void MainWindow::CreateRecentPictures() {
  recentButton_ = new QPushButton(UiText("MainWindow", "最近的图片"), this);
  recentButton_->setObjectName(QStringLiteral("recentButton"));
  recentButton_->setGeometry(layout::At("recentButton"));
  recentButton_->setToolTip(UiText("MainWindow", "再次调入最近用过的图片"));
  recentMenu_ = new QMenu(recentButton_);
  recentMenu_->setObjectName(QStringLiteral("recentMenu"));
  recentMenu_->setToolTipsVisible(true);
  recentButton_->setMenu(recentMenu_);
  FillRecentMenu();
}

namespace {

// Each style group's settings key and the values its two options are remembered as, in the
// order of StyleChoices::Group.
struct RememberedStyle {
  const char* key;
  const char* values[2];
};
constexpr RememberedStyle kRememberedStyles[StyleChoices::kGroupCount] = {
    {kShuffleStyleKey, {"1", "2"}},
    {kPositionBarKey, {"flat", "sunken"}},
    {kEqualizerSlidersKey, {"show", "hide"}},
};

}  // namespace

bool StyleChoices::Choose(Group group, int option) {
  if (group < 0 || group >= kGroupCount || option < 0 || option > 1 || options_[group] == option) return false;
  options_[group] = option;
  return true;
}

void StyleChoices::Restore(const QSettings& settings) {
  for (int group = 0; group < kGroupCount; ++group) {
    const RememberedStyle& style = kRememberedStyles[group];
    options_[group] = settings.value(QLatin1String(style.key)).toString() == QLatin1String(style.values[1]) ? 1 : 0;
  }
}

void StyleChoices::Remember(QSettings& settings) const {
  for (int group = 0; group < kGroupCount; ++group) {
    const RememberedStyle& style = kRememberedStyles[group];
    settings.setValue(QLatin1String(style.key), QLatin1String(style.values[options_[group]]));
  }
}

void StyleChoices::ApplyTo(SkinRequest& request) const {
  request.shuffleStyle = options_[kShuffleGroup] == 1 ? ShuffleStyle::Two : ShuffleStyle::One;
  request.positionBarStyle = options_[kPositionBarGroup] == 1 ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
  request.equalizerSliders = options_[kEqualizerSlidersGroup] == 1 ? EqualizerSliders::Hidden : EqualizerSliders::Shown;
}

void MainWindow::RestoreStyles() {
  styles_.Restore(QSettings());
  // Each group's buttons in the order of its options; checking one tells styles_ again.
  const std::array<std::array<QRadioButton*, 2>, StyleChoices::kGroupCount> buttons{{
      {shuffleStyle1_, shuffleStyle2_},
      {flatPositionBar_, sunkenPositionBar_},
      {showEqualizerSliders_, hideEqualizerSliders_},
  }};
  for (int group = 0; group < StyleChoices::kGroupCount; ++group) {
    buttons[group][styles_.Option(static_cast<StyleChoices::Group>(group))]->setChecked(true);
  }
}

void MainWindow::ShowFolderNameLabel() {
  QString text;
  switch (PlayerOfFolder(FromNative(skins_.folder))) {
    case SkinsPlayer::Audacious: text = UiText("MainWindow", "Audacious 皮肤目录下的文件夹名称："); break;
    case SkinsPlayer::Qmmp: text = UiText("MainWindow", "qmmp 皮肤目录下的文件夹名称："); break;
    case SkinsPlayer::Winamp: text = UiText("MainWindow", "Winamp 皮肤目录下的文件夹名称："); break;
    case SkinsPlayer::Other: text = UiText("MainWindow", "皮肤目录下的文件夹名称："); break;
  }
  folderNameLabel_->setText(text);
}

void MainWindow::ShowPlayerHint() {
  // The skin built last, or the one the folder box names (before any build: how it will be
  // found once built).
  QString skin = builtFolder_.isEmpty() ? folderNameEdit_->text().trimmed() : QFileInfo(builtFolder_).fileName();
  if (skin.isEmpty()) skin = UiText("MainWindow", "新皮肤");
  const QString hint = PlayerHint(skin);
  playerHint_->setText(playerHint_->fontMetrics().elidedText(hint, Qt::ElideRight, playerHint_->width()));
  playerHint_->setToolTip(WrappedTip(hint));
}

QString MainWindow::PlayerHint(const QString& skin) const {
  switch (PlayerOfFolder(FromNative(skins_.folder))) {
    case SkinsPlayer::Audacious:
      return UiText("MainWindow", "在 Audacious 中：设置 → 外观，界面选“Winamp 经典界面”，再在皮肤列表中选择“%1”。").arg(skin);
    case SkinsPlayer::Qmmp:
      return UiText("MainWindow", "在 qmmp 中：设置 → 外观，界面选“简约”（经典界面），再在皮肤列表中选择“%1”。").arg(skin);
    case SkinsPlayer::Winamp:
      return UiText("MainWindow", "在 Winamp 中：选项 → 皮肤（Alt+S），选择“%1”。").arg(skin);
    case SkinsPlayer::Other: break;
  }
  return UiText("MainWindow", "在 Webamp（webamp.org）中：点“导出 .wsz…”，再把 .wsz 文件拖到播放器上。");
}

void MainWindow::ExportArchive() {
  if (builtFolder_.isEmpty()) return;
  const QFileInfo built(builtFolder_);
  const QString last = QSettings().value(QLatin1String(kLastArchiveFolderKey)).toString();
  const QString folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : DefaultPictureFolder();
  const QString file = GetSaveFileName(this, UiText("MainWindow", "Winamp 皮肤 (*.wsz)"),
                                       folder + QLatin1Char('/') + built.fileName() + QStringLiteral(".wsz"));
  if (file.isEmpty()) return;
  const QString target = file.endsWith(QStringLiteral(".wsz"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".wsz");
  QSettings().setValue(QLatin1String(kLastArchiveFolderKey), QFileInfo(target).absolutePath());
  // Every regular file of the skin, in name order, at the top of the archive.
  std::vector<std::string> names;
  for (const QString& name : QDir(builtFolder_).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) names.push_back(ToNative(name));
  try {
    WriteSkinArchive(std::filesystem::path(ToNative(builtFolder_)), names, std::filesystem::path(ToNative(target)));
  } catch (const std::exception& e) {
    ShowMessage(this, {e.what(), MessageIcon::Warning, ""});
    return;
  }
  resultLabel_->setToolTip(resultLabel_->toolTip() + QLatin1Char('\n') + UiText("MainWindow", "已导出 %1").arg(target));
  ShowResult(UiText("MainWindow", "已导出 %1").arg(target));
}

void MainWindow::ShowResult(const QString& text) {
  resultLabel_->setText(resultLabel_->fontMetrics().elidedText(text, Qt::ElideMiddle, resultLabel_->width()));
}

void MainWindow::ShowStatus(const QString& text) {
  ShowResult(text);
  resultLabel_->setToolTip(text);
}

void MainWindow::CreateLinks() {
  linksPanel_ = MakePanel(this, "linksPanel", layout::At("linksPanel"));
  static constexpr QRect kLinkPlaces[] = {layout::At("link0"), layout::At("link1"), layout::At("link2"),
                                          layout::At("link3"), layout::At("link4"), layout::At("link5"),
                                          layout::At("link6")};
  static_assert(std::size(kLinkPlaces) == std::tuple_size_v<decltype(links_)>);
  for (int n = 0; n < 7; ++n) {
    links_[n] = new LinkBox(this);
    links_[n]->setObjectName(QStringLiteral("link%1").arg(n));
    links_[n]->setGeometry(kLinkPlaces[n]);
    connect(links_[n], &LinkBox::Clicked, this, [this, n] { LinkClicked(n); });
  }
  // The first link is part of the window: the tool's own logo, opening its home page.
  links_[0]->SetPicture(uikit::BuiltInImage("logo.bmp"));
}

void MainWindow::CreateMenu() {
  menu_ = new uikit::ItemListMenu(this);
  menu_->setGeometry(layout::At("itemListMenu"));
  connect(menu_, &uikit::ItemListMenu::ItemClicked, this, &MainWindow::RunMenuItem);
}

void MainWindow::CreateShortcuts() {
  // The keys a desktop program has for these commands; each menu item's tool tip names its key.
  struct Key {
    const char* name;
    QKeySequence sequence;
    std::function<void()> run;
  };
  const Key keys[] = {
      {"openShortcut", QKeySequence::Open, [this] { RunMenuItem(1); }},
      {"buildShortcut", QKeySequence(Qt::CTRL | Qt::Key_B), [this] { RunMenuItem(3); }},
      {"buildReturnShortcut", QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { RunMenuItem(3); }},
      {"buildEnterShortcut", QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { RunMenuItem(3); }},
      // The keypad's Enter comes with the keypad modifier.
      {"buildKeypadEnterShortcut", QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter)), [this] { RunMenuItem(3); }},
      {"helpShortcut", QKeySequence(Qt::Key_F1), [this] { RunMenuItem(4); }},
      {"quitShortcut", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }},
      {"exportShortcut", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { ExportArchive(); }},
      // In a name box Ctrl+C copies its text: the box takes the key before the window does.
      {"copyShortcut", QKeySequence::Copy, [this] { CopyPreview(); }},
  };
  for (const Key& key : keys) {
    auto* shortcut = new QShortcut(key.sequence, this);
    shortcut->setObjectName(QString::fromLatin1(key.name));
    connect(shortcut, &QShortcut::activated, this, key.run);
  }
  const std::pair<int, QKeySequence> itemKeys[] = {
      {1, QKeySequence::Open}, {3, QKeySequence(Qt::CTRL | Qt::Key_B)}, {4, QKeySequence(Qt::Key_F1)}};
  connect(menu_, &uikit::ItemListMenu::ItemHovered, this, [this, itemKeys](int index) {
    QString tip;
    for (const auto& [item, sequence] : itemKeys) {
      if (item == index) tip = UiText("MainWindow", "%1（%2）").arg(UiText("MainWindow", kMenuItems[item]), sequence.toString(QKeySequence::NativeText));
    }
    if (index == kHomePageItem && !menu_->ItemEnabled(index)) tip = UiText("MainWindow", "安装者没有配置主页地址");
    if (index == kFeedbackMailItem && !menu_->ItemEnabled(index)) tip = UiText("MainWindow", "安装者没有配置服务邮箱地址");
    menu_->setToolTip(tip);
  });
}

void MainWindow::CopyPreview() {
  // The player as previewed when its window is open, else the main background.
  QImage image;
  if (playerPreview_ != nullptr && playerPreview_->isVisible()) image = playerPreview_->PlayerImage();
  if (image.isNull() && mainBackground_.GetPicture()) image = ToQImage(*mainBackground_.GetPicture());
  if (image.isNull()) {
    ShowStatus(UiText("MainWindow", "还没有可复制的预览图：先点“预览”。"));
    return;
  }
  QGuiApplication::clipboard()->setImage(image);
  ShowStatus(UiText("MainWindow", "已把预览图（%1 × %2 像素）复制到剪贴板。").arg(image.width()).arg(image.height()));
}

void MainWindow::CreateQuickHelp() {
  // The quick help covers the preview and the name boxes while it is shown.
  quickHelpPanel_ = MakePanel(this, "quickHelpPanel", layout::At("quickHelpPanel"));
  quickHelp_ = new QPlainTextEdit(this);
  quickHelp_->setObjectName(QStringLiteral("quickHelp"));
  quickHelp_->setGeometry(layout::At("quickHelp"));
  quickHelp_->setReadOnly(true);
  quickHelp_->setFont(InterfaceFont(12));  // 9 points
  quickHelp_->setPlainText(UiText("MainWindow", kQuickHelpText));
  // Paragraphs wrap at the box's width, between words or, in Chinese, between characters.
  quickHelp_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  quickHelp_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  quickHelp_->viewport()->installEventFilter(this);
  quickHelp_->installEventFilter(this);
  quickHelpPanel_->hide();
  quickHelp_->hide();
}

void MainWindow::StartUp() {
  // The sample picture is the design-time picture of the picture view.
  Step("sample picture", [&] { zoom_->SetSource(SamplePicture()); });
  Step("menu", [&] { BuildMenu(); });
  // Templates that cannot be loaded are reported by name as they are loaded.
  Step("templates", [&] { StandardTemplates(); });
  Step("skins folder", [&] {
    LoadSkinsFolder(skins_);
    // A remembered folder that has gone is not replaced by another: none is chosen.
    forgottenSkinsFolder_ = FromNative(ForgetMissingSkinsFolder(skins_));
  });
  // The first time, when exactly one player's skins folder is there, it is the one to use.
  Step("player's skins folder", [&] { ChooseTheOnlyPlayerFolder(); });
  ShowSkinsFolder();
  // The styles chosen last time (the first time: style 1, the flat bar, sliders shown).
  restoringStyles_ = true;
  RestoreStyles();
  restoringStyles_ = false;
  {
    // The remembered choice, set without writing it back.
    const QSignalBlocker block(legibleStyle_);
    legibleStyle_->setChecked(QSettings().value(QString::fromLatin1(kLegibleStyleKey), false).toBool());
  }
  LayOutPicture();
  Step("links", [&] { LoadLinks(); });
  FitToContents();
}

void MainWindow::FitToContents() {
  const bool anyLink = std::any_of(links_.begin() + 1, links_.end(), [](LinkBox* l) { return !l->isHidden(); });
  linksPanel_->setVisible(anyLink);
  links_[0]->setVisible(anyLink);
  // Every control has its fixed place: the window holds exactly them (the strip of links
  // below the rest when it is shown) and cannot be maximised into empty space.
  setFixedSize(anyLink ? layout::RowOf("mainWindowWithLinks").Size() : layout::RowOf("mainWindow").Size());
}

void MainWindow::ChooseTheOnlyPlayerFolder() {
  if (!skins_.folder.empty() || !forgottenSkinsFolder_.isEmpty()) return;
  std::vector<DetectedPlayerFolder> found;
  for (const DetectedPlayerFolder& detected : DetectPlayerFolders()) {
    if (detected.exists) found.push_back(detected);
  }
  if (found.size() != 1) return;
  SetSkinsFolder(FromNative(found.front().folder.string()));
  chosenPlayer_ = QString::fromStdString(found.front().player);
  ShowSkinsFolder();
}

void MainWindow::SetSkinsFolder(const QString& folder) {
  const QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
  skins_.folder = ToNative(cleaned);
  skins_.drive = cleaned.isEmpty() ? std::string() : ToNative(VolumeRootOf(cleaned));
  forgottenSkinsFolder_.clear();
  chosenPlayer_.clear();
  // The players that need complete skins tick the box themselves.
  if (!cleaned.isEmpty() && IsPlayerSkinFolder(std::filesystem::path(ToNative(cleaned)), CurrentPlayerFolderPlaces())) {
    completeSkinCheck_->setChecked(true);
  }
  if (locator_ && !cleaned.isEmpty() && locator_->OpenedFolder() != cleaned) locator_->OpenFolder(cleaned);
  ShowSkinsFolder();
}

void MainWindow::ShowSkinsFolder() {
  ShowFolderNameLabel();
  ShowPlayerHint();
  const QString folder = FromNative(skins_.folder);
  const QFontMetrics metrics = skinsFolderPath_->fontMetrics();
  QString text;
  QString tip;
  if (!folder.isEmpty()) {
    text = folder;
    tip = folder;
    if (!QFileInfo(folder).isDir()) {
      text += UiText("MainWindow", "（不存在）");
    } else if (!chosenPlayer_.isEmpty()) {
      // Chosen at start-up, not by the user: say why this one. The reason is never cut; a long
      // folder gives way instead (the tooltip holds it whole).
      const QString reason = UiText("MainWindow", "%1（只找到 %2 的皮肤目录，已选定它）");
      tip = reason.arg(folder, chosenPlayer_);
      const int room = skinsFolderPath_->width() - metrics.horizontalAdvance(reason.arg(QString(), chosenPlayer_));
      text = reason.arg(metrics.elidedText(folder, Qt::ElideMiddle, std::max(room, 0)), chosenPlayer_);
    }
  } else if (!forgottenSkinsFolder_.isEmpty()) {
    text = UiText("MainWindow", "未选择（上次的目录 %1 已不存在）").arg(forgottenSkinsFolder_);
    tip = text;
  } else {
    text = UiText("MainWindow", "未选择，请点“选择…”或菜单“定位Skins目录”");
    tip = text;
  }
  skinsFolderPath_->setText(metrics.elidedText(text, Qt::ElideMiddle, skinsFolderPath_->width()));
  skinsFolderPath_->setToolTip(tip);
}

void MainWindow::BuildMenu() {
  // A skin that cannot be drawn does not cost the window its menu: the items come first.
  for (const char* item : kMenuItems) menu_->AddItem(UiText("MainWindow", item));
  // Without an address configured by the installer there is nothing for these two to open.
  menu_->SetItemEnabled(kHomePageItem, !MakerHomePage().isEmpty());
  menu_->SetItemEnabled(kFeedbackMailItem, !MakerMail().isEmpty());
  (void)uikit::ApplyInterfaceSkin(this, uikit::InstalledInterfaceSkin());
}

void MainWindow::RunMenuItem(int index) {
  switch (index) {
    case 0: ShowLocator(); break;
    case 1: OpenPicture(); break;
    case 2: HideQuickHelp(); Preview(); break;
    case 3: HideQuickHelp(); BuildSkin(); break;
    case 4: ToggleQuickHelp(); break;
    case 5: ShowAbout(); break;
    // Greyed out while the installer has configured no address: they open nothing then.
    case kHomePageItem:
      if (!MakerHomePage().isEmpty()) OpenHomePage();
      break;
    case kFeedbackMailItem:
      if (!MakerMail().isEmpty()) OpenFeedbackMail();
      break;
    default: break;
  }
}

void MainWindow::OpenPicture() {
  // The first time in the user's Pictures folder, then where the last picture came from.
  const QString last = QSettings().value(QLatin1String(kLastPictureFolderKey)).toString();
  const QString file = GetOpenFileName(this, QtFileFilter(UiText("MainWindow", kPictureFilter)),
                                       !last.isEmpty() && QFileInfo(last).isDir() ? last : DefaultPictureFolder());
  // A cancelled dialog keeps the picture and where it lies.
  if (file.isEmpty()) return;
  LoadPictureFile(file);
}

bool MainWindow::LoadPictureFile(const QString& file) {
  // The next open dialog starts where this picture came from, even if it is refused: the
  // user is likely to pick another one beside it.
  QSettings().setValue(QLatin1String(kLastPictureFolderKey), QFileInfo(file).absolutePath());
  const std::string name = ToNative(file);
  const bool used = DecodeAndUse([name] { return LoadPicture(std::filesystem::path(name)); }, name,
                                 ReadingLooksSlow(PixelsInFile(file), QFileInfo(file).size()));
  if (!used) return false;
  RememberRecentPicture(QFileInfo(file).absoluteFilePath());
  // The skin is named after its picture until the user names it: an empty name, or the one the
  // previous picture gave, takes this picture's file name.
  const QString current = skinNameEdit_->text();
  if (current.trimmed().isEmpty() || current == nameFromPicture_) {
    nameFromPicture_ = QFileInfo(file).completeBaseName();
    skinNameEdit_->setText(nameFromPicture_);
  }
  return true;
}

QStringList RecentPictures() {
  QStringList recent;
  for (const QString& file : QSettings().value(QLatin1String(kRecentPicturesKey)).toStringList()) {
    if (QFileInfo(file).isFile()) recent << file;  // pictures moved or deleted since drop out
  }
  return recent;
}

void MainWindow::RememberRecentPicture(const QString& file) {
  QStringList recent = RecentPictures();
  recent.removeAll(file);
  recent.prepend(file);
  while (recent.size() > kRecentPictureCount) recent.removeLast();
  QSettings().setValue(QLatin1String(kRecentPicturesKey), recent);
  FillRecentMenu();
}

void MainWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = RecentPictures();
  for (int i = 0; i < recent.size(); ++i) {
    // Alt+1 .. Alt+8 from the keyboard once the menu is open; the full path as the tip.
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recent[i]).fileName()));
    action->setToolTip(recent[i]);
    action->setStatusTip(recent[i]);
    const QString file = recent[i];
    connect(action, &QAction::triggered, this, [this, file] { LoadPictureFile(file); });
  }
  recentButton_->setEnabled(!recent.isEmpty());
}

bool MainWindow::DecodeAndUse(const std::function<PicturePtr()>& decode, const std::string& name, bool slow) {
  // A picture that will take a while shows so at once: the status line and the busy pointer,
  // until it is in place (the reading window with its Cancel button follows if it takes long).
  const QString shownName = QFileInfo(QString::fromStdString(name)).fileName();
  std::optional<BusyPointer> busy;
  if (slow) {
    ShowStatus(UiText("MainWindow", "正在读取图片 %1…").arg(shownName));
    resultLabel_->repaint();
    busy.emplace();
  }
  const bool used = DecodeAndUseNow(decode, name);
  busy.reset();
  if (used) {
    ShowStatus(UiText("MainWindow", "已调入图片 %1（%2 × %3 像素）").arg(shownName).arg(zoom_->Source()->Width()).arg(zoom_->Source()->Height()));
  } else if (slow) {
    ShowStatus(UiText("MainWindow", "没有调入图片 %1。").arg(shownName));
  }
  return used;
}

bool MainWindow::DecodeAndUseNow(const std::function<PicturePtr()>& decode, const std::string& name) {
  PicturePtr picture;
  try {
    picture = ReadPictureAway(this, decode, QFileInfo(QString::fromStdString(name)).fileName());
    // Cancelled: the picture and its place stay as they were.
    if (!picture) return false;
  } catch (const PictureError& e) {
    ShowMessage(this, {MessageOf(e), MessageIcon::Warning, ""});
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
      [bytes, name] {
        return DecodePicture(
            {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())}, name);
      },
      name, ReadingLooksSlow(static_cast<long long>(image.width()) * image.height(), bytes.size()));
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
  // A new picture is laid out afresh at its starting zoom (ShowZoomedPicture); a main
  // background previewed from the previous picture is redrawn from this one, so the window
  // never shows the two side by side.
  zoom_->SetSource(picture);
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
  if (!locator_->OpenFolder(folder)) {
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
  quickHelp_->hide();
  quickHelpPanel_->hide();
}

void MainWindow::ToggleQuickHelp() {
  // The help covers the name boxes: the same item takes it away again.
  if (!quickHelp_->isHidden()) {
    HideQuickHelp();
  } else {
    ShowQuickHelp();
  }
}

void MainWindow::ShowQuickHelp() {
  quickHelpPanel_->show();
  quickHelpPanel_->raise();
  quickHelp_->show();
  quickHelp_->raise();
  quickHelp_->setFocus(Qt::OtherFocusReason);
}

SkinRequest MainWindow::Request() const {
  SkinRequest request;
  request.picture = picture_.GetPicture();
  request.zoom = zoom_->Factor();
  request.cropX = horizontalScroll_->value();
  request.cropY = verticalScroll_->value();
  request.name = ToNative(skinNameEdit_->text());
  request.folderName = ToNative(folderNameEdit_->text());
  styles_.ApplyTo(request);
  request.legible = legibleStyle_->isChecked();
  request.skinsFolder = skins_.folder;
  return request;
}

void MainWindow::DrawMainPreview() {
  const SkinRequest request = Request();
  try {
    mainBackground_.SetPicture(ComposeMainBackground(request.picture, request.cropX, request.cropY,
                                                     request.positionBarStyle, request.legible));
  } catch (const std::exception& e) {
    ShowMessage(this, {FailureMessage(BuildFailure::Unexpected, {}, FailureText(e)), MessageIcon::Error, msg::ErrorTitle()});
  }
  previewShown_ = true;
  mainPreview_->update();
}

void MainWindow::LegibleStyleChanged(bool on) {
  QSettings().setValue(QString::fromLatin1(kLegibleStyleKey), on);
  ForgetSuggestions();
  if (previewShown_) DrawMainPreview();
  RefreshPlayerPreview();
}

void MainWindow::Preview() {
  DrawMainPreview();
  if (playerPreview_ == nullptr) {
    playerPreview_ = new PlayerPreviewWindow(this);
    // Beside the main window (see PlacePlayerPreview). Before it is shown the preview has no
    // frame yet; it will get one like the main window's.
    const QRect main = frameGeometry();
    const QSize decorations = main.size() - size();
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : main;
    // Too narrow for both side by side: the compact preview, whose player stands beside the
    // picture frame that its overview would repeat.
    if (!FitsBeside(main.width(), playerPreview_->width() + decorations.width(), area.width())) {
      playerPreview_->SetOverviewShown(false);
    }
    const QSize previewFrame = playerPreview_->size() + decorations;
    // The picture panel with its scroll bars, in the frame's coordinates.
    const QRect pictureArea = picturePanel_->geometry().translated(geometry().topLeft() - main.topLeft());
    const PreviewPlacement place = PlacePlayerPreview(main, previewFrame, area, pictureArea);
    if (place.mainWindow != main.topLeft()) move(place.mainWindow);
    playerPreview_->move(place.preview);
    // Dragging the cut areas over the whole picture places the picture too.
    connect(playerPreview_->overview, &PictureOverview::cutMoved, this, [this](int x, int y) {
      horizontalScroll_->setValue(x);
      verticalScroll_->setValue(y);
    });
    // The two fixes beside the preview's readability verdict.
    connect(playerPreview_, &PlayerPreviewWindow::legibleStyleAsked, this, [this] { legibleStyle_->setChecked(true); });
    connect(playerPreview_, &PlayerPreviewWindow::suggestionAsked, this, &MainWindow::SuggestPlacement);
    // The zoom keys and Ctrl with the wheel work in the preview as in the main window.
    for (QWidget* watched : {static_cast<QWidget*>(playerPreview_), static_cast<QWidget*>(playerPreview_->overview),
                             static_cast<QWidget*>(playerPreview_->playerView)}) {
      zoom_->Watch(watched);
    }
  }
  playerPreview_->show();
  playerPreview_->raise();
  RefreshPlayerPreview();
}

void MainWindow::RefreshPlayerPreview(bool whileDragging) {
  if (playerPreview_ == nullptr || !playerPreview_->isVisible()) return;
  if (whileDragging) {
    playerPreview_->ShowRequestSoon(Request());
  } else {
    playerPreview_->ShowRequest(Request());
  }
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
  if (folderFollowsName_ && folderNameEdit_->text().isEmpty()) folderNameEdit_->setText(FolderNameFor(skinNameEdit_->text()));
  // A name already taken in the skins folder: replace that skin, or keep both.
  QString replacing;
  if (!TakeFolderName(replacing)) {
    building_ = false;
    return;
  }
  SkinRequest request = Request();
  // A replacement is built under a name of its own and then exchanged with the old skin.
  if (!replacing.isEmpty()) request.folderName = ToNative(ReplacementBuildName());
  // Players other than the classic one need the further files of a complete skin.
  request.completeSkin = completeSkinCheck_->isChecked();
  BuildView view(*this);
  BuildOutcome outcome = tarvel::BuildSkin(request, view);
  if (outcome.Built() && !replacing.isEmpty()) {
    QString error;
    const QString fresh = FromNative(outcome.folder.string());
    if (ReplaceFolder(replacing, fresh, &error)) {
      outcome.folder = std::filesystem::path(ToNative(replacing));
    } else {
      QDir(fresh).removeRecursively();
      outcome.failure = BuildFailure::CannotWrite;
      ShowMessage(this, {Fill(Translate("MainWindow", "无法替换 \"%1\"：%2"), {ToNative(replacing), ToNative(error)}),
                         MessageIcon::Warning, ""});
    }
  }
  // The preview shows the finished main background, with the name and the time colon.
  if (outcome.Built()) mainBackground_.SetPicture(outcome.mainBackground);
  building_ = false;
  mainPreview_->update();
  // Where the skin went stays in view, with what to do next.
  const std::initializer_list<QWidget*> panel{resultLabel_, openFolderButton_, exportButton_, playerHint_};
  if (outcome.Built()) {
    builtFolder_ = FromNative(outcome.folder.string());
    const QString text = UiText("MainWindow", "已保存到 %1").arg(builtFolder_);
    ShowResult(text);
    resultLabel_->setToolTip(text);
    ShowPlayerHint();
    for (QWidget* w : panel) w->show();
  } else {
    builtFolder_.clear();
    ShowPlayerHint();
    for (QWidget* w : {openFolderButton_, exportButton_}) w->hide();
    ShowStatus(UiText("MainWindow", "皮肤没有生成。"));
    // Without a skins folder the build cannot go anywhere: let the user choose one.
    if (outcome.failure == BuildFailure::NoSkinsFolder) ShowLocator();
  }
}

bool MainWindow::TakeFolderName(QString& replacing) {
  const QString skins = FromNative(skins_.folder);
  const QString name = folderNameEdit_->text().trimmed();
  if (skins.isEmpty() || name.isEmpty() || !FolderNameTaken(skins, name)) return true;
  // Enter keeps both: replacing deletes a skin, so it takes a click on its button or Alt+R.
  const int choice = AskQuestion(
      this, UiText("MainWindow", "皮肤目录中已经有“%1”。要替换它，还是保留两者（新皮肤放进“%2”）？").arg(name, NextFreeFolderName(skins, name)),
      {UiText("MainWindow", "替换(&R)"), UiText("MainWindow", "保留两者"), UiText("MainWindow", "取消")}, 1);
  if (choice == 1) {
    // The next free "name (2)", shown in the folder box; the skin name is left as it is.
    folderNameEdit_->setText(NextFreeFolderName(skins, name));
    return true;
  }
  if (choice != 0) return false;
  if (AskQuestion(this, UiText("MainWindow", "替换后，原来的“%1”中的文件都会被删除。确定要替换吗？").arg(name),
                  {UiText("MainWindow", "替换(&R)"), UiText("MainWindow", "取消")}, 1) != 0) {
    return false;
  }
  // The entry as the folder spells it (a name taken in another case is replaced too).
  replacing = skins + QLatin1Char('/') + TakenFolderEntry(skins, name);
  if (!QFileInfo(replacing).isDir() || QFileInfo(replacing).isSymLink()) {
    // Only a skin folder is replaced, never a file or a link of that name.
    ShowMessage(this, {Fill(Translate("MainWindow", "“%1”不是皮肤文件夹，不能替换。"), {ToNative(replacing)}),
                       MessageIcon::Warning, ""});
    replacing.clear();
    return false;
  }
  return true;
}

QString MainWindow::ReplacementBuildName() const {
  // Hidden, and unlike any name a user gives.
  const QString skins = FromNative(skins_.folder);
  QString name = QStringLiteral(".tarvel-replacement");
  for (int n = 2; QFileInfo::exists(skins + QLatin1Char('/') + name); ++n) name = QStringLiteral(".tarvel-replacement-%1").arg(n);
  return name;
}

void MainWindow::LoadLinks() {
  // The tool's own logo opens its home page, or the user guide when none is configured.
  links_[0]->setToolTip(MakerHomePage().isEmpty() ? UiText("MainWindow", "Tarvel 使用指南")
                                                 : UiText("MainWindow", "Tarvel 主页：%1").arg(MakerHomePage()));
  for (int n = 1; n <= 6; ++n) {
    // Only a configured link is shown, with its logo beside the program or installed.
    const QString target = LinkSetting(QStringLiteral("link%1").arg(n));
    links_[n]->setVisible(!target.trimmed().isEmpty());
    if (target.trimmed().isEmpty()) continue;
    const QString tip = LinkSetting(QStringLiteral("tiptext%1").arg(n));
    links_[n]->setToolTip((tip.isEmpty() ? target : tip) + QStringLiteral("\n") + target);
    const QString file = LocalizedDataFile(QStringLiteral("link/logo%1.bmp").arg(n));
    try {
      // A logo is a small picture; a file of more than 1 MiB in its place is not read.
      links_[n]->SetPicture(ToQImage(*LoadPicture(std::filesystem::path(ToNative(file)), std::size_t{1} << 20)));
    } catch (const std::exception& e) {
      // A link without its logo still opens; it shows its tooltip's text instead.
      qWarning("tarvel: link %d has no logo: %s", n, e.what());
      links_[n]->SetText(tip.isEmpty() ? target : tip);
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
  if (!locator_) {
    locator_ = new LocatorWindow(skins_, this);
    connect(locator_, &LocatorWindow::skinsFolderChosen, this, &MainWindow::SetSkinsFolder);
    locator_->setAcceptDrops(true);  // a folder dropped on it becomes the skins folder
    locator_->installEventFilter(this);
    CentreOnScreen(locator_);
  }
  locator_->show();
  locator_->raise();
  locator_->activateWindow();
}

void MainWindow::ShowAbout() {
  if (!about_) {
    about_ = new AboutWindow(this);
    CentreOnScreen(about_);
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void MainWindow::ShowZoomedPicture(double oldFactor, bool newPicture) {
  const QPoint before(horizontalScroll_->value(), verticalScroll_->value());
  // Suggestions were made for the previous picture or zoom.
  ForgetSuggestions();
  picture_.SetPicture(zoom_->Zoomed());
  const CropRange range = CropRangeOf(picture_.Width(), picture_.Height());
  QPoint offset;
  if (!newPicture) {
    offset = OffsetAfterZoom(before, oldFactor, zoom_->Factor(), range.maxX, range.maxY);
  } else if (zoom_->Factor() < 1) {
    offset = {std::max(range.maxX, 0) / 2, std::max(range.maxY, 0) / 2};
  }
  LayOutPicture(offset);
}

void MainWindow::LayOutPicture(QPoint offset) {
  const CropRange range = CropRangeOf(picture_.Width(), picture_.Height());
  pictureView_->FitCanvas();
  struct Bar {
    QScrollBar* widget;
    int max;
  };
  for (const Bar& bar : {Bar{horizontalScroll_, range.maxX}, Bar{verticalScroll_, range.maxY}}) {
    const QSignalBlocker block(bar.widget);
    bar.widget->setRange(0, std::max(bar.max, 0));
    bar.widget->setValue(bar.widget == horizontalScroll_ ? offset.x() : offset.y());
    bar.widget->setVisible(bar.max > 0);  // a picture no larger than the frame has nothing to scroll
  }
  const QRect frame = pictureFrame_->geometry();
  const int zoomWidth = std::max(layout::kZoomMinWidth, zoom_->sizeHint().width());
  constexpr int kBar = layout::kScrollBarThickness;
  horizontalScroll_->setGeometry(frame.left(), frame.bottom() + 1, frame.width() + kBar - zoomWidth - 2, kBar);
  verticalScroll_->setGeometry(frame.right() + 1, frame.top(), kBar, frame.height());
  zoom_->setGeometry(frame.right() + 1 + kBar - zoomWidth, frame.bottom() + 1, zoomWidth, layout::kZoomHeight);
  ScrollChanged();
  pictureView_->update();
}

void MainWindow::ScrollChanged() {
  pictureView_->move(-horizontalScroll_->value(), -verticalScroll_->value());
  // A crop moved away from the suggestion shown starts the suggestions afresh.
  if (suggestedAt_ && *suggestedAt_ != QPoint(horizontalScroll_->value(), verticalScroll_->value())) ForgetSuggestions();
  // While the picture or a thumb is dragged, moves queue up faster than a preview is drawn:
  // the picture follows each at once, the previews draw the latest once the queue is taken.
  if (navigator_->Dragging() || horizontalScroll_->isSliderDown() || verticalScroll_->isSliderDown()) {
    qCDebug(lcPreview, "move at %lld", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    if (!refreshPending_) {
      refreshPending_ = true;
      QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        RefreshPreviews(true);
      });
    }
    return;
  }
  RefreshPreviews();
}

void MainWindow::SuggestPlacement() {
  const SkinRequest request = Request();
  if (!request.picture || !FillsFrame(request.picture->Width(), request.picture->Height())) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  PlacementScore next;
  {
    const std::lock_guard<std::mutex> lock(PlayerRenderingMutex());
    next = suggestions_.Next(request);
  }
  QGuiApplication::restoreOverrideCursor();
  {
    const QSignalBlocker blockH(horizontalScroll_), blockV(verticalScroll_);
    horizontalScroll_->setValue(next.x);
    verticalScroll_->setValue(next.y);
  }
  suggestedAt_ = QPoint(next.x, next.y);
  ScrollChanged();
  if (playerPreview_ != nullptr) playerPreview_->ShowSuggestionStep(suggestions_.Shown(), suggestions_.Count());
}

void MainWindow::ForgetSuggestions() {
  suggestions_ = SuggestionSteps();
  suggestedAt_.reset();
  if (playerPreview_ != nullptr) playerPreview_->ShowSuggestionStep(0, 0);
}

void MainWindow::RefreshPreviews(bool whileDragging) {
  // How long each refresh takes, for measuring a drag (QT_LOGGING_RULES="tarvel.preview.debug=true").
  QElapsedTimer timer;
  timer.start();
  // The main background, once previewed, shows the crop the frame shows.
  if (mainBackground_.GetPicture() && picture_.GetPicture()) {
    const SkinRequest request = Request();
    try {
      mainBackground_.SetPicture(ComposeMainBackground(request.picture, request.cropX, request.cropY,
                                                       request.positionBarStyle, request.legible));
    } catch (const std::exception&) {
      mainBackground_.SetPicture(nullptr);
    }
    mainPreview_->update();
  }
  RefreshPlayerPreview(whileDragging);
  qCDebug(lcPreview, "refresh %.2f ms, done at %lld", timer.nsecsElapsed() / 1e6,
          static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    KeyPlace place = KeyPlace::Other;
    if (watched == pictureFrame_) place = KeyPlace::PictureFrame;
    if (quickHelp_ != nullptr && watched == quickHelp_) place = KeyPlace::QuickHelp;
    if (watched == skinNameEdit_ || watched == folderNameEdit_) place = KeyPlace::NameBox;
    if (place != KeyPlace::Other && PerformKey(*static_cast<QKeyEvent*>(event), place)) return true;
  }
  if (watched == pictureFrame_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    frameFocusMark_->setGeometry(pictureFrame_->rect());
    frameFocusMark_->raise();
    frameFocusMark_->setVisible(event->type() == QEvent::FocusIn);
  }
  // A click on the quick-help text hides it (Esc while it has the focus too: PerformKey).
  if (quickHelp_ != nullptr && watched == quickHelp_->viewport() && event->type() == QEvent::MouseButtonRelease) {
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
  if (watched == skinNameEdit_ || watched == folderNameEdit_) {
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

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (PerformKey(*event, KeyPlace::Window)) return;
  QWidget::keyPressEvent(event);
}

bool MainWindow::PerformKey(const QKeyEvent& event, KeyPlace place) {
  const MainWindowKey key{event.key(), event.modifiers(), place,
                          event.type() == QEvent::ShortcutOverride ? KeyStage::ShortcutOverride : KeyStage::Press,
                          playerPreview_ != nullptr && playerPreview_->isVisible()};
  const KeyAction action = DecideKey(key);
  switch (action) {
    case KeyAction::None: return false;
    case KeyAction::MoveUpOneWindow:
    case KeyAction::MoveDownOneWindow:
    case KeyAction::MoveToTopLeft:
    case KeyAction::MoveToBottomRight: MoveCrop(action); return true;
    case KeyAction::HideQuickHelp:
      HideQuickHelp();
      skinNameEdit_->setFocus(Qt::OtherFocusReason);
      return true;
    case KeyAction::Build: RunMenuItem(3); return true;
    case KeyAction::PasteIntoWindow:
      // With text on the clipboard the box pastes it; a shortcut override left unaccepted goes
      // on to the window's paste shortcut.
      if (!TakesForWindow(QGuiApplication::clipboard()->mimeData())) return false;
      if (key.stage == KeyStage::Press) PasteFromClipboard();
      return true;
    case KeyAction::ClosePlayerPreview: playerPreview_->close(); return true;
  }
  return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveSkinsFolder(skins_);
  // Closing the main window ends the program with every other window.
  for (QWidget* window : {static_cast<QWidget*>(locator_), static_cast<QWidget*>(about_),
                          static_cast<QWidget*>(progress_), static_cast<QWidget*>(playerPreview_)}) {
    if (window != nullptr) window->close();
  }
  event->accept();
}

}  // namespace tarvel
