// What a desktop program is expected to do: keys for the commands, a picture frame the
// keyboard reaches, the Pictures folder and recent pictures, remembered choices, and what to
// do with a skin once it is built.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <filesystem>
#include <set>

#include "app/MainWindow.h"
#include "messages/Language.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"

namespace tarvel::test {

namespace {

namespace fs = std::filesystem;

QString WriteSolidPng(const fs::path& folder, const std::string& name, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(40, 90, 140));
  const QString file = QString::fromStdString((folder / name).string());
  image.save(file, "png");
  return file;
}

void ShowActive(MainWindow& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class DesktopConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  void theOnlyPlayerFolderFoundIsChosen_data();
  void theOnlyPlayerFolderFoundIsChosen();
  void skinNameStartsFromThePictureFileName();
  void aLargePictureShowsAtOnceThatItIsRead_data();
  void aLargePictureShowsAtOnceThatItIsRead();
  void keysRunTheirCommands();
  void menuItemsNameTheirKeys();
  void copyTakesThePreviewOutsideTheNameBoxes();
  void pictureFrameIsReachedAndMovedByKeys();
  void recentPicturesAreOneClickAway();
  void styleChoicesAreRemembered();
  void afterABuildThePanelSaysWhatToDo_data();
  void afterABuildThePanelSaysWhatToDo();
  void exportWritesTheSkinAsOneArchive();
};

void DesktopConventionsTest::keysRunTheirCommands() {
  Seams seams;
  TempDir skins;
  MainWindow window;
  ShowActive(window);
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  // Ctrl+O: the open dialog.
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(seams.dialogFolders.size(), 1);
  // F1 shows the quick help and takes it away again.
  QTest::keyClick(&window, Qt::Key_F1);
  QVERIFY(!Find<QPlainTextEdit>(window, "quickHelp")->isHidden());
  QTest::keyClick(&window, Qt::Key_F1);
  QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->isHidden());
  // Ctrl+B, Ctrl+Return and Ctrl+Enter build, from anywhere in the window.
  const std::pair<Qt::Key, const char*> builds[] = {{Qt::Key_Return, "return"}, {Qt::Key_B, "b"}, {Qt::Key_Enter, "enter"}};
  for (const auto& [key, name] : builds) {
    Find<QLineEdit>(window, "skinNameEdit")->setText(QString::fromLatin1(name));
    // The progress window of the previous build had the focus.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Find<QRadioButton>(window, "shuffleStyle2")->setFocus();
    QTest::keyClick(Find<QRadioButton>(window, "shuffleStyle2"), key, Qt::ControlModifier);
    QVERIFY2(fs::is_directory(skins.Path() / name), name);
  }
  QVERIFY(seams.presenter.shown.empty());
  // Ctrl+Q closes the window, which ends the program.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!window.isVisible());
}

void DesktopConventionsTest::menuItemsNameTheirKeys() {
  Seams seams;
  MainWindow window;
  auto* menu = Find<uikit::ItemListMenu>(window, "itemListMenu");
  const std::pair<int, QString> keys[] = {{1, QStringLiteral("Ctrl+O")}, {3, QStringLiteral("Ctrl+B")}, {4, QStringLiteral("F1")}};
  for (const auto& [item, key] : keys) {
    emit menu->ItemHovered(item);
    QVERIFY2(menu->toolTip().contains(menu->ItemText(item)) && menu->toolTip().contains(key), qPrintable(menu->toolTip()));
  }
  emit menu->ItemHovered(0);
  QCOMPARE(menu->toolTip(), QString());
}

void DesktopConventionsTest::copyTakesThePreviewOutsideTheNameBoxes() {
  Seams seams;
  MainWindow window;
  ShowActive(window);
  window.RunMenuItem(2);  // the preview
  QApplication::clipboard()->clear();
  Find<QRadioButton>(window, "flatPositionBar")->setFocus();
  QTest::keyClick(Find<QRadioButton>(window, "flatPositionBar"), Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QApplication::clipboard()->image();
  QVERIFY(!copied.isNull());
  QVERIFY(copied.width() >= 275 && copied.height() >= 116);
  // In a name box Ctrl+C copies the selected text, as everywhere.
  QApplication::clipboard()->clear();
  auto* name = Find<QLineEdit>(window, "skinNameEdit");
  name->setText(QStringLiteral("words"));
  name->setFocus();
  name->selectAll();
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("words"));
}

