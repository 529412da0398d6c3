// The main window: its texts, start-up, the menu, the name boxes, picture loading
// and the scroll bars.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/CanvasView.h"
#include "app/LocatorWindow.h"
#include "app/MainWindow.h"
#include "app/PlayerPreviewWindow.h"
#include "skin/Layout.h"
#include "core/Errors.h"
#include "core/FolderName.h"
#include "core/PictureFile.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel::test {

namespace {

// Every character of text has a glyph in the font (with the font's own fallbacks).
bool AllGlyphs(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  for (const uint ucs : text.toUcs4()) {
    if (QChar::isSpace(ucs)) continue;
    if (!metrics.inFontUcs4(ucs)) return false;
  }
  return true;
}

// The pixel at (x, y) of a widget's rendering, as a colour value.
Color GrabPixel(QWidget* widget, int x, int y) {
  const QImage image = widget->grab().toImage();
  const QRgb p = image.pixel(x, y);
  return ColorOf(qRed(p), qGreen(p), qBlue(p));
}

void HoverAndClick(uikit::ItemListMenu* list, int item) {
  const QPoint pos(list->width() / 2, uikit::ItemListMenu::kBandHeight + uikit::ItemListMenu::kBandHeight * item + 10);
  QMouseEvent move(QEvent::MouseMove, pos, list->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(list, &move);
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, pos);
}

// The quick help and its panel are both hidden.
bool QuickHelpHidden(const MainWindow& window) {
  return Find<QPlainTextEdit>(window, "quickHelp")->isHidden() &&
         Find<uikit::SkinnedPanel>(window, "quickHelpPanel")->isHidden();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void chineseTextsHaveGlyphs();
  void startUpSelections();
  void folderNameFollowsTheSkinNameUntilEdited();
  void folderNameReplacesWhatWindowsRefuses_data();
  void folderNameReplacesWhatWindowsRefuses();
  void keyboardReachesTheMenuTheBuildAndTheWindows();
  void optionTextsChooseTheirOptionsAndExplainThem();
  void escapeClosesAMessage();
  void windowKeepsItsControlsReachableAndOnScreen();
  void optionButtonsChangeTheRequest();
  void styleChoicesReadTheRememberedValues_data();
  void styleChoicesReadTheRememberedValues();
  void styleChoicesRememberWhatIsChosen();
  void keysDecideTheirActions_data();
  void keysDecideTheirActions();
  void chosenStylesComeBackInTheNextWindow();
  void legibleStyleIsExplainedFitsAndIsRemembered();
  void legibleStyleRedrawsBothPreviews();
  void menuListsItsItemsAndReportsClicks();
  void menuItemShowsLocatorOnce();
  void menuItemOpenPictureAsksWithTheFilter();
  void menuItemPreviewHidesQuickHelpAndDraws();
  void menuItemQuickHelp();
  void menuItemAbout();
  void aboutNamesTheDocumentsOfItsOwnPrefix();
  void menuItemsHomePageAndMail();
  void unknownMenuIndexDoesNothing();
  void cancelledOpenKeepsPictureAndPosition();
  void loadedPictureIsLaidOut();
  void unreadablePictureKeepsThePreviousOne_data();
  void unreadablePictureKeepsThePreviousOne();
  void scrollBarsMoveThePicture();
};

void MainWindowTest::chineseTextsHaveGlyphs() {
  Seams seams;
  MainWindow window;
  const QFontInfo info(Find<QLabel>(window, "skinNameLabel")->font());
  QVERIFY2(info.family().startsWith(QStringLiteral("WenQuanYi")), qPrintable(info.family()));
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QVERIFY2(AllGlyphs(label->font(), label->text()), qPrintable(label->text()));
  }
  const QFont menuFont = Find<uikit::ItemListMenu>(window, "itemListMenu")->font();
  for (const char* item : kMenuItems) QVERIFY(AllGlyphs(menuFont, QString::fromUtf8(item)));
  const QPlainTextEdit* quickHelp = Find<QPlainTextEdit>(window, "quickHelp");
  QVERIFY(AllGlyphs(quickHelp->font(), quickHelp->toPlainText()));
}

void MainWindowTest::startUpSelections() {
  Seams seams;
  MainWindow window;
  QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Tarvel"));
  QCOMPARE(window.size(), QSize(788, 568));  // without links, the links strip is not shown
  for (const char* chosen : {"shuffleStyle1", "flatPositionBar", "showEqualizerSliders"}) {
    QVERIFY2(Find<QRadioButton>(window, chosen)->isChecked(), chosen);
  }
  for (const char* other : {"shuffleStyle2", "sunkenPositionBar", "hideEqualizerSliders"}) {
    QVERIFY2(!Find<QRadioButton>(window, other)->isChecked(), other);
  }
  const SkinRequest request = window.Request();
  QVERIFY(request.shuffleStyle == ShuffleStyle::One);
  QVERIFY(request.positionBarStyle == PositionBarStyle::Flat);
  QVERIFY(request.equalizerSliders == EqualizerSliders::Shown);
  QVERIFY(QuickHelpHidden(window));
  QCOMPARE(Find<QLineEdit>(window, "skinNameEdit")->text(), QString());
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QString());
  // The 469 x 450 sample picture laid out under the 277 x 346 frame.
  QCOMPARE(window.PictureCanvas().Width(), 469);
  QCOMPARE(window.PictureCanvas().Height(), 450);
  QCOMPARE(request.picture, window.PictureCanvas().GetPicture());
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->maximum(), 469 - 277);
  QCOMPARE(Find<QScrollBar>(window, "verticalScroll")->maximum(), 450 - 346);
  QVERIFY(!Find<QScrollBar>(window, "horizontalScroll")->isHidden() && !Find<QScrollBar>(window, "verticalScroll")->isHidden());
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->value(), 0);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(0, 0));
  QCOMPARE(Find<CanvasView>(window, "pictureView")->size(), QSize(473, 454));
  // No skinsdoc.skn beside the program: the skins folder is still unknown.
  QCOMPARE(window.Skins().folder, std::string());
  QCOMPARE(request.skinsFolder, std::string());
}

