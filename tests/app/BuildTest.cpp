// Building from the main window: the progress window, its closing timer, and every message a
// build can show.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/CanvasView.h"
#include "app/MainWindow.h"
#include "core/FolderName.h"
#include "app/ProgressWindow.h"
#include "core/PictureFile.h"
#include "core/Errors.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Loads a picture through the open command.
void Load(MainWindow& window, Seams& seams, const PicturePtr& picture, const std::string& name) {
  const fs::path file = seams.ProgramDir() / name;
  SavePicture(*picture, file);
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
}

// Records the values of every progress bar named "progressBar" shown while it lives, its
// maximum, and the message its window showed first.
class ProgressRecorder : public QObject {
 public:
  ProgressRecorder() { qApp->installEventFilter(this); }
  ~ProgressRecorder() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("progressBar")) {
      if (auto* bar = qobject_cast<QProgressBar*>(watched)) {
        windowMaximum = bar->maximum();
        if (auto* label = bar->parentWidget()->findChild<QLabel*>(QStringLiteral("messageLabel"))) firstMessage = label->text();
        connect(bar, &QProgressBar::valueChanged, this, [this](int v) { values.push_back(v); });
      }
    }
    return false;
  }
  std::vector<int> values;
  int windowMaximum = 0;
  QString firstMessage;
};

}  // namespace

class BuildTest : public QObject {
  Q_OBJECT

 private slots:
  void successfulBuildWritesItsFilesAndClosesTheProgressAtOnce();
  void tooSmallPictureIsRefusedWhenLoaded();
  void failuresShowTheirMessages_data();
  void failuresShowTheirMessages();
  void offsetsBeyond16BitsBuild();
  void buildsInARowGiveTheSameFilesAsEachAlone();
  void nextBuildStartsWithAFreshProgressWindow();
  void completeSkinForPlayerFoldersOrOnRequest_data();
  void completeSkinForPlayerFoldersOrOnRequest();
  void completeSkinsCheckboxIsRemembered();
  void withoutASkinsFolderTheBuildAsksForOne();
  void takenNameIsReplacedOrKeptBoth_data();
  void takenNameIsReplacedOrKeptBoth();
  void keepBothTakesTheNextFreeNumber();
  void enterInTheRealQuestionsNeverReplaces_data();
  void enterInTheRealQuestionsNeverReplaces();
};

void BuildTest::successfulBuildWritesItsFilesAndClosesTheProgressAtOnce() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.show();
  window.Skins().folder = skins.Path().string();
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("测试皮肤"));
  window.RunMenuItem(4);

  ProgressRecorder recorder;
  window.RunMenuItem(3);

  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isHidden());
  const fs::path folder = skins.Path() / "测试皮肤";
  // A complete skin, as the checkbox is on by default.
  const std::set<std::string> expected = {"main.bmp",     "eqmain.bmp",  "posbar.bmp",  "volume.bmp",
                                          "cbuttons.bmp", "shufrep.bmp", "titlebar.bmp", "monoster.bmp",
                                          "balance.bmp",  "pledit.bmp",  "numbers.bmp", "playpaus.bmp",
                                          "eq_ex.bmp",    "text.bmp",    "pledit.txt",  "viscolor.txt"};
  QCOMPARE(FilesIn(folder), expected);
  QVERIFY(seams.presenter.shown.empty());

  // The progress window has gone as soon as the build ended; its bar reached 180.
  QCOMPARE(VisibleWindow(QStringLiteral("progressWindow")), nullptr);
  QCOMPARE(recorder.windowMaximum, 180);
  // The named steps move the bar through the values it has always shown, the time digits'
  // step back from 140 to 130 included.
  const std::vector<int> values = {10, 20, 30, 40, 60, 80, 90, 100, 110, 120, 140, 130, 150, 160, 180};
  QCOMPARE(recorder.values, values);
  // The preview shows the built main background, the same pixels as main.bmp.
  const PicturePtr main = LoadPicture(folder / "main.bmp");
  const QImage preview = Find<CanvasView>(window, "mainPreview")->grab().toImage();
  for (const QPoint p : {QPoint(0, 0), QPoint(5, 5), QPoint(140, 30), QPoint(274, 115)}) {
    const QRgb shown = preview.pixel(p.x() + 2, p.y() + 2);
    QCOMPARE(ColorOf(qRed(shown), qGreen(shown), qBlue(shown)), main->At(p.x(), p.y()));
  }

  QVERIFY(window.isVisible());
  // The main window keeps saying where the skin went, and opens it on request.
  const QString built = QString::fromStdString(folder.string());
  QVERIFY(Find<QLabel>(window, "resultLabel")->isVisible() && Find<QPushButton>(window, "openFolderButton")->isVisible());
  QCOMPARE(Find<QLabel>(window, "resultLabel")->toolTip(), QStringLiteral("已保存到 ") + built);
  QTest::mouseClick(Find<QPushButton>(window, "openFolderButton"), Qt::LeftButton);
  QCOMPARE(seams.opened, QStringList{built});
}