void DesktopConventionsTest::pictureFrameIsReachedAndMovedByKeys() {
  Seams seams;
  MainWindow window;
  ShowActive(window);
  QWidget* frame = Find<QWidget>(window, "pictureFrame");
  // Tab reaches the frame.
  bool reached = false;
  window.focusWidget() ? window.focusWidget()->clearFocus() : void();
  for (int i = 0; i < 40 && !reached; ++i) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
    reached = QApplication::focusWidget() == frame;
  }
  QVERIFY(reached);
  QWidget* mark = Find<QWidget>(window, "frameFocusMark");
  QVERIFY(mark->isVisible());
  auto* h = Find<QScrollBar>(window, "horizontalScroll");
  auto* v = Find<QScrollBar>(window, "verticalScroll");
  QTest::keyClick(frame, Qt::Key_End);
  QCOMPARE(QPoint(h->value(), v->value()), QPoint(h->maximum(), v->maximum()));
  QTest::keyClick(frame, Qt::Key_PageUp);
  QCOMPARE(v->value(), std::max(0, v->maximum() - 116));
  QTest::keyClick(frame, Qt::Key_Home);
  QCOMPARE(QPoint(h->value(), v->value()), QPoint(0, 0));
  QTest::keyClick(frame, Qt::Key_PageDown);
  QCOMPARE(v->value(), std::min(116, v->maximum()));
  QTest::keyClick(frame, Qt::Key_Right);
  QVERIFY(h->value() > 0);
  QTest::keyClick(frame, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != frame);
  QVERIFY(!mark->isVisible());
  // The focus shows on the frame's 2-pixel border only, never over the picture.
  const QImage unfocused = frame->grab().toImage();
  frame->setFocus(Qt::TabFocusReason);
  QVERIFY(mark->isVisible());
  const QImage focused = frame->grab().toImage();
  const QColor highlight = mark->palette().color(QPalette::Highlight);
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      const bool border = x < 2 || y < 2 || x >= focused.width() - 2 || y >= focused.height() - 2;
      if (border) QCOMPARE(focused.pixelColor(x, y), highlight);
      else if (focused.pixel(x, y) != unfocused.pixel(x, y)) QFAIL(qPrintable(QStringLiteral("picture changed at %1,%2").arg(x).arg(y)));
    }
  }
}

void DesktopConventionsTest::recentPicturesAreOneClickAway() {
  Seams seams;
  const QString first = WriteSolidPng(seams.ProgramDir(), "first.png", 300, 360);
  const QString second = WriteSolidPng(seams.ProgramDir(), "second.png", 320, 380);
  {
    MainWindow window;
    QVERIFY(!Find<QPushButton>(window, "recentButton")->isEnabled());  // nothing loaded yet
    QVERIFY(window.LoadPictureFile(first));
    QVERIFY(window.LoadPictureFile(second));
    QVERIFY(window.LoadPictureFile(first));  // again: moves to the top, once
  }
  QCOMPARE(RecentPictures(), (QStringList{first, second}));
  MainWindow window;
  auto* button = Find<QPushButton>(window, "recentButton");
  QVERIFY(button->isEnabled());
  const QList<QAction*> actions = button->menu()->actions();
  QCOMPARE(actions.size(), 2);
  QVERIFY(actions[0]->text().contains(QStringLiteral("first.png")) && actions[1]->text().contains(QStringLiteral("second.png")));
  actions[1]->trigger();
  QCOMPARE(window.PictureCanvas().Width(), 320);
  // A picture deleted since drops out of the list.
  QFile::remove(first);
  QCOMPARE(RecentPictures(), QStringList{second});
}

void DesktopConventionsTest::styleChoicesAreRemembered() {
  Seams seams;
  {
    MainWindow window;
    for (const char* name : {"shuffleStyle2", "sunkenPositionBar", "hideEqualizerSliders"}) Find<QRadioButton>(window, name)->setChecked(true);
  }
  {
    MainWindow window;
    const SkinRequest request = window.Request();
    QVERIFY(request.shuffleStyle == ShuffleStyle::Two);
    QVERIFY(request.positionBarStyle == PositionBarStyle::Sunken);
    QVERIFY(request.equalizerSliders == EqualizerSliders::Hidden);
    for (const char* name : {"shuffleStyle1", "flatPositionBar", "showEqualizerSliders"}) Find<QRadioButton>(window, name)->setChecked(true);
  }
  MainWindow window;
  const SkinRequest request = window.Request();
  QVERIFY(request.shuffleStyle == ShuffleStyle::One && request.positionBarStyle == PositionBarStyle::Flat &&
          request.equalizerSliders == EqualizerSliders::Shown);
}

void DesktopConventionsTest::afterABuildThePanelSaysWhatToDo_data() {
  QTest::addColumn<QString>("skinsUnderHome");  // the skins folder, below a fresh folder
  QTest::addColumn<QString>("player");          // named in the folder label and the hint
  QTest::newRow("Audacious") << ".local/share/audacious/Skins" << "Audacious";
  QTest::newRow("qmmp") << ".qmmp/skins" << "qmmp";
  QTest::newRow("Winamp under Wine") << ".wine/drive_c/Program Files/Winamp/Skins" << "Winamp";
  QTest::newRow("any other folder") << "my skins" << "Webamp";
}

