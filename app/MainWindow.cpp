#include "app/MainWindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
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
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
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
#include "app/PictureOverview.h"
#include "app/PictureNavigator.h"
#include "app/PlayerPreviewWindow.h"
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
    "二，调入、拖放或粘贴用于制作皮肤的图片，\r\n"
    "图片尺寸必须大于277*346像素。\r\n"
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
  linksPanel = MakePanel(this, "linksPanel", {10, 456, 765, 81});

  // Picture positioning: the frame, the picture inside its interior, the two scroll bars.
  pictureFrame = new CanvasView(viewportCanvas_, this);
  pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
  pictureFrame->move(18, 64);
  auto* interior = new QWidget(pictureFrame);  // clips the picture to the frame's interior
  interior->setGeometry(kFrameBorder, kFrameBorder, viewportCanvas_.ScaleWidth(), viewportCanvas_.ScaleHeight());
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

  skinNameLabel = MakeLabel(this, "skinNameLabel", QStringLiteral("皮肤名称："), {336, 200, 185, 17});
  skinNameEdit = new QLineEdit(this);
  skinNameEdit->setObjectName(QStringLiteral("skinNameEdit"));
  skinNameEdit->setGeometry(344, 224, 273, 21);
  folderNameLabel =
      MakeLabel(this, "folderNameLabel", QStringLiteral("Winamp皮肤目录下文件夹名称："), {336, 272, 225, 17});
  folderNameEdit = new QLineEdit(this);
  folderNameEdit->setObjectName(QStringLiteral("folderNameEdit"));
  folderNameEdit->setGeometry(344, 296, 273, 21);
  // A picture or folder dropped or pasted on a name box is the window's, never text.
  for (QLineEdit* edit : {skinNameEdit, folderNameEdit}) edit->installEventFilter(this);
  setAcceptDrops(true);
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  paste->setObjectName(QStringLiteral("pasteShortcut"));
  connect(paste, &QShortcut::activated, this, [this] { PasteFromClipboard(); });
  connect(skinNameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    folderNameEdit->setText(text);  // the folder name follows the skin name on every change
    RefreshPlayerPreview();
  });

  // The three style groups: a heading, a group box without caption, and two option buttons, each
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
    QWidget* MainWindow::*group;
    const char* groupName;
    int groupX;
    Choice choices[2];
  };
  static const StyleGroup kGroups[] = {
      {&MainWindow::shuffleStyleHeading, "shuffleStyleHeading", "重复播放等按钮样式：", 336, 129,
       &MainWindow::shuffleStyleGroup, "shuffleStyleGroup", 336,
       {{&MainWindow::shuffleStyle1, "shuffleStyle1", &MainWindow::shuffleStyle1Label, "shuffleStyle1Label", "样式1"},
        {&MainWindow::shuffleStyle2, "shuffleStyle2", &MainWindow::shuffleStyle2Label, "shuffleStyle2Label",
         "样式2"}}},
      {&MainWindow::positionBarHeading, "positionBarHeading", "进度条样式：", 486, 81,
       &MainWindow::positionBarGroup, "positionBarGroup", 488,
       {{&MainWindow::flatPositionBar, "flatPositionBar", &MainWindow::flatPositionBarLabel, "flatPositionBarLabel",
         "平面进度条"},
        {&MainWindow::sunkenPositionBar, "sunkenPositionBar", &MainWindow::sunkenPositionBarLabel,
         "sunkenPositionBarLabel", "立体进度条"}}},
      {&MainWindow::equalizerSlidersHeading, "equalizerSlidersHeading", "均衡器拖放条：", 640, 121,
       &MainWindow::equalizerSlidersGroup, "equalizerSlidersGroup", 640,
       {{&MainWindow::showEqualizerSliders, "showEqualizerSliders", &MainWindow::showSlidersLabel,
         "showSlidersLabel", "显  示"},
        {&MainWindow::hideEqualizerSliders, "hideEqualizerSliders", &MainWindow::hideSlidersLabel,
         "hideSlidersLabel", "不显示"}}},
  };
  for (const StyleGroup& g : kGroups) {
    this->*g.heading =
        MakeLabel(this, g.headingName, QString::fromUtf8(g.headingText), {g.headingX, 336, g.headingWidth, 17});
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
      this->*c.label = MakeLabel(group, c.labelName, QString::fromUtf8(c.text), {48, top, 73, 17});
    }
  }
  // The equalizer sliders are shown by design.
  showEqualizerSliders->setChecked(true);

  for (int n = 0; n < 7; ++n) {
    links[n] = new LinkBox(this);
    links[n]->setObjectName(QStringLiteral("link%1").arg(n));
    links[n]->setGeometry(26 + 106 * n, 464, 100, 65);
    connect(links[n], &LinkBox::Clicked, this, [this, n] { LinkClicked(n); });
  }
  // The first link is part of the window: the tool's own logo and the maker's name.
  links[0]->SetPicture(uikit::BuiltInImage("logo.bmp"));
  links[0]->setToolTip(QString::fromUtf8(kLinkTipPrefix) + MakerName());

  menu = new uikit::ItemListMenu(this);
  menu->setGeometry(632, 56, 145, 265);
  connect(menu, &uikit::ItemListMenu::itemClicked, this, &MainWindow::RunMenuItem);

  // The quick help covers the preview and the name boxes while it is shown.
  quickHelpPanel = MakePanel(this, "quickHelpPanel", {328, 56, 297, 265});
  quickHelp = new QPlainTextEdit(this);
  quickHelp->setObjectName(QStringLiteral("quickHelp"));
  quickHelp->setGeometry(344, 72, 265, 233);
  quickHelp->setReadOnly(true);
  quickHelp->setFont(InterfaceFont(12));  // 9 points
  quickHelp->setPlainText(PlainLines(kQuickHelpText));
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
  Step("skins folder", [&] { LoadSkinsFolder(skins_); });
  shuffleStyle1->setChecked(true);
  flatPositionBar->setChecked(true);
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
  const QString last = QSettings().value(QLatin1String(kLastPictureFolderKey)).toString();
  const QString file = GetOpenFileName(this, QtFileFilter(QString::fromUtf8(kPictureFilter)),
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
  PicturePtr picture;
  try {
    picture = LoadPicture(std::filesystem::path(name));
  } catch (const PictureError& e) {
    ShowMessage(this, {e.what(), MessageIcon::Warning, ""});
    return false;
  } catch (const std::bad_alloc&) {
    ShowMessage(this, {msg::CannotReadPicture(name, "内存不足"), MessageIcon::Warning, ""});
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
      ShowMessage(this, {msg::CannotReadPicture(name, "没有可用的图片数据"), MessageIcon::Warning, ""});
      return false;
    }
  }
  PicturePtr picture;
  try {
    picture = DecodePicture({reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())},
                            name);
  } catch (const PictureError& e) {
    ShowMessage(this, {e.what(), MessageIcon::Warning, ""});
    return false;
  } catch (const std::bad_alloc&) {
    ShowMessage(this, {msg::CannotReadPicture(name, "内存不足"), MessageIcon::Warning, ""});
    return false;
  }
  return UsePicture(picture, name);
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
    return refuse(msg::CannotReadPicture(name, "图片尺寸超出滚动条的范围"));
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
    LoadImageData(qvariant_cast<QImage>(data.imageData()), "剪贴板或拖放的图片");
    return true;
  }
  return false;
}