void MainWindowTest::folderNameFollowsTheSkinNameUntilEdited() {
  Seams seams;
  MainWindow window;
  QTest::keyClicks(Find<QLineEdit>(window, "skinNameEdit"), QStringLiteral("abc"));
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QStringLiteral("abc"));
  // A folder name the user types is left alone from then on.
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Find<QLineEdit>(window, "folderNameEdit"), QStringLiteral("xyz"));
  QTest::keyClicks(Find<QLineEdit>(window, "skinNameEdit"), QStringLiteral("d"));
  QCOMPARE(window.Request().name, std::string("abcd"));
  QCOMPARE(window.Request().folderName, std::string("xyz"));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("皮肤"));
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QStringLiteral("xyz"));
  // Clearing it links it again: the next change of the skin name fills it.
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_Backspace);
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QString());
  Find<QLineEdit>(window, "skinNameEdit")->insert(QStringLiteral("甲"));  // typed text beyond ASCII, as an input method gives it
  QCOMPARE(window.Request().folderName, std::string("皮肤甲"));
}

void MainWindowTest::folderNameReplacesWhatWindowsRefuses_data() {
  QTest::addColumn<QString>("skinName");
  QTest::addColumn<QString>("folderName");
  QTest::newRow("plain") << "夏天 2024" << "夏天 2024";
  QTest::newRow("colon and question mark") << "Beach: 2024?" << "Beach- 2024";
  QTest::newRow("separators and bar") << "a/b\\c|d" << "a-b-c-d";
  QTest::newRow("angle brackets and quotes") << "<x> \"y\"" << "(x) 'y'";
  QTest::newRow("a device name") << "CON" << "CON_";
  QTest::newRow("a device name with an extension") << "nul.txt" << "nul_.txt";
  QTest::newRow("a device name Windows also maps") << QStringLiteral("COM¹") << QStringLiteral("COM¹_");
  QTest::newRow("trailing dots") << "end..." << "end";
  QTest::newRow("dots only") << ".." << "_";
  QTest::newRow("nothing but refused characters") << "???" << "_";
  QTest::newRow("a control character") << "tab\there" << "tab here";
  QTest::newRow("too long") << QString(300, QChar(u'长')) << QString(85, QChar(u'长'));
}

// The skin name keeps every character (it is drawn in the title bar); the folder name that
// follows it gets safe ones, shown at once with a hint, and the build takes it without a word.
void MainWindowTest::folderNameReplacesWhatWindowsRefuses() {
  QFETCH(QString, skinName);
  QFETCH(QString, folderName);
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.show();
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(skinName);
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), folderName);
  QCOMPARE(Find<QLabel>(window, "folderNameHint")->isVisible(), folderName != skinName.trimmed());
  QCOMPARE(CheckFolderName(folderName.toStdString()), FolderNameRule::Valid);
  window.RunMenuItem(3);
  QVERIFY(seams.presenter.shown.empty());
  QVERIFY(std::filesystem::is_directory(skins.Path() / folderName.toStdString()));
  // A folder name the user types is theirs: no hint.
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Find<QLineEdit>(window, "folderNameEdit"), QStringLiteral("mine"));
  QVERIFY(!Find<QLabel>(window, "folderNameHint")->isVisible());
}

void MainWindowTest::keyboardReachesTheMenuTheBuildAndTheWindows() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  uikit::ItemListMenu* list = Find<uikit::ItemListMenu>(window, "itemListMenu");
  QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
  list->setFocus();
  // The first key shows the bar on the first item; Down moves it; Enter runs the item.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->HoverIndex(), 0);
  for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->HoverIndex(), 4);
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isVisibleTo(&window));
  // Up stops at the first item, End goes to the last one that can run (with no address
  // configured the home page and mail are greyed out); Space runs it like Enter.
  for (int i = 0; i < 6; ++i) QTest::keyClick(list, Qt::Key_Up);
  QCOMPARE(list->HoverIndex(), 0);
  QTest::keyClick(list, Qt::Key_End);
  QCOMPARE(list->HoverIndex(), 5);
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Space);  // item 0: the locator
  QWidget* locator = VisibleWindow(QStringLiteral("locatorWindow"));
  QVERIFY(locator != nullptr);
  QTest::keyClick(locator, Qt::Key_Escape);
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), nullptr);
  window.RunMenuItem(5);
  QWidget* about = VisibleWindow(QStringLiteral("aboutWindow"));
  QVERIFY(about != nullptr);
  QTest::keyClick(about, Qt::Key_Escape);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
  // Enter in either name box builds.
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->insert(QStringLiteral("键盘"));
  QTest::keyClick(Find<QLineEdit>(window, "skinNameEdit"), Qt::Key_Return);
  QVERIFY(std::filesystem::is_directory(skins.Path() / "键盘"));
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Find<QLineEdit>(window, "folderNameEdit"), QStringLiteral("second"));
  QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_Enter);
  QVERIFY(std::filesystem::is_directory(skins.Path() / "second"));
  QVERIFY(seams.presenter.shown.empty());
}

