// The main window: the picture under its positioning frame, the main-background
// preview, the skin and folder names, the three style options, the item list menu and the
// links strip. The controls hold the window's state (crop offset, styles, names); every build
// and preview assembles a fresh SkinRequest from them.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "app/MainWindowKeys.h"
#include "app/SkinsFolder.h"
#include "preview/SuggestedPlacement.h"
#include "core/Canvas.h"
#include "core/SkinRequest.h"

class QCheckBox;
class QLabel;
class QMenu;
class QMimeData;
class QImage;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSettings;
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
class PictureNavigator;
class PictureZoom;
class PlayerPreviewWindow;
class ProgressWindow;

// The menu items in the order they are added; a click reports the index.
// The texts are the Chinese sources; they are shown through UiText("MainWindow", item).
inline constexpr const char* kMenuItems[] = {
    QT_TRANSLATE_NOOP("MainWindow", "定位Skins目录"), QT_TRANSLATE_NOOP("MainWindow", "调入图片"),
    QT_TRANSLATE_NOOP("MainWindow", "预览"),          QT_TRANSLATE_NOOP("MainWindow", "生成皮肤"),
    QT_TRANSLATE_NOOP("MainWindow", "快速帮助"),      QT_TRANSLATE_NOOP("MainWindow", "关于..."),
    QT_TRANSLATE_NOOP("MainWindow", "作者主页"),      QT_TRANSLATE_NOOP("MainWindow", "服务邮箱")};
inline constexpr int kHomePageItem = 6;
inline constexpr int kFeedbackMailItem = 7;

// The filter of the picture-opening dialog: description, a bar, then the patterns. Every
// format the picture loader reads, in lower and upper case (cameras write "IMG_0001.JPG").
inline constexpr const char* kPictureFilter = QT_TRANSLATE_NOOP(
    "MainWindow",
    "图片 (*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff)|"
    "*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff;*.BMP;*.JPG;*.JPEG;*.PNG;*.WEBP;*.GIF;*.TIF;*.TIFF");

// The settings key of the folder the last picture was loaded from.
inline constexpr const char* kLastPictureFolderKey = "pictures/lastFolder";
// The settings key of the pictures loaded last, newest first, and how many are kept.
inline constexpr const char* kRecentPicturesKey = "pictures/recent";
inline constexpr int kRecentPictureCount = 8;
// The settings key of the folder the last .wsz was exported to.
inline constexpr const char* kLastArchiveFolderKey = "export/lastFolder";
// The settings keys of the three style choices ("1"/"2", "flat"/"sunken", "show"/"hide").
inline constexpr const char* kShuffleStyleKey = "build/shuffleStyle";
inline constexpr const char* kPositionBarKey = "build/positionBar";
inline constexpr const char* kEqualizerSlidersKey = "build/equalizerSliders";

// The pictures loaded last that are still there, newest first.
QStringList RecentPictures();

// The player a skins folder belongs to, by its path; Other for any other folder.
enum class SkinsPlayer { Audacious, Qmmp, Winamp, Other };
SkinsPlayer PlayerOfFolder(const QString& folder);

// Whether reading a picture of that many pixels (0: not known) from that many bytes will take
// more than about 100 ms, so that the window shows at once that it is busy.
bool ReadingLooksSlow(long long pixels, long long fileBytes);

// The folder the first open dialog starts in: the user's Pictures folder, or the home folder.
QString DefaultPictureFolder();

// The legible-style option: its text, its one-sentence explanation (the tool tip) and the
// settings key it is remembered under ("true" or "false", off when absent).
inline constexpr const char* kLegibleStyleText = QT_TRANSLATE_NOOP("MainWindow", "清晰模式");
inline constexpr const char* kLegibleStyleExplanation = QT_TRANSLATE_NOOP(
    "MainWindow",
    "清晰模式：时间、歌名和播放列表放在从图片取色的纯色显示框里，文字、按钮和开关灯自动加深或提亮，"
    "用浅色或花哨的图片做出的皮肤也看得清楚。");
inline constexpr const char* kLegibleStyleKey = "build/legible";

// The three style groups without their option buttons: the option chosen in each, what the
// settings remember of it, and the styles a build asks for. The window's buttons show it.
class StyleChoices {
 public:
  enum Group { kShuffleGroup, kPositionBarGroup, kEqualizerSlidersGroup };
  static constexpr int kGroupCount = 3;