void BuildTest::tooSmallPictureIsRefusedWhenLoaded() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.Skins().folder = skins.Path().string();
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("small"));
  // 300 x 200 is refused when it is loaded, with the rule; the sample picture stays and is
  // what the build uses.
  Load(window, seams, PatternPicture(300, 200), "small.bmp");
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  QVERIFY(seams.presenter.shown[0].message.text.find("您调入的图片太小，图片尺寸必须大于277*346像素！") !=
          std::string::npos);
  QCOMPARE(window.PictureCanvas().Width(), 469);
  window.RunMenuItem(3);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  QVERIFY(fs::exists(skins.Path() / "small" / "main.bmp"));
}

void BuildTest::failuresShowTheirMessages_data() {
  QTest::addColumn<int>("skins");  // 0 none located, 1 a folder that was removed, 2 present
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("folder");  // typed into the folder box; empty: it follows the name
  QTest::addColumn<QString>("message");
  QTest::newRow("skins folder never located") << 0 << "a" << "" << "请先定位播放器的皮肤目录！";
  // %1: the removed folder, named in the message.
  QTest::newRow("skins folder removed") << 1 << "a" << "" << "皮肤目录 \"%1\" 已不存在，皮肤没有生成。请重新定位皮肤目录。";
  QTest::newRow("empty name") << 2 << "" << "" << "请输入皮肤名称！";
  QTest::newRow("name of spaces") << 2 << "   " << "" << "请输入皮肤名称！";
  // A folder name that follows the skin name is made safe; one the user typed is checked and,
  // when Windows could not hold it, refused by name.
  QTest::newRow("typed name with a separator")
      << 2 << "a" << "../x" << QString::fromStdString(msg::BadFolderName("../x"));
  QTest::newRow("typed reserved device name")
      << 2 << "a" << "Nul.skin"
      << QStringLiteral("皮肤文件夹名称\"Nul.skin\"无效：名称不能是Windows保留的设备名（CON、PRN、AUX、NUL、COM1至COM9、LPT1至LPT9，带或不带扩展名）！");
  QTest::newRow("typed character Windows forbids")
      << 2 << "a" << "a|b" << QStringLiteral("皮肤文件夹名称\"a|b\"无效：名称不能包含字符 < > : \" | ? *！");
}