void MainWindowTest::escapeClosesAMessage() {
  // The real message box: Esc, sent as soon as it runs, must close it. A second timer closes it
  // in any case, so that a box that ignores Esc fails the test instead of hanging it.
  SetMessagePresenter(nullptr);
  bool escaped = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      QTest::keyClick(box, Qt::Key_Escape);
      escaped = QApplication::activeModalWidget() == nullptr;
    }
  });
  QTimer fallback;
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  fallback.start(3000);
  ShowMessage(nullptr, {"消息", MessageIcon::Warning, ""});
  QVERIFY(escaped);
}

void MainWindowTest::optionTextsChooseTheirOptionsAndExplainThem() {
  Seams seams;
  MainWindow window;
  const std::pair<const char*, const char*> pairs[] = {
      {"shuffleStyle2Label", "shuffleStyle2"},         {"shuffleStyle1Label", "shuffleStyle1"},
      {"sunkenPositionBarLabel", "sunkenPositionBar"}, {"flatPositionBarLabel", "flatPositionBar"},
      {"hideSlidersLabel", "hideEqualizerSliders"},    {"showSlidersLabel", "showEqualizerSliders"},
  };
  for (const auto& [labelName, optionName] : pairs) {
    QLabel* label = Find<QLabel>(window, labelName);
    QRadioButton* option = Find<QRadioButton>(window, optionName);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY2(option->isChecked(), qPrintable(label->text()));
    QVERIFY2(!option->toolTip().isEmpty() && label->toolTip() == option->toolTip(), qPrintable(label->text()));
  }
  // The two styles of each group are told apart by their explanations.
  QVERIFY(Find<QRadioButton>(window, "shuffleStyle1")->toolTip() != Find<QRadioButton>(window, "shuffleStyle2")->toolTip());
}

void MainWindowTest::windowKeepsItsControlsReachableAndOnScreen() {
  Seams seams;
  {
    MainWindow window;
    // A fixed size: every control has its place, and maximising would only add empty space.
    QCOMPARE(window.minimumSize(), QSize(788, 568));
    QCOMPARE(window.maximumSize(), QSize(788, 568));
    window.resize(300, 200);
    QCOMPARE(window.size(), QSize(788, 568));
    window.resize(1200, 900);
    QCOMPARE(window.size(), QSize(788, 568));
    QVERIFY(Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden());  // no link configured
    // The skinned caption offers no maximise button.
    QVERIFY(Find<uikit::SkinnedFrame>(window, "skinnedFrame")->findChild<QWidget*>(QStringLiteral("maximizeButton"))->isHidden());
  }
  // With links the window grows to hold the strip. On a screen too low for it (a small screen
  // at a large scale factor) its caption still starts on the screen.
  std::filesystem::create_directories(seams.ProgramDir() / "link");
  std::ofstream(seams.ProgramDir() / "link" / "links.ini") << "[link]\nlink1=https://one.example.org/\n";
  MainWindow window;
  QCOMPARE(window.minimumSize(), QSize(788, 660));
  QVERIFY(!Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden());
  window.show();
  const QRect area = window.screen()->availableGeometry();
  window.setFixedSize(788, area.height() + 100);
  CentreOnScreen(&window);
  const QRect placed = window.frameGeometry();
  QCOMPARE(placed.top(), area.top());
  QVERIFY(placed.left() >= area.left() && placed.right() <= area.right());  // 788 of 800 fit
}

void MainWindowTest::optionButtonsChangeTheRequest() {
  Seams seams;
  MainWindow window;
  QTest::mouseClick(Find<QRadioButton>(window, "sunkenPositionBar"), Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Sunken && !Find<QRadioButton>(window, "flatPositionBar")->isChecked());
  QTest::mouseClick(Find<QRadioButton>(window, "hideEqualizerSliders"), Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Hidden && !Find<QRadioButton>(window, "showEqualizerSliders")->isChecked());
  QTest::mouseClick(Find<QRadioButton>(window, "shuffleStyle2"), Qt::LeftButton);
  QVERIFY(window.Request().shuffleStyle == ShuffleStyle::Two && !Find<QRadioButton>(window, "shuffleStyle1")->isChecked());
  QTest::mouseClick(Find<QRadioButton>(window, "showEqualizerSliders"), Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Shown);
  QTest::mouseClick(Find<QRadioButton>(window, "flatPositionBar"), Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Flat && !Find<QRadioButton>(window, "sunkenPositionBar")->isChecked());
  QTest::mouseClick(Find<QRadioButton>(window, "shuffleStyle1"), Qt::LeftButton);
  QVERIFY(window.Request().shuffleStyle == ShuffleStyle::One);
}

// The style choices, apart from the window, as the settings remember them: the second option
// only for its own value, the first for no value or one it does not know.
void MainWindowTest::styleChoicesReadTheRememberedValues_data() {
  QTest::addColumn<QString>("shuffle");
  QTest::addColumn<QString>("positionBar");
  QTest::addColumn<QString>("sliders");
  QTest::addColumn<int>("shuffleStyle");
  QTest::addColumn<int>("positionBarStyle");
  QTest::addColumn<int>("equalizerSliders");
  const auto one = static_cast<int>(ShuffleStyle::One), two = static_cast<int>(ShuffleStyle::Two);
  const auto flat = static_cast<int>(PositionBarStyle::Flat), sunken = static_cast<int>(PositionBarStyle::Sunken);
  const auto shown = static_cast<int>(EqualizerSliders::Shown), hidden = static_cast<int>(EqualizerSliders::Hidden);
  QTest::newRow("nothing remembered") << QString() << QString() << QString() << one << flat << shown;
  QTest::newRow("the first options") << "1" << "flat" << "show" << one << flat << shown;
  QTest::newRow("the second options") << "2" << "sunken" << "hide" << two << sunken << hidden;
  QTest::newRow("one group each way") << "2" << "flat" << "hide" << two << flat << hidden;
  QTest::newRow("values it does not know") << "3" << "Sunken" << "hidden" << one << flat << shown;
}