bool MainWindow::PasteFromClipboard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data != nullptr && TakeMimeData(*data)) return true;
  ShowMessage(this, {"剪贴板中没有图片，也没有图片文件。", MessageIcon::None, ""});
  return false;
}

void MainWindow::ChooseSkinsFolder(const QString& folder) {
  ShowLocator();
  if (!locator->OpenFolder(folder)) {
    ShowMessage(this, {"无法打开文件夹 \"" + ToNative(folder) + "\"。", MessageIcon::Warning, ""});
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
  mainPreview->update();
  if (playerPreview == nullptr) {
    playerPreview = new PlayerPreviewWindow(this);
    // Beside the main window (see PlacePlayerPreview). Before it is shown the preview has no
    // frame yet; it will get one like the main window's.
    const QRect main = frameGeometry();
    const QSize decorations = main.size() - size();
    const QSize previewFrame = playerPreview->size() + decorations;
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : main;
    const PreviewPlacement place = PlacePlayerPreview(main, previewFrame, area);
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
  SkinRequest request = Request();
  // Players other than the classic one need the further files of a complete skin.
  request.completeSkin = WantsCompleteSkin(skins_.folder, CompleteSkinsSetting());
  BuildView view(*this);
  const BuildOutcome outcome = tarvel::BuildSkin(request, view);
  // The preview shows the finished main background, with the name and the time colon.
  if (outcome.Built()) mainBackground_.SetPicture(outcome.mainBackground);
  building_ = false;
  mainPreview->update();
}

void MainWindow::LoadLinks() {
  for (int n = 1; n <= 6; ++n) {
    const QString file = DataFile(QStringLiteral("link/logo%1.bmp").arg(n));
    // A logo that cannot be read ends the step: it and the following links stay empty.
    const PicturePtr logo = LoadPicture(std::filesystem::path(ToNative(file)));
    links[n]->SetPicture(ToQImage(*logo));
    links[n]->setToolTip(QString::fromUtf8(kLinkTipPrefix) +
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
  if (!locator) {
    locator = new LocatorWindow(skins_, this);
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
  const CropRange range = CropRangeOf(picture_.ScaleWidth(), picture_.ScaleHeight());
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
  if (watched == quickHelp->viewport() && event->type() == QEvent::MouseButtonRelease) HideQuickHelp();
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
  // A folder dropped on the locator is opened there as the skins folder.
  if (watched == locator && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                             event->type() == QEvent::Drop)) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = LocalPathIn(drop->mimeData());
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
      if (event->type() == QEvent::Drop) locator->OpenFolder(path);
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