void BuildTest::failuresShowTheirMessages() {
  QFETCH(int, skins);
  QFETCH(QString, name);
  QFETCH(QString, folder);
  QFETCH(QString, message);
  Seams seams;
  TempDir root;
  const fs::path skinsDir = root.Path() / "Skins";
  fs::create_directory(skinsDir);
  const std::set<std::string> before = FilesIn(skinsDir);
  MainWindow window;
  window.show();
  if (skins == 1) window.Skins().folder = (root.Path() / "gone").string();
  message.replace(QStringLiteral("%1"), QString::fromStdString((root.Path() / "gone").string()));
  if (skins == 2) window.Skins().folder = skinsDir.string();
  Find<QLineEdit>(window, "skinNameEdit")->setText(name);
  if (!folder.isEmpty()) {
    QTest::keyClick(Find<QLineEdit>(window, "folderNameEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Find<QLineEdit>(window, "folderNameEdit"), folder);
  }
  window.RunMenuItem(3);

  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  const RecordingPresenter::Shown& shown = seams.presenter.shown[0];
  QCOMPARE(QString::fromStdString(shown.message.text), message);
  QCOMPARE(shown.message.icon, MessageIcon::Warning);
  QCOMPARE(shown.message.title, std::string());
  // The progress window is gone before the message shows, and nothing new is left behind.
  QVERIFY(!shown.progressVisible);
  QCOMPARE(VisibleWindow(QStringLiteral("progressWindow")), nullptr);
  QCOMPARE(FilesIn(skinsDir), before);
  QVERIFY(!fs::exists(root.Path() / "x"));
}

void BuildTest::offsetsBeyond16BitsBuild() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.Skins().folder = skins.Path().string();
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("tall"));
  // 278 x 33000: the equalizer rows start at v + 116, past 32767 for v > 32651; the scroll
  // bar still reaches v, and the build cuts there.
  const PicturePtr picture = MakePicture(278, 33000, [](int x, int y) { return ColorOf(x & 255, y & 255, 9); });
  Load(window, seams, picture, "tall.bmp");
  QCOMPARE(Find<QScrollBar>(window, "verticalScroll")->maximum(), 33000 - 346);
  Find<QScrollBar>(window, "verticalScroll")->setValue(32652);
  window.RunMenuItem(3);
  QVERIFY(seams.presenter.shown.empty());
  const PicturePtr eq = LoadPicture(skins.Path() / "tall" / "eqmain.bmp");
  QCOMPARE(eq->At(20, 50), picture->At(20, 32652 + 116 + 50));
}

void BuildTest::buildsInARowGiveTheSameFilesAsEachAlone() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.Skins().folder = skins.Path().string();
  // One build as the user makes it: the three styles clicked, the picture moved, names typed.
  struct Choice {
    QRadioButton* shuffle;
    QRadioButton* positionBar;
    QRadioButton* sliders;
    int h, v;
  };
  auto build = [&](const Choice& choice, const char* name, const char* folder) {
    for (QRadioButton* option : {choice.shuffle, choice.positionBar, choice.sliders}) {
      QTest::mouseClick(option, Qt::LeftButton);
    }
    Find<QScrollBar>(window, "horizontalScroll")->setValue(choice.h);
    Find<QScrollBar>(window, "verticalScroll")->setValue(choice.v);
    Find<QLineEdit>(window, "skinNameEdit")->setText(QString::fromUtf8(name));
    Find<QLineEdit>(window, "folderNameEdit")->setText(QString::fromUtf8(folder));
    window.RunMenuItem(3);
  };
  const Choice standard{Find<QRadioButton>(window, "shuffleStyle1"), Find<QRadioButton>(window, "flatPositionBar"), Find<QRadioButton>(window, "showEqualizerSliders"), 0, 0};
  build(standard, "同名", "first");
  // A different build in between: other options, offset and name.
  build({Find<QRadioButton>(window, "shuffleStyle2"), Find<QRadioButton>(window, "sunkenPositionBar"), Find<QRadioButton>(window, "hideEqualizerSliders"), 100, 60}, "other",
        "between");
  build(standard, "同名", "again");
  QVERIFY(seams.presenter.shown.empty());
  const std::set<std::string> files = FilesIn(skins.Path() / "first");
  QCOMPARE(files.size(), std::size_t{16});
  QCOMPARE(FilesIn(skins.Path() / "again"), files);
  for (const std::string& file : files) {
    QVERIFY2(ReadBytes(skins.Path() / "first" / file) == ReadBytes(skins.Path() / "again" / file), file.c_str());
  }
}