void MainWindowTest::styleChoicesReadTheRememberedValues() {
  QFETCH(QString, shuffle);
  QFETCH(QString, positionBar);
  QFETCH(QString, sliders);
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  const std::pair<const char*, QString> remembered[] = {
      {kShuffleStyleKey, shuffle}, {kPositionBarKey, positionBar}, {kEqualizerSlidersKey, sliders}};
  for (const auto& [key, value] : remembered) {
    if (!value.isNull()) settings.setValue(QLatin1String(key), value);
  }
  StyleChoices styles;
  styles.Choose(StyleChoices::kShuffleGroup, 1);  // what was chosen before gives way
  styles.Restore(settings);
  SkinRequest request;
  styles.ApplyTo(request);
  QTEST(static_cast<int>(request.shuffleStyle), "shuffleStyle");
  QTEST(static_cast<int>(request.positionBarStyle), "positionBarStyle");
  QTEST(static_cast<int>(request.equalizerSliders), "equalizerSliders");
}

// A choice is remembered under the values the window reads back, and only an option that is
// there and not already chosen counts as a change.
void MainWindowTest::styleChoicesRememberWhatIsChosen() {
  StyleChoices styles;
  QVERIFY(!styles.Choose(StyleChoices::kPositionBarGroup, 0));
  QVERIFY(styles.Choose(StyleChoices::kPositionBarGroup, 1));
  QVERIFY(!styles.Choose(StyleChoices::kPositionBarGroup, 1));
  QVERIFY(!styles.Choose(StyleChoices::kEqualizerSlidersGroup, 2));
  QVERIFY(styles.Choose(StyleChoices::kEqualizerSlidersGroup, 1));
  QCOMPARE(styles.Option(StyleChoices::kEqualizerSlidersGroup), 1);
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  styles.Remember(settings);
  QCOMPARE(settings.value(QLatin1String(kShuffleStyleKey)).toString(), QStringLiteral("1"));
  QCOMPARE(settings.value(QLatin1String(kPositionBarKey)).toString(), QStringLiteral("sunken"));
  QCOMPARE(settings.value(QLatin1String(kEqualizerSlidersKey)).toString(), QStringLiteral("hide"));
  StyleChoices restored;
  restored.Restore(settings);
  for (const auto group : {StyleChoices::kShuffleGroup, StyleChoices::kPositionBarGroup, StyleChoices::kEqualizerSlidersGroup}) {
    QCOMPARE(restored.Option(group), styles.Option(group));
  }
}

// What a key does depends on where it came and how: the moves belong to the picture frame, Esc
// hides the quick help before it closes the preview, Return builds from a name box only, and
// the paste key is kept from a name box in both stages.
void MainWindowTest::keysDecideTheirActions_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<KeyPlace>("place");
  QTest::addColumn<KeyStage>("stage");
  QTest::addColumn<bool>("previewShown");
  QTest::addColumn<KeyAction>("action");
  const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier),
      keypad(Qt::KeypadModifier), ctrlKeypad(Qt::ControlModifier | Qt::KeypadModifier);
  const auto press = KeyStage::Press, shortcutOverride = KeyStage::ShortcutOverride;
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyPlace place;
    KeyStage stage;
    bool previewShown;
    KeyAction action;
  };
  const Case cases[] = {
      {"frame page up", Qt::Key_PageUp, none, KeyPlace::PictureFrame, press, false, KeyAction::MoveUpOneWindow},
      {"frame page down", Qt::Key_PageDown, none, KeyPlace::PictureFrame, press, false, KeyAction::MoveDownOneWindow},
      {"frame home", Qt::Key_Home, none, KeyPlace::PictureFrame, press, false, KeyAction::MoveToTopLeft},
      {"frame end", Qt::Key_End, none, KeyPlace::PictureFrame, press, false, KeyAction::MoveToBottomRight},
      {"frame shift+end", Qt::Key_End, shift, KeyPlace::PictureFrame, press, false, KeyAction::MoveToBottomRight},
      {"frame end offered first", Qt::Key_End, none, KeyPlace::PictureFrame, shortcutOverride, false, KeyAction::None},
      {"frame arrow is the navigator's", Qt::Key_Left, none, KeyPlace::PictureFrame, press, false, KeyAction::None},
      {"frame return", Qt::Key_Return, none, KeyPlace::PictureFrame, press, false, KeyAction::None},
      {"frame paste", Qt::Key_V, ctrl, KeyPlace::PictureFrame, press, false, KeyAction::None},
      {"end in a name box", Qt::Key_End, none, KeyPlace::NameBox, press, false, KeyAction::None},
      {"home reaching the window", Qt::Key_Home, none, KeyPlace::Window, press, false, KeyAction::None},
      {"help esc", Qt::Key_Escape, none, KeyPlace::QuickHelp, press, false, KeyAction::HideQuickHelp},
      {"help esc with the preview open", Qt::Key_Escape, none, KeyPlace::QuickHelp, press, true, KeyAction::HideQuickHelp},
      {"help return", Qt::Key_Return, none, KeyPlace::QuickHelp, press, false, KeyAction::None},
      {"name box return", Qt::Key_Return, none, KeyPlace::NameBox, press, false, KeyAction::Build},
      {"name box enter", Qt::Key_Enter, keypad, KeyPlace::NameBox, press, false, KeyAction::Build},
      {"name box shift+return", Qt::Key_Return, shift, KeyPlace::NameBox, press, false, KeyAction::Build},
      {"name box return offered first", Qt::Key_Return, none, KeyPlace::NameBox, shortcutOverride, false, KeyAction::None},
      {"name box letter", Qt::Key_B, none, KeyPlace::NameBox, press, false, KeyAction::None},
      {"name box esc", Qt::Key_Escape, none, KeyPlace::NameBox, press, true, KeyAction::None},
      {"name box paste", Qt::Key_V, ctrl, KeyPlace::NameBox, press, false, KeyAction::PasteIntoWindow},
      {"name box paste offered first", Qt::Key_V, ctrl, KeyPlace::NameBox, shortcutOverride, false, KeyAction::PasteIntoWindow},
      {"name box keypad paste", Qt::Key_V, ctrlKeypad, KeyPlace::NameBox, press, false, KeyAction::PasteIntoWindow},
      {"name box copy", Qt::Key_C, ctrl, KeyPlace::NameBox, shortcutOverride, false, KeyAction::None},
      {"name box plain v", Qt::Key_V, none, KeyPlace::NameBox, press, false, KeyAction::None},
      {"window esc with the preview open", Qt::Key_Escape, none, KeyPlace::Window, press, true, KeyAction::ClosePlayerPreview},
      {"window esc without the preview", Qt::Key_Escape, none, KeyPlace::Window, press, false, KeyAction::None},
      {"window return", Qt::Key_Return, none, KeyPlace::Window, press, false, KeyAction::None},
      {"other control esc", Qt::Key_Escape, none, KeyPlace::Other, press, true, KeyAction::None},
      {"other control return", Qt::Key_Return, none, KeyPlace::Other, press, false, KeyAction::None},
  };
  for (const Case& c : cases) {
    QTest::newRow(c.name) << c.key << c.modifiers << c.place << c.stage << c.previewShown << c.action;
  }
}