  // The option chosen in a group: 0 (style 1, the flat bar, sliders shown) or 1.
  int Option(Group group) const { return options_[group]; }
  // Chooses an option of a group; false when it was chosen already or there is no such option.
  bool Choose(Group group, int option);
  // The choices the settings remember; a group remembered with no value, or with one it does
  // not know, takes its first option.
  void Restore(const QSettings& settings);
  void Remember(QSettings& settings) const;
  // The styles of a skin request.
  void ApplyTo(SkinRequest& request) const;

 private:
  std::array<int, kGroupCount> options_{};
};

// The quick-help text (its Chinese source): paragraphs separated by an empty line.
extern const char* const kQuickHelpText;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The window's controls are private: tests find them by their object names.

  // Opens the window: runs the start-up sequence, each step abandoned silently on failure.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The chosen skins folder.
  SkinsLocation& Skins() { return skins_; }
  // Chooses the skins folder (the locator, a folder dropped on the window): the location and
  // the line that shows it follow, and a player's skins folder ticks complete skins. An empty
  // folder leaves none chosen.
  void SetSkinsFolder(const QString& folder);
  // The loaded picture, and the main background shown beside it (the preview, or the last
  // build's main.bmp).
  const Canvas& PictureCanvas() const { return picture_; }
  const Canvas& MainBackgroundCanvas() const { return mainBackground_; }
  // The request the controls describe now (without the complete-skin choice, which the build
  // takes from its checkbox).
  SkinRequest Request() const;

  // The menu dispatcher; any other index does nothing.
  void RunMenuItem(int index);
  // Loads a picture file as OpenPicture does after its dialog; false when it was refused.
  bool LoadPictureFile(const QString& file);
  // Ctrl+V: a picture from the clipboard, as image data or as a copied file.
  bool PasteFromClipboard();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc in the main window closes the player preview.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A picture file, image data or a folder dropped anywhere on the window.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class BuildView;

  // Fills the menu and applies the installed interface skin to the window.
  void BuildMenu();
  // Asks for a picture (the dialog starts in the folder of the last picture), loads it and
  // lays the frame out again at the picture's starting zoom (PictureZoom): at 1:1 both scroll
  // positions at 0, zoomed centred. A picture that cannot be read, or
  // that does not fill the 277 x 346 frame, keeps the previous one where it was and is
  // reported by name; a cancelled dialog changes nothing.
  void OpenPicture();
  // What a drop or a paste brings: a picture file (the first local file), a folder (chosen as
  // the skins folder), or image data. False when it holds none of these.
  bool TakeMimeData(const QMimeData& data);
  // Chooses a folder as the skins folder through the locator, which opens to show it.
  void ChooseSkinsFolder(const QString& folder);
  void HideQuickHelp();
  void ShowQuickHelp();
  // Menu item "快速帮助": shows the quick help, or takes it away when it is shown.
  void ToggleQuickHelp();
  // Preview: the main background at the present crop offset, and the live player preview
  // opened (or raised) beside the window.
  void Preview();
  // Builds the skin with every generator, driving the progress window and the messages.
  void BuildSkin();
  // A folder name already taken in the skins folder asks what to do: "替换" (confirmed, and
  // then replacing holds the folder to replace) or "保留两者" (the folder box takes the next
  // free "name (2)"). False when the build is not to go on.
  bool TakeFolderName(QString& replacing);
  // The name a replacement is built under before it takes the old skin's place.
  QString ReplacementBuildName() const;
  // The hint below the folder box, shown while the folder name following the skin name had
  // characters replaced.
  void ShowFolderNameHint();
  // Fills links 1 to 6 from the program folder and the settings store.
  void LoadLinks();
  void ShowLocator();
  void ShowAbout();

  void CreateControls();
  // One builder per panel of the window, each making its panel and then the controls on it.
  void CreatePictureControls();
  void CreatePreview();
  void CreateNameBoxes();
  void AcceptDropsAndPastes();
  void CreateStyleGroups();
  void CreateSkinsFolderLine();
  void CreateBuildResult();
  // "最近的图片": a button with the pictures loaded last.
  void CreateRecentPictures();
  void RememberRecentPicture(const QString& file);
  void FillRecentMenu();
  // The style choices as remembered, and remembered whenever they change.
  void RestoreStyles();
  // The folder name's label names the player the skins folder belongs to.
  void ShowFolderNameLabel();
  // The line that says how to switch to the skin in the player of the skins folder.
  QString PlayerHint(const QString& skin) const;
  // Shows it, for the skin built last or, before a build, the skin the folder box names.
  void ShowPlayerHint();
  // "导出 .wsz…": the last skin built as one archive, where the user says.
  void ExportArchive();
  void ShowResult(const QString& text);
  // The status line (the result line, shown at all times): what came of the last command.
  void ShowStatus(const QString& text);
  void CreateLinks();
  void CreateMenu();
  void CreateQuickHelp();
  // Ctrl+O, Ctrl+B (or Ctrl+Enter), F1, Ctrl+Q and Ctrl+C.
  void CreateShortcuts();
  // Ctrl+C outside the name boxes: the preview as a picture on the clipboard.
  void CopyPreview();
  void StartUp();
  // Fits the picture view to the picture and gives the scroll bars the picture's crop range,
  // both at offset (kept within the range).
  void LayOutPicture(QPoint offset = {});
  // Shows the picture at the zoom the zoom control now holds: a new picture centred when it
  // starts zoomed, otherwise the frame's centre kept where it was.
  void ShowZoomedPicture(double oldFactor, bool newPicture);
  // Redraws what follows the crop: the main-background preview once drawn, the live preview.
  // whileDragging: the player preview composes away from the window's thread.
  void RefreshPreviews(bool whileDragging = false);
  // Moves the crop to the suggested placement, or to the next suggestion on a further press.
  void SuggestPlacement();
  // The picture, its zoom or a style changed, or the crop left the suggestion shown: the
  // next press suggests afresh and the button says so.
  void ForgetSuggestions();
  // Takes a decoded picture when it fills the frame: laid out afresh, the previews redrawn
  // from it. Otherwise reports it as too small, by name, and keeps the previous one.
  // Runs a decoder, reports a picture it cannot read, and uses the picture it gives.
  // slow: the picture is expected to take long enough to show the busy signs at once.
  bool DecodeAndUse(const std::function<PicturePtr()>& decode, const std::string& name, bool slow);
  bool DecodeAndUseNow(const std::function<PicturePtr()>& decode, const std::string& name);
  bool UsePicture(const PicturePtr& picture, const std::string& name);
  // Loads image data (pasted or dropped) through the same checks as a file.
  bool LoadImageData(const QImage& image, const std::string& name);
  // Drops and pastes of files or folders meant for the name boxes' text are taken by the window.
  bool TakesForWindow(const QMimeData* data) const;
  void ScrollChanged();
  // Moves the crop as PageUp, PageDown, Home or End in the picture frame do; any other action
  // leaves it.
  void MoveCrop(KeyAction move);
  // Performs what DecideKey makes of a key that came to a place of the window; false when the
  // key goes on as it would without the window.
  bool PerformKey(const QKeyEvent& event, KeyPlace place);
  void LinkClicked(int n);
  // Says that the user guide, wanted in place of an address that is not set, is missing.
  void GuideMissing();
  // Redraws the live player preview, when it is open, from the request the controls describe.
  void RefreshPlayerPreview(bool whileDragging = false);
  // With no skins folder remembered or forgotten, the one player's skins folder found on the
  // machine, when there is exactly one, is chosen, and the skins-folder line says so.
  void ChooseTheOnlyPlayerFolder();
  // The skins-folder line says which folder is chosen, or that none is.
  void ShowSkinsFolder();
  // The window's size: the strip of links below the rest when it is shown; never smaller.
  void FitToContents();
  // The legible style switched: remembered, and both previews redrawn.
  void LegibleStyleChanged(bool on);
  // The main-background preview at the present crop offset and styles.
  void DrawMainPreview();

  // Controls, grouped by where they sit. Each control's object name is its member name without
  // the underscore (tests find them by it), except the menu's and the outline's, which keep the
  // kit's own names (itemListMenu, shapedWindow), and the links' (link0 .. link6).
  uikit::SkinnedFrame* skinnedFrame_;
  uikit::ShapedWindow* shape_;
  uikit::ItemListMenu* menu_;
  // The picture under its positioning frame, and the scroll bars that move it.
  uikit::SkinnedPanel* picturePanel_;
  CanvasView* pictureFrame_;
  QWidget* frameFocusMark_ = nullptr;  // shown while the frame has the keyboard focus
  CanvasView* pictureView_;
  QScrollBar* horizontalScroll_;
  QScrollBar* verticalScroll_;
  // The main-background preview, and the quick help that covers it and the name boxes.
  uikit::SkinnedPanel* previewPanel_;
  CanvasView* mainPreview_;
  uikit::SkinnedPanel* quickHelpPanel_;
  QPlainTextEdit* quickHelp_ = nullptr;
  // The skin and folder names.
  uikit::SkinnedPanel* skinNamePanel_;
  QLabel* skinNameLabel_;
  QLineEdit* skinNameEdit_;
  uikit::SkinnedPanel* folderNamePanel_;
  QLabel* folderNameLabel_;
  QLineEdit* folderNameEdit_;
  QLabel* folderNameHint_;
  // The shuffle and repeat button style.
  uikit::SkinnedPanel* buttonStylePanel_;
  QLabel* shuffleStyleHeading_;
  QWidget* shuffleStyleGroup_;
  QRadioButton* shuffleStyle1_;
  QLabel* shuffleStyle1Label_;
  QRadioButton* shuffleStyle2_;
  QLabel* shuffleStyle2Label_;
  // The position bar style.
  uikit::SkinnedPanel* positionBarStylePanel_;
  QLabel* positionBarHeading_;
  QWidget* positionBarGroup_;
  QRadioButton* flatPositionBar_;
  QLabel* flatPositionBarLabel_;
  QRadioButton* sunkenPositionBar_;
  QLabel* sunkenPositionBarLabel_;
  // The equalizer sliders, shown or not.
  uikit::SkinnedPanel* equalizerSliderPanel_;
  QLabel* equalizerSlidersHeading_;
  QWidget* equalizerSlidersGroup_;
  QRadioButton* showEqualizerSliders_;
  QLabel* showSlidersLabel_;
  QRadioButton* hideEqualizerSliders_;
  QLabel* hideSlidersLabel_;
  // The chosen skins folder, shown at all times, and the button that opens the locator. The two
  // buttons are plain ones: a skin without a button sheet must not cost the window its menu.
  uikit::SkinnedPanel* skinsFolderPanel_;
  QLabel* skinsFolderLabel_;
  QLabel* skinsFolderPath_;
  QPushButton* chooseSkinsFolderButton_;
  // Complete skins (text.bmp, pledit.txt, viscolor.txt), on by default and remembered.
  QCheckBox* completeSkinCheck_;
  // The pictures loaded last, one click away.
  QPushButton* recentButton_;
  QMenu* recentMenu_;
  // After a build: where it went (or what was exported), the buttons that open it in the file
  // manager and export it as a .wsz, and how to switch to it in the player.
  QLabel* resultLabel_;
  QPushButton* openFolderButton_;
  QPushButton* exportButton_;
  QLabel* playerHint_;
  // The legible style, on or off; remembered in the settings.
  QCheckBox* legibleStyle_;
  // The links strip; links[0] is the tool's own logo. Only configured links are shown, and the
  // strip only when there is one.
  uikit::SkinnedPanel* linksPanel_;
  std::array<LinkBox*, 7> links_{};

  // The secondary windows while they are open, children of this window.
  QPointer<LocatorWindow> locator_;
  QPointer<AboutWindow> about_;
  QPointer<ProgressWindow> progress_;
  // The live player preview, redrawn whenever the request changes while it is open.
  QPointer<PlayerPreviewWindow> playerPreview_;

  // The folder name follows the skin name until the user edits it; clearing it re-links it.
  bool folderFollowsName_ = true;
  // A remembered skins folder that had gone at start-up, named in the skins-folder line.
  QString forgottenSkinsFolder_;
  // The player whose skins folder was chosen at start-up as the only one found.
  QString chosenPlayer_;
  // The skin name the last picture gave (its file name); replaced by the next picture's while
  // the box still holds it.
  QString nameFromPicture_;
  QString builtFolder_;  // the folder of the last skin built
  Canvas viewportCanvas_;  // the positioning frame behind the picture
  Canvas picture_;         // the loaded picture
  Canvas mainBackground_;  // the preview of the main background
  SkinsLocation skins_;
  bool building_ = false;
  bool restoringStyles_ = false;  // the remembered styles are being set, not chosen
  StyleChoices styles_;           // what the style groups' option buttons show
  bool previewShown_ = false;  // the main-background preview has been drawn
  PictureNavigator* navigator_ = nullptr;
  PictureZoom* zoom_ = nullptr;
  bool refreshPending_ = false;  // a drag's moves are drawn once the queued ones are taken
  SuggestionSteps suggestions_;
  std::optional<QPoint> suggestedAt_;  // the crop of the suggestion shown
};

}  // namespace tarvel