void BuildTest::nextBuildStartsWithAFreshProgressWindow() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  window.show();
  window.Skins().folder = skins.Path().string();
  for (const char* name : {"one", "two"}) {
    Find<QLineEdit>(window, "skinNameEdit")->setText(QString::fromLatin1(name));
    ProgressRecorder recorder;
    window.RunMenuItem(3);
    // Each build's window starts at 0 with the starting message, and is gone at its end.
    QCOMPARE(recorder.values.front(), 10);
    QCOMPARE(recorder.firstMessage, QStringLiteral("正在生成皮肤，请稍候！"));
    QCOMPARE(VisibleWindow(QStringLiteral("progressWindow")), nullptr);
  }
  QCOMPARE(FilesIn(skins.Path()), (std::set<std::string>{"one", "two"}));
}

void BuildTest::completeSkinForPlayerFoldersOrOnRequest_data() {
  QTest::addColumn<QVariant>("setting");  // invalid: never set
  QTest::addColumn<bool>("playerFolder");
  QTest::addColumn<bool>("complete");
  QTest::newRow("first run") << QVariant() << false << true;
  QTest::newRow("plain folder, box cleared") << QVariant(false) << false << false;
  QTest::newRow("plain folder, box ticked") << QVariant(true) << false << true;
  QTest::newRow("Audacious's skins folder ticks it") << QVariant(false) << true << true;
}

void BuildTest::completeSkinForPlayerFoldersOrOnRequest() {
  QFETCH(QVariant, setting);
  QFETCH(bool, playerFolder);
  QFETCH(bool, complete);
  Seams seams;
  TempDir plain;
  // The tests run with a temporary home folder; Audacious reads skins below it.
  const fs::path audacious = fs::path(qgetenv("HOME").toStdString()) / ".local/share/audacious/Skins";
  const fs::path skins = playerFolder ? audacious : plain.Path();
  if (setting.isValid()) QSettings().setValue("build/complete", setting);
  MainWindow window;
  QCOMPARE(Find<QCheckBox>(window, "completeSkinCheck")->isChecked(), !setting.isValid() || setting.toBool());
  // Made after the window opened, so that it is not chosen at start-up as the only one found.
  fs::create_directories(audacious);
  window.SetSkinsFolder(QString::fromStdString(skins.string()));
  QCOMPARE(Find<QCheckBox>(window, "completeSkinCheck")->isChecked(), complete);
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("full"));
  window.RunMenuItem(3);
  QVERIFY(seams.presenter.shown.empty());
  const std::set<std::string> files = FilesIn(skins / "full");
  QCOMPARE(files.size(), std::size_t{complete ? 16u : 13u});
  for (const char* extra : {"text.bmp", "pledit.txt", "viscolor.txt"}) QCOMPARE(files.count(extra) == 1, complete);
  fs::remove_all(skins / "full");
}

void BuildTest::completeSkinsCheckboxIsRemembered() {
  Seams seams;
  {
    MainWindow window;
    QVERIFY(Find<QCheckBox>(window, "completeSkinCheck")->isChecked());
    QCOMPARE(Find<QCheckBox>(window, "completeSkinCheck")->text(), QStringLiteral("完整皮肤（含 text.bmp 等，Audacious/qmmp/Webamp 需要）"));
    QTest::mouseClick(Find<QCheckBox>(window, "completeSkinCheck"), Qt::LeftButton);
    QVERIFY(!Find<QCheckBox>(window, "completeSkinCheck")->isChecked());
  }
  MainWindow next;
  QVERIFY(!Find<QCheckBox>(next, "completeSkinCheck")->isChecked());
  Find<QCheckBox>(next, "completeSkinCheck")->setChecked(true);
  const MainWindow third;
  QVERIFY(Find<QCheckBox>(third, "completeSkinCheck")->isChecked());
}