void MainWindowTest::keysDecideTheirActions() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(KeyPlace, place);
  QFETCH(KeyStage, stage);
  QFETCH(bool, previewShown);
  QFETCH(KeyAction, action);
  QCOMPARE(DecideKey({key, modifiers, place, stage, previewShown}), action);
}

// The styles chosen with the option buttons are the ones the next window shows and builds.
void MainWindowTest::chosenStylesComeBackInTheNextWindow() {
  Seams seams;
  {
    MainWindow window;
    QTest::mouseClick(Find<QRadioButton>(window, "shuffleStyle2"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>(window, "hideEqualizerSliders"), Qt::LeftButton);
  }
  MainWindow window;
  for (const char* chosen : {"shuffleStyle2", "flatPositionBar", "hideEqualizerSliders"}) {
    QVERIFY2(Find<QRadioButton>(window, chosen)->isChecked(), chosen);
  }
  const SkinRequest request = window.Request();
  QVERIFY(request.shuffleStyle == ShuffleStyle::Two);
  QVERIFY(request.positionBarStyle == PositionBarStyle::Flat);
  QVERIFY(request.equalizerSliders == EqualizerSliders::Hidden);
}

// The legible style's check box: off at first, explained in a sentence, its text whole and
// clear of every other control, feeding the request, and remembered for the next start.
void MainWindowTest::legibleStyleIsExplainedFitsAndIsRemembered() {
  Seams seams;
  {
    MainWindow window;
    QCheckBox* box = Find<QCheckBox>(window, "legibleStyle");
    QCOMPARE(box->text(), QStringLiteral("清晰模式"));
    QVERIFY(AllGlyphs(box->font(), box->text()));
    QVERIFY(!box->isChecked() && !window.Request().legible);
    // One sentence, shown wrapped: as rich text Qt's tool tip wraps it at a reading width,
    // where plain text would be one line of some 800 pixels.
    QTextDocument tip;
    tip.setHtml(box->toolTip());
    const QString sentence = tip.toPlainText();
    QVERIFY(sentence.startsWith(QStringLiteral("清晰模式：")) && sentence.endsWith(QStringLiteral("。")));
    QCOMPARE(sentence.count(QStringLiteral("。")), 1);
    QVERIFY(Qt::mightBeRichText(box->toolTip()));
    QLabel shown(box->toolTip());  // laid out as Qt's tool tip label lays it out
    shown.setWordWrap(true);
    shown.setFont(box->font());
    QVERIFY2(shown.sizeHint().width() <= 500, qPrintable(QString::number(shown.sizeHint().width())));
    // The box and its text fit the place it is given, inside the window, over no other control.
    QVERIFY2(box->sizeHint().width() <= box->width() && box->sizeHint().height() <= box->height() + 2,
             qPrintable(QStringLiteral("%1 x %2").arg(box->sizeHint().width()).arg(box->sizeHint().height())));
    for (const char* other : {"skinNameLabel", "previewPanel", "skinNamePanel", "itemListMenu"}) {
      QVERIFY2(!box->geometry().intersects(Find<QWidget>(window, other)->geometry()), other);
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->sizeHint().width() - 10, box->height() / 2));  // on its text
    QVERIFY(box->isChecked() && window.Request().legible);
    QCOMPARE(QSettings().value(QString::fromLatin1(kLegibleStyleKey)).toBool(), true);
  }
  {
    MainWindow window;  // the next start remembers it
    QVERIFY(Find<QCheckBox>(window, "legibleStyle")->isChecked() && window.Request().legible);
    Find<QCheckBox>(window, "legibleStyle")->setChecked(false);
    QCOMPARE(QSettings().value(QString::fromLatin1(kLegibleStyleKey)).toBool(), false);
  }
  MainWindow window;
  QVERIFY(!Find<QCheckBox>(window, "legibleStyle")->isChecked() && !window.Request().legible);
}