void DesktopConventionsTest::afterABuildThePanelSaysWhatToDo() {
  QFETCH(QString, skinsUnderHome);
  QFETCH(QString, player);
  Seams seams;
  TempDir root;
  const fs::path skins = root.Path() / skinsUnderHome.toStdString();
  fs::create_directories(skins);
  MainWindow window;
  window.show();
  window.SetSkinsFolder(QString::fromStdString(skins.string()));
  const QString label = Find<QLabel>(window, "folderNameLabel")->text();
  QCOMPARE(label.contains(player), player != QStringLiteral("Webamp"));
  // Before a build: the status line says what to do first, the hint line how the skin will be
  // worn; the two things to do with a built skin wait for one.
  for (const char* name : {"openFolderButton", "exportButton"}) QVERIFY2(Find<QWidget>(window, name)->isHidden(), name);
  QVERIFY(Find<QLabel>(window, "resultLabel")->text().contains(QStringLiteral("Ctrl+B")));
  QVERIFY2(Find<QLabel>(window, "playerHint")->text().contains(player), qPrintable(Find<QLabel>(window, "playerHint")->text()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("晚霞"));
  window.RunMenuItem(3);
  for (const char* name : {"resultLabel", "openFolderButton", "exportButton", "playerHint"}) {
    QVERIFY2(Find<QWidget>(window, name)->isVisible(), name);
  }
  QCOMPARE(Find<QPushButton>(window, "openFolderButton")->text(), QStringLiteral("打开文件夹"));
  QCOMPARE(Find<QPushButton>(window, "exportButton")->text(), QStringLiteral("导出 .wsz…"));
  const QString hint = Find<QLabel>(window, "playerHint")->text();
  QVERIFY2(hint.contains(player), qPrintable(hint));
  if (player != QStringLiteral("Webamp")) QVERIFY2(hint.contains(QStringLiteral("晚霞")), qPrintable(hint));
  QTest::mouseClick(Find<QPushButton>(window, "openFolderButton"), Qt::LeftButton);
  QCOMPARE(seams.opened.value(0), QString::fromStdString((skins / "晚霞").string()));
}

void DesktopConventionsTest::exportWritesTheSkinAsOneArchive() {
  Seams seams;
  TempDir skins;
  TempDir out;
  MainWindow window;
  window.show();
  window.SetSkinsFolder(QString::fromStdString(skins.Path().string()));
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("Dusk"));
  window.RunMenuItem(3);
  // The dialog suggests the skin's name; a name given without the extension gets it.
  seams.nextSaveFile = QString::fromStdString((out.Path() / "dusk-skin").string());
  QTest::mouseClick(Find<QPushButton>(window, "exportButton"), Qt::LeftButton);
  QVERIFY(seams.saveSuggestions.value(0).endsWith(QStringLiteral("/Dusk.wsz")));
  const fs::path archive = out.Path() / "dusk-skin.wsz";
  QVERIFY(fs::is_regular_file(archive));
  std::set<std::string> names;
  for (const ArchiveEntry& entry : ReadSkinArchive(archive)) names.insert(entry.name);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(skins.Path() / "Dusk")) files.insert(entry.path().filename().string());
  QCOMPARE(names, files);
  QVERIFY(names.count("main.bmp") == 1);
  QVERIFY(Find<QLabel>(window, "resultLabel")->text().contains(QStringLiteral("dusk-skin")));
  // A cancelled dialog writes nothing; Ctrl+E asks as the button does.
  seams.nextSaveFile.clear();
  QTest::mouseClick(Find<QPushButton>(window, "exportButton"), Qt::LeftButton);
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(seams.saveSuggestions.size(), 3);
  QCOMPARE(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);
  QVERIFY(seams.presenter.shown.empty());
}

// A first run where exactly one player's skins folder is there chooses it and says so; with
// two, or none, nothing is chosen for the user.
void DesktopConventionsTest::theOnlyPlayerFolderFoundIsChosen_data() {
  QTest::addColumn<QStringList>("folders");  // below the home folder
  QTest::addColumn<QString>("chosen");       // below the home folder; empty: none
  QTest::newRow("Audacious only") << QStringList{".local/share/audacious/Skins"} << ".local/share/audacious/Skins";
  QTest::newRow("qmmp only") << QStringList{".qmmp/skins"} << ".qmmp/skins";
  QTest::newRow("Audacious and qmmp") << QStringList{".local/share/audacious/Skins", ".qmmp/skins"} << "";
  QTest::newRow("none") << QStringList{} << "";
}