void BuildTest::takenNameIsReplacedOrKeptBoth_data() {
  QTest::addColumn<QList<int>>("answers");  // to "替换 / 保留两者 / 取消", then to the confirmation
  QTest::addColumn<QString>("taken");       // the name of the skin that is there
  QTest::addColumn<QString>("typed");       // the skin name the user types
  QTest::addColumn<QString>("newFolder");   // where the new skin goes; empty: nowhere
  QTest::addColumn<bool>("oldKept");
  const QString decomposed = QStringLiteral("E\u0301te\u0301");  // "Été" as macOS may store it
  QTest::newRow("replace, confirmed") << QList<int>{0, 0} << "海边" << "海边" << "海边" << false;
  QTest::newRow("replace, in another case") << QList<int>{0, 0} << "BEACH" << "beach" << "BEACH" << false;
  QTest::newRow("replace, in another composition") << QList<int>{0, 0} << decomposed << QStringLiteral("été") << decomposed << false;
  QTest::newRow("replace, then cancelled") << QList<int>{0, 1} << "海边" << "海边" << "" << true;
  QTest::newRow("keep both") << QList<int>{1} << "海边" << "海边" << "海边 (2)" << true;
  QTest::newRow("cancel") << QList<int>{2} << "海边" << "海边" << "" << true;
}

void BuildTest::takenNameIsReplacedOrKeptBoth() {
  QFETCH(QList<int>, answers);
  QFETCH(QString, taken);
  QFETCH(QString, typed);
  QFETCH(QString, newFolder);
  QFETCH(bool, oldKept);
  Seams seams;
  TempDir skins;
  const fs::path old = skins.Path() / taken.toStdString();
  fs::create_directories(old);
  std::ofstream(old / "old.txt") << "the old skin";
  MainWindow window;
  window.show();
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(typed);
  seams.nextAnswers = answers;
  window.RunMenuItem(3);
  QVERIFY(!seams.questions.isEmpty());
  QCOMPARE(seams.questions.size(), answers.size());
  QVERIFY(seams.presenter.shown.empty());
  std::set<std::string> expected = {taken.toStdString()};
  if (!newFolder.isEmpty()) expected.insert(newFolder.toStdString());
  QCOMPARE(FilesIn(skins.Path()), expected);  // nothing left behind under another name
  QCOMPARE(fs::exists(old / "old.txt"), oldKept);
  if (!newFolder.isEmpty()) {
    QVERIFY(fs::exists(skins.Path() / newFolder.toStdString() / "main.bmp"));
    // The folder box keeps the name as typed; the skin keeps the folder's own spelling.
    QCOMPARE(FoldedName(Find<QLineEdit>(window, "folderNameEdit")->text().toStdString()), FoldedName(newFolder.toStdString()));
    QCOMPARE(Find<QLabel>(window, "resultLabel")->toolTip().contains(QString::fromStdString((skins.Path() / newFolder.toStdString()).string())), true);
  }
}

// "保留两者" takes the first free number.
void BuildTest::keepBothTakesTheNextFreeNumber() {
  Seams seams;
  TempDir skins;
  for (const char* name : {"sea", "sea (2)", "SEA (3)"}) fs::create_directories(skins.Path() / name);
  MainWindow window;
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("sea"));
  seams.nextAnswers = {1};
  window.RunMenuItem(3);
  QVERIFY(seams.questions.value(0).contains(QStringLiteral("sea (4)")));
  QVERIFY(fs::exists(skins.Path() / "sea (4)" / "main.bmp"));
}

// The questions as the user meets them, in real message boxes answered from the keyboard or
// by a click: Enter never deletes the skin that is there.
void BuildTest::enterInTheRealQuestionsNeverReplaces_data() {
  QTest::addColumn<QStringList>("presses");  // per question shown: "Return", "Escape" or a button's text to click
  QTest::addColumn<int>("questionsShown");
  QTest::addColumn<QString>("newFolder");  // empty: no new skin
  QTest::addColumn<bool>("oldKept");
  QTest::newRow("Enter, Enter keeps both") << QStringList{"Return", "Return"} << 1 << "Lake (2)" << true;
  QTest::newRow("Replace clicked, then Enter cancels") << QStringList{"替换(&R)", "Return"} << 2 << "" << true;
  QTest::newRow("Alt+R, then Enter cancels") << QStringList{"Alt+R", "Return"} << 2 << "" << true;
  QTest::newRow("Replace clicked twice replaces") << QStringList{"替换(&R)", "替换(&R)"} << 2 << "Lake" << false;
  QTest::newRow("Esc cancels") << QStringList{"Escape"} << 1 << "" << true;
}