// With the previews on show, switching the style redraws the main background (the time
// display becomes one flat inset colour) and the live player preview, and switching back
// gives the classic pictures again.
void MainWindowTest::legibleStyleRedrawsBothPreviews() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "p.bmp";
  SavePicture(*PatternPicture(480, 460), file);
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  window.RunMenuItem(2);
  auto* player = window.findChild<PlayerPreviewWindow*>();
  QVERIFY(player != nullptr);
  const QImage classicPlayer = player->PlayerImage();
  const Color classicTime = window.MainBackgroundCanvas().PixelAt(50, 30);
  QCOMPARE(classicTime, PatternColor(50, 30));
  Find<QCheckBox>(window, "legibleStyle")->setChecked(true);
  const layout::Area time = layout::Inside(layout::kTimeInset);
  const Color inset = window.MainBackgroundCanvas().PixelAt(time.x1, time.y1);
  QVERIFY(inset != classicTime);
  QCOMPARE(window.MainBackgroundCanvas().PixelAt(time.x2, time.y2), inset);
  QCOMPARE(GrabPixel(Find<CanvasView>(window, "mainPreview"), time.x1 + 2, time.y1 + 2), inset);
  QVERIFY(player->PlayerImage() != classicPlayer);
  Find<QCheckBox>(window, "legibleStyle")->setChecked(false);
  QCOMPARE(window.MainBackgroundCanvas().PixelAt(50, 30), classicTime);
  QCOMPARE(player->PlayerImage(), classicPlayer);
  player->close();
}

void MainWindowTest::menuListsItsItemsAndReportsClicks() {
  Seams seams;
  MainWindow window;
  uikit::ItemListMenu* list = Find<uikit::ItemListMenu>(window, "itemListMenu");
  QCOMPARE(list->ItemCount(), 8);
  for (int i = 0; i < 8; ++i) QCOMPARE(list->ItemText(i), QString::fromUtf8(kMenuItems[i]));
  // A click on the fifth item through the menu itself shows the quick help.
  HoverAndClick(list, 4);
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isVisibleTo(&window));
}

void MainWindowTest::menuItemShowsLocatorOnce() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(0);
  QWidget* locator = VisibleWindow(QStringLiteral("locatorWindow"));
  QVERIFY(locator != nullptr);
  QCOMPARE(locator->windowTitle(), QStringLiteral("定位Skins目录"));
  QVERIFY(window.isVisible());  // the main window is not blocked or hidden
  window.RunMenuItem(0);
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), locator);
}

void MainWindowTest::menuItemOpenPictureAsksWithTheFilter() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(1);
  QCOMPARE(seams.dialogFilters.size(), 1);
  QVERIFY(seams.dialogFilters[0].startsWith(QStringLiteral("图片 (*.bmp *.jpg *.jpeg *.png *.webp *.gif *.tif *.tiff ")));
}

void MainWindowTest::menuItemPreviewHidesQuickHelpAndDraws() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "p.bmp";
  SavePicture(*PatternPicture(480, 460), file);
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  Find<QScrollBar>(window, "horizontalScroll")->setValue(7);
  Find<QScrollBar>(window, "verticalScroll")->setValue(3);
  window.RunMenuItem(4);
  window.RunMenuItem(2);
  QVERIFY(QuickHelpHidden(window));
  // Interior pixel (x, y) of the preview, away from every bevel, is picture pixel
  // (7 + x, 3 + y); the view shows it 2 pixels in from its border.
  for (const QPoint p : {QPoint(5, 5), QPoint(60, 12), QPoint(200, 100)}) {
    QCOMPARE(window.MainBackgroundCanvas().PixelAt(p.x(), p.y()), PatternColor(7 + p.x(), 3 + p.y()));
    QCOMPARE(GrabPixel(Find<CanvasView>(window, "mainPreview"), p.x() + 2, p.y() + 2), PatternColor(7 + p.x(), 3 + p.y()));
  }
  // The outer ring is lightened at the top-left corner.
  QCOMPARE(window.MainBackgroundCanvas().PixelAt(0, 0), RefShade(PatternColor(7, 3), 64));
}