void DesktopConventionsTest::theOnlyPlayerFolderFoundIsChosen() {
  QFETCH(QStringList, folders);
  QFETCH(QString, chosen);
  Seams seams;
  for (const QString& folder : folders) fs::create_directories(seams.Home() / folder.toStdString());
  MainWindow window;
  const QString expected = chosen.isEmpty() ? QString() : QString::fromStdString((seams.Home() / chosen.toStdString()).string());
  QCOMPARE(QString::fromStdString(window.Skins().folder), expected);
  const QString line = Find<QLabel>(window, "skinsFolderPath")->toolTip();
  if (!chosen.isEmpty()) {
    QVERIFY2(line.contains(expected) && line.contains(QStringLiteral("已选定")), qPrintable(line));
    // The reason is shown whole in both languages; a long folder gives way to it.
    for (const InterfaceLanguage language : {InterfaceLanguage::Chinese, InterfaceLanguage::English}) {
      QVERIFY(UseInterfaceLanguage(language));
      MainWindow again;
      const QString shown = Find<QLabel>(again, "skinsFolderPath")->text();
      UseInterfaceLanguage(InterfaceLanguage::Chinese);
      const QString ending = language == InterfaceLanguage::English ? QStringLiteral("so it is chosen)") : QStringLiteral("已选定它）");
      const QString player = chosen.contains(QStringLiteral("qmmp")) ? QStringLiteral("qmmp") : QStringLiteral("Audacious");
      QVERIFY2(shown.endsWith(ending) && shown.contains(player), qPrintable(shown));
    }
    // Once the user chooses, the line names the folder only.
    TempDir other;
    window.SetSkinsFolder(QString::fromStdString(other.Path().string()));
    QVERIFY(!Find<QLabel>(window, "skinsFolderPath")->toolTip().contains(QStringLiteral("已选定")));
  } else {
    QVERIFY2(line.contains(QStringLiteral("未选择")), qPrintable(line));
  }
}

// A loaded picture names the skin after its file until the user types a name.
void DesktopConventionsTest::skinNameStartsFromThePictureFileName() {
  Seams seams;
  MainWindow window;
  auto* name = Find<QLineEdit>(window, "skinNameEdit");
  QCOMPARE(name->text(), QString());
  const auto load = [&](const char* file) {
    const fs::path path = seams.ProgramDir() / file;
    SavePicture(*PatternPicture(), path);
    QVERIFY(window.LoadPictureFile(QString::fromStdString(path.string())));
  };
  load("Lake Evening.bmp");
  QCOMPARE(name->text(), QStringLiteral("Lake Evening"));
  QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QStringLiteral("Lake Evening"));
  load("海边.v2.bmp");
  QCOMPARE(name->text(), QStringLiteral("海边.v2"));
  QTest::keyClicks(name, QStringLiteral(" mine"));
  load("Other.bmp");
  QCOMPARE(name->text(), QStringLiteral("海边.v2 mine"));
  name->clear();
  load("Other.bmp");
  QCOMPARE(name->text(), QStringLiteral("Other"));
}

// While a picture of a megapixel or more is read, the status line says so and the pointer is
// busy from the start; a small one reads without either. What the window shows is sampled
// from inside the reading's wait, by a timer set before it starts.
void DesktopConventionsTest::aLargePictureShowsAtOnceThatItIsRead_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("busy");
  QTest::newRow("1600 x 1000") << 1600 << 1000 << true;
  QTest::newRow("400 x 500") << 400 << 500 << false;
}

void DesktopConventionsTest::aLargePictureShowsAtOnceThatItIsRead() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(bool, busy);
  Seams seams;
  MainWindow window;
  const fs::path file = seams.ProgramDir() / "photo.bmp";
  SavePicture(*PatternPicture(width, height), file);
  QString statusWhileReading;
  bool busyPointer = false;
  QTimer::singleShot(0, &window, [&] {
    statusWhileReading = Find<QLabel>(window, "resultLabel")->text();
    busyPointer = QGuiApplication::overrideCursor() != nullptr && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
  QCOMPARE(statusWhileReading.contains(QStringLiteral("正在读取图片")), busy);
  QCOMPARE(busyPointer, busy);
  // Once it is in, the status line says which picture came in, and the pointer is itself again.
  QVERIFY(Find<QLabel>(window, "resultLabel")->text().contains(QStringLiteral("已调入图片 photo.bmp")));
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QObject* NewDesktopConventionsTest() { return new DesktopConventionsTest; }

}  // namespace tarvel::test

#include "DesktopConventionsTest.moc"