void BuildTest::enterInTheRealQuestionsNeverReplaces() {
  QFETCH(QStringList, presses);
  QFETCH(int, questionsShown);
  QFETCH(QString, newFolder);
  QFETCH(bool, oldKept);
  Seams seams;
  SetQuestionDialog({});  // the real message boxes
  TempDir skins;
  const fs::path old = skins.Path() / "Lake";
  fs::create_directories(old);
  std::ofstream(old / "old.txt") << "the old skin";
  MainWindow window;
  window.show();
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("Lake"));
  // Each question box, once shown, gets the next press.
  int shown = 0;
  QTimer answer;
  connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->property("answered").toBool() || shown >= presses.size()) return;
    box->setProperty("answered", true);
    const QString press = presses[shown++];
    if (press == QLatin1String("Return")) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    } else if (press == QLatin1String("Escape")) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (press == QLatin1String("Alt+R")) {
      QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
    } else {
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == press) QTest::mouseClick(button, Qt::LeftButton);
      }
    }
  });
  answer.start(20);
  window.RunMenuItem(3);
  answer.stop();
  QCOMPARE(shown, questionsShown);
  QCOMPARE(fs::exists(old / "old.txt"), oldKept);
  std::set<std::string> expected = {"Lake"};
  if (!newFolder.isEmpty()) expected.insert(newFolder.toStdString());
  QCOMPARE(FilesIn(skins.Path()), expected);
  if (!newFolder.isEmpty()) QVERIFY(fs::exists(skins.Path() / newFolder.toStdString() / "main.bmp"));
}

void BuildTest::withoutASkinsFolderTheBuildAsksForOne() {
  Seams seams;
  // The remembered folder has gone since the last run.
  const fs::path gone = seams.ProgramDir() / "removed";
  std::ofstream(seams.ProgramDir() / "skinsdoc.skn", std::ios::binary) << "/\r\n" << gone.string() << "\r\n";
  MainWindow window;
  window.show();
  QCOMPARE(window.Skins().folder, std::string());
  QVERIFY(Find<QLabel>(window, "skinsFolderPath")->toolTip().contains(QString::fromStdString(gone.string())));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("nowhere"));
  window.RunMenuItem(3);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  QCOMPARE(seams.presenter.shown[0].message.text, msg::LocateSkins());
  // Nothing written anywhere, least of all beside the program; the locator is open to choose.
  QVERIFY(!fs::exists(seams.ProgramDir() / "nowhere"));
  QVERIFY(!fs::exists(gone));
  QVERIFY(VisibleWindow(QStringLiteral("locatorWindow")) != nullptr);
  QVERIFY(Find<QPushButton>(window, "openFolderButton")->isHidden());
  QCOMPARE(Find<QLabel>(window, "resultLabel")->text(), QStringLiteral("皮肤没有生成。"));
  QCOMPARE(window.Skins().folder, std::string());
  // A folder chosen in this run and deleted since: the message names it.
  TempDir parent;
  const fs::path chosen = parent.Path() / "Skins";
  fs::create_directories(chosen);
  window.SetSkinsFolder(QString::fromStdString(chosen.string()));
  fs::remove_all(chosen);
  window.RunMenuItem(3);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{2});
  QVERIFY(seams.presenter.shown[1].message.text.find(chosen.string()) != std::string::npos);
  QVERIFY(!fs::exists(chosen));
  QCOMPARE(window.Skins().folder, std::string());
}

QObject* NewBuildTest() { return new BuildTest; }

}  // namespace tarvel::test

#include "BuildTest.moc"