void MainWindowTest::menuItemQuickHelp() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(4);
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isVisibleTo(&window) && Find<uikit::SkinnedPanel>(window, "quickHelpPanel")->isVisibleTo(&window));
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isReadOnly());
  const QString expected = QString::fromUtf8(kQuickHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(Find<QPlainTextEdit>(window, "quickHelp")->toPlainText(), expected);
  // Paragraphs that the box wraps at its width, not lines broken in the middle of words.
  QCOMPARE(Find<QPlainTextEdit>(window, "quickHelp")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QVERIFY(expected.startsWith(QStringLiteral("快速帮助：\n")));
  for (const QString& paragraph : expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QVERIFY2(paragraph.endsWith(QStringLiteral("。")) || paragraph.endsWith(QStringLiteral("：")), qPrintable(paragraph));
  }
  // The real menu items, the real size rule and the three players' skin folders.
  for (const char* item : {"“定位Skins目录”", "“调入图片”", "“预览”", "“生成皮肤”"}) {
    QVERIFY2(expected.contains(QString::fromUtf8(item)), item);
  }
  QVERIFY(!expected.contains(QStringLiteral("“保存”")));
  QVERIFY(expected.contains(QStringLiteral("大于277*346像素")));
  for (const char* folder : {"~/.local/share/audacious/Skins", "~/.qmmp/skins", "Winamp/Skins"}) {
    QVERIFY2(expected.contains(QString::fromUtf8(folder)), folder);
  }
  // A click on the text hides it again.
  QTest::mouseClick(Find<QPlainTextEdit>(window, "quickHelp")->viewport(), Qt::LeftButton);
  QVERIFY(QuickHelpHidden(window));
  // The item itself takes the help away again, and so does Esc: the name boxes and the
  // legible style it covers come back.
  for (const bool byKey : {false, true}) {
    window.RunMenuItem(4);
    QVERIFY(!QuickHelpHidden(window));
    if (byKey) {
      QTest::keyClick(Find<QPlainTextEdit>(window, "quickHelp"), Qt::Key_Escape);
    } else {
      window.RunMenuItem(4);
    }
    QVERIFY(QuickHelpHidden(window));
    for (const char* covered : {"skinNameEdit", "folderNameEdit", "legibleStyle"}) {
      QWidget* control = Find<QWidget>(window, covered);
      QVERIFY2(control->isVisibleTo(&window), covered);
      const QPoint centre = control->geometry().center();
      QVERIFY2(window.childAt(centre) == control || control->isAncestorOf(window.childAt(centre)), covered);
    }
  }
}

// Installed under a home prefix, About names that prefix's documentation folder, not the
// system-wide one.
void MainWindowTest::aboutNamesTheDocumentsOfItsOwnPrefix() {
  Seams seams;
  TempDir home;
  const std::filesystem::path prefix = home.Path() / ".local";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share" / "doc" / "tarvel");
  for (const char* name : {"COPYING", "copyright"}) std::ofstream(prefix / "share" / "doc" / "tarvel" / name) << "text";
  SetProgramFolder(QString::fromStdString((prefix / "bin").string()));
  const QString text = AboutText();
  const QString docs = QString::fromStdString((prefix / "share" / "doc" / "tarvel").string());
  QVERIFY2(text.contains(docs + QStringLiteral("/COPYING，")), qPrintable(text));
  QVERIFY2(text.contains(docs + QStringLiteral("/copyright。")), qPrintable(text));
  QVERIFY(!text.contains(QStringLiteral("/usr/share/doc")));
}

void MainWindowTest::menuItemAbout() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(5);
  auto* about = qobject_cast<AboutWindow*>(VisibleWindow(QStringLiteral("aboutWindow")));
  QVERIFY(about != nullptr);
  QCOMPARE(about->windowTitle(), QStringLiteral("关于Tarvel"));
  QCOMPARE(about->size(), QSize(339, 302));
  // The version is the build's own, the one --version prints; the licence and the
  // third-party notices are named.
  const QString text = about->aboutText->toPlainText();
  QVERIFY(text.startsWith(QStringLiteral("Tarvel\n\n版本：" TARVEL_VERSION "\n功能：Winamp皮肤制作\n")));
  for (const char* named : {"GPL-3.0-or-later", "COPYING", "Skia", "BSD-3-Clause", "Qt", "docs/copyright"}) {
    QVERIFY2(text.contains(QString::fromUtf8(named)), named);
  }
  QVERIFY(about->aboutText->isReadOnly());
  // Not installed (the program folder holds no share/doc/tarvel beside it): the source's files.
  QVERIFY(text.contains(QStringLiteral("源代码中的 COPYING")));
  QVERIFY(text.contains(QStringLiteral("源代码中的 docs/copyright")));
  QCOMPARE(about->aboutQtButton->Caption(), QStringLiteral("关于 Qt"));
  QCOMPARE(about->closeButton->Caption(), QStringLiteral("关闭"));
  // Both buttons inside the window, side by side.
  QVERIFY(about->rect().contains(about->aboutQtButton->geometry()));
  QVERIFY(about->rect().contains(about->closeButton->geometry()));
  QVERIFY(!about->aboutQtButton->geometry().intersects(about->closeButton->geometry()));
  window.RunMenuItem(5);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), about);
  ClickButton(about->closeButton);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
  QVERIFY(window.isVisible());
}

void MainWindowTest::menuItemsHomePageAndMail() {
  Seams seams;
  std::filesystem::create_directories(seams.ProgramDir() / "guide");
  std::ofstream(seams.ProgramDir() / "guide" / "index.html") << "<html></html>";
  {
    // No address configured: both items are greyed out, say why, and open nothing, not even
    // the guide; the keys pass over them.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* menu = Find<uikit::ItemListMenu>(window, "itemListMenu");
    QVERIFY(!menu->ItemEnabled(kHomePageItem) && !menu->ItemEnabled(kFeedbackMailItem));
    QVERIFY(menu->ItemEnabled(kHomePageItem - 1));
    HoverAndClick(menu, kHomePageItem);
    QCOMPARE(menu->toolTip(), QStringLiteral("安装者没有配置主页地址"));
    QVERIFY(!menu->BarVisible());
    HoverAndClick(menu, kFeedbackMailItem);
    QCOMPARE(menu->toolTip(), QStringLiteral("安装者没有配置服务邮箱地址"));
    window.RunMenuItem(kHomePageItem);
    window.RunMenuItem(kFeedbackMailItem);
    menu->setFocus();
    QTest::keyClick(menu, Qt::Key_End);
    QCOMPARE(menu->CurrentIndex(), kHomePageItem - 1);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->CurrentIndex(), kHomePageItem - 1);
    QVERIFY(seams.opened.isEmpty());
    QVERIFY(seams.presenter.shown.empty());
  }
  QSettings settings;
  settings.setValue("maker/homepage", "https://home.example.net/");
  settings.setValue("maker/mail", "x@example.net");
  settings.sync();
  MainWindow window;
  auto* menu = Find<uikit::ItemListMenu>(window, "itemListMenu");
  QVERIFY(menu->ItemEnabled(kHomePageItem) && menu->ItemEnabled(kFeedbackMailItem));
  window.RunMenuItem(kHomePageItem);
  window.RunMenuItem(kFeedbackMailItem);
  QCOMPARE(seams.opened, (QStringList{QStringLiteral("https://home.example.net/"),
                                      QStringLiteral("mailto:x@example.net?subject=错误反馈")}));
}

void MainWindowTest::unknownMenuIndexDoesNothing() {
  Seams seams;
  MainWindow window;
  window.show();
  for (int index : {-1, 8, 100}) window.RunMenuItem(index);
  QVERIFY(seams.opened.isEmpty() && seams.dialogFilters.isEmpty() && seams.presenter.shown.empty());
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), nullptr);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isHidden());
}

void MainWindowTest::cancelledOpenKeepsPictureAndPosition() {
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  Find<QScrollBar>(window, "horizontalScroll")->setValue(40);
  Find<QScrollBar>(window, "verticalScroll")->setValue(25);
  QCOMPARE(window.Request().cropX, 40);
  seams.nextOpenFile.clear();
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(window.Request().cropX, 40);
  QCOMPARE(window.Request().cropY, 25);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-40, -25));
  QVERIFY(seams.presenter.shown.empty());
}

void MainWindowTest::loadedPictureIsLaidOut() {
  Seams seams;
  MainWindow window;
  struct Case {
    int w, h;
    bool hVisible, vVisible;
    int hMax, vMax;
  };
  // Every picture that is loaded is larger than the 277 x 346 interior (smaller ones are
  // refused), so both bars show.
  const Case cases[] = {{278, 347, true, true, 1, 1}, {277 + 23, 346 + 154, true, true, 23, 154}};
  for (const Case& c : cases) {
    const std::filesystem::path file = seams.ProgramDir() / ("p" + std::to_string(c.w) + ".bmp");
    SavePicture(*PatternPicture(c.w, c.h), file);
    seams.nextOpenFile = QString::fromStdString(file.string());
    window.RunMenuItem(1);
    QCOMPARE(window.PictureCanvas().Width(), c.w);
    QCOMPARE(Find<CanvasView>(window, "pictureView")->size(), QSize(c.w + 4, c.h + 4));
    QCOMPARE(!Find<QScrollBar>(window, "horizontalScroll")->isHidden(), c.hVisible);
    QCOMPARE(!Find<QScrollBar>(window, "verticalScroll")->isHidden(), c.vVisible);
    QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->maximum(), c.hMax);
    QCOMPARE(Find<QScrollBar>(window, "verticalScroll")->maximum(), c.vMax);
  }
  QVERIFY(seams.presenter.shown.empty());
}

void MainWindowTest::unreadablePictureKeepsThePreviousOne_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("not a picture") << QByteArray("this is no picture at all");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("truncated bmp") << QByteArray("BM\x10\x00\x00\x00", 6);
  // A BMP header claiming 40000 x 10 pixels, wider than the scroll bars can reach.
  QByteArray wide(54, '\0');
  wide[0] = 'B';
  wide[1] = 'M';
  auto put32 = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) wide[at + i] = static_cast<char>((v >> (8 * i)) & 255);
  };
  put32(2, 54 + 40000 * 3 * 10);
  put32(10, 54);
  put32(14, 40);
  put32(18, 40000);
  put32(22, 10);
  wide[26] = 1;
  wide[28] = 24;
  wide.append(QByteArray(40000 * 3 * 10, '\x7f'));
  QTest::newRow("too wide for the scroll range") << wide;
}

void MainWindowTest::unreadablePictureKeepsThePreviousOne() {
  QFETCH(QByteArray, bytes);
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  Find<QScrollBar>(window, "horizontalScroll")->setValue(12);
  const std::filesystem::path file = seams.ProgramDir() / "坏图片.bmp";
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->size(), QSize(473, 454));
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->value(), 12);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-12, 0));
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->maximum(), 192);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  const Message& m = seams.presenter.shown[0].message;
  QVERIFY2(QString::fromStdString(m.text).contains(QString::fromStdString(file.string())), m.text.c_str());
  QCOMPARE(m.icon, MessageIcon::Warning);
}

void MainWindowTest::scrollBarsMoveThePicture() {
  Seams seams;
  MainWindow window;
  Find<QScrollBar>(window, "horizontalScroll")->setValue(30);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-30, 0));
  Find<QScrollBar>(window, "verticalScroll")->setValue(104);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-30, -104));
  QCOMPARE(window.Request().cropX, 30);
  QCOMPARE(window.Request().cropY, 104);
  // A thumb drag moves the picture while it goes on.
  QVERIFY(Find<QScrollBar>(window, "horizontalScroll")->hasTracking());
  Find<QScrollBar>(window, "horizontalScroll")->setSliderDown(true);
  Find<QScrollBar>(window, "horizontalScroll")->setSliderPosition(50);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos().x(), -50);
  Find<QScrollBar>(window, "horizontalScroll")->setSliderDown(false);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos().x(), -50);
}

QObject* NewMainWindowTest() { return new MainWindowTest; }

}  // namespace tarvel::test

#include "MainWindowTest.moc"
