// The skins-folder locator and the remembered skins folder in skinsdoc.skn.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QDir>
#include <QLineEdit>
#include <QFileSystemModel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "app/LocatorWindow.h"
#include "app/MainWindow.h"
#include "app/SkinsFolder.h"
#include "uikit/SkinnedButton.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The root of the mounted volume that holds a folder, as the drive list reports it.
std::string VolumeOf(const fs::path& folder) {
  return QStorageInfo(QString::fromStdString(folder.string())).rootPath().toStdString();
}

fs::path ConfigFile() {
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString()) /
         "skinsdoc.skn";
}

}  // namespace

class LocatorTest : public QObject {
  Q_OBJECT

 private slots:
  void fileHoldsTwoCrLfLines();
  void fileIsReadBack_data();
  void fileIsReadBack();
  void perUserFileComesFirst_data();
  void perUserFileComesFirst();
  void somethingElseInPlaceOfTheFileIsPassedOver_data();
  void somethingElseInPlaceOfTheFileIsPassedOver();
  void roundTripThroughTheWindows();
  void firstRunChoosesNothing();
  void removedFolderLeavesNoneChosen();
  void playerEntriesAndThePathBoxChoose();
  void choosingADriveOpensItsRoot();
  void pathBoxCompletesFromTheHomeFolder();
  void enterChoosesTheFirstPlayerFolder();
  void closeButtonClosesOnlyTheLocator();
};

void LocatorTest::fileHoldsTwoCrLfLines() {
  Seams seams;
  SkinsLocation skins;
  skins.drive = "/";
  skins.folder = "/opt/播放器/Skins";
  SaveSkinsFolder(skins);
  QCOMPARE(ReadAll(ConfigFile()), std::string("/\r\n/opt/播放器/Skins\r\n"));
  skins.drive.clear();
  skins.folder.clear();
  SaveSkinsFolder(skins);
  QCOMPARE(ReadAll(ConfigFile()), std::string("\r\n\r\n"));
  // The program's folder is left alone.
  QVERIFY(!fs::exists(seams.ProgramDir() / "skinsdoc.skn"));
}

void LocatorTest::fileIsReadBack_data() {
  QTest::addColumn<QByteArray>("content");  // null: no file
  QTest::addColumn<QString>("drive");
  QTest::addColumn<QString>("dir");
  QTest::newRow("no file") << QByteArray() << "" << "";
  QTest::newRow("two lines") << QByteArray("/media/x\r\n/media/x/Skins\r\n") << "/media/x" << "/media/x/Skins";
  QTest::newRow("extra lines ignored") << QByteArray("/\r\n/s\r\nmore\r\n") << "/" << "/s";
  QTest::newRow("one line") << QByteArray("/\r\n") << "/" << "";
  QTest::newRow("no final line end") << QByteArray("/\r\n/s") << "/" << "/s";
  QTest::newRow("bare line feeds") << QByteArray("/\n/s\n") << "/" << "/s";
  QTest::newRow("empty file") << QByteArray("") << "" << "";
}

void LocatorTest::fileIsReadBack() {
  QFETCH(QByteArray, content);
  QFETCH(QString, drive);
  QFETCH(QString, dir);
  Seams seams;
  if (!content.isNull()) WriteAll(seams.ProgramDir() / "skinsdoc.skn", content.toStdString());
  SkinsLocation skins;
  LoadSkinsFolder(skins);
  QCOMPARE(QString::fromStdString(skins.drive), drive);
  QCOMPARE(QString::fromStdString(skins.folder), dir);
}

// Each user has a file of their own; the program's folder serves only a portable copy that
// already holds one and whose user has none.
void LocatorTest::perUserFileComesFirst_data() {
  QTest::addColumn<bool>("userFile");
  QTest::addColumn<bool>("programFile");
  QTest::addColumn<bool>("programWritable");
  QTest::addColumn<QString>("readFrom");     // "user", "program" or "" (nothing read)
  QTest::addColumn<QString>("writtenTo");    // "user" or "program"
  QTest::newRow("first run") << false << false << true << "" << "user";
  QTest::newRow("the user's file") << true << false << true << "user" << "user";
  QTest::newRow("the user's file over the program's") << true << true << true << "user" << "user";
  QTest::newRow("portable copy") << false << true << true << "program" << "program";
  QTest::newRow("portable copy on a read-only medium") << false << true << false << "program" << "user";
  QTest::newRow("installed, first run") << false << false << false << "" << "user";
}

void LocatorTest::perUserFileComesFirst() {
  QFETCH(bool, userFile);
  QFETCH(bool, programFile);
  QFETCH(bool, programWritable);
  QFETCH(QString, readFrom);
  QFETCH(QString, writtenTo);
  // The superuser writes into any folder: a read-only program folder cannot be had.
  if (!programWritable && ::geteuid() == 0) QSKIP("a read-only folder is writable by the superuser");
  Seams seams;
  const fs::path program = seams.ProgramDir() / "program";
  fs::create_directories(program);
  SetProgramFolder(QString::fromStdString(program.string()));
  if (userFile) {
    fs::create_directories(ConfigFile().parent_path());
    WriteAll(ConfigFile(), "/\r\n/user\r\n");
  }
  if (programFile) WriteAll(program / "skinsdoc.skn", "/\r\n/program\r\n");
  if (!programWritable) fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
  SkinsLocation skins;
  LoadSkinsFolder(skins);
  QCOMPARE(QString::fromStdString(skins.folder), readFrom.isEmpty() ? QString() : QStringLiteral("/") + readFrom);
  skins.drive = "/";
  skins.folder = "/chosen";
  SaveSkinsFolder(skins);
  const fs::path written = writtenTo == QStringLiteral("user") ? ConfigFile() : program / "skinsdoc.skn";
  QCOMPARE(ReadAll(written), std::string("/\r\n/chosen\r\n"));
  // The other place keeps what it held.
  if (writtenTo == QStringLiteral("user") && programFile) QCOMPARE(ReadAll(program / "skinsdoc.skn"), std::string("/\r\n/program\r\n"));
  if (writtenTo == QStringLiteral("user") && !programFile) QVERIFY(!fs::exists(program / "skinsdoc.skn"));
  if (writtenTo == QStringLiteral("program")) QVERIFY(!fs::exists(ConfigFile()));
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  SetProgramFolder(seams.ProgramFolder());
}

// A FIFO, a link to an endless device or a huge file in place of skinsdoc.skn is not read
// (nothing waits for a writer or reads without end): the next place's copy is used.
void LocatorTest::somethingElseInPlaceOfTheFileIsPassedOver_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("FIFO") << 0;
  QTest::newRow("link to /dev/zero") << 1;
  QTest::newRow("a file larger than the cap") << 2;
}

void LocatorTest::somethingElseInPlaceOfTheFileIsPassedOver() {
  QFETCH(int, kind);
  Seams seams;
  const fs::path beside = ConfigFile();
  fs::create_directories(beside.parent_path());
  if (kind == 0) QCOMPARE(::mkfifo(beside.c_str(), 0600), 0);
  if (kind == 1) fs::create_symlink("/dev/zero", beside);
  if (kind == 2) {
    WriteAll(beside, "/\r\n/huge\r\n");
    fs::resize_file(beside, kMaxSkinsDocBytes + 1);
  }
  WriteAll(seams.ProgramDir() / "skinsdoc.skn", "/\r\n/beside-the-program\r\n");
  SkinsLocation skins;
  LoadSkinsFolder(skins);
  QCOMPARE(skins.folder, std::string("/beside-the-program"));
  fs::remove(beside);
}

void LocatorTest::roundTripThroughTheWindows() {
  Seams seams;
  TempDir skins;
  const std::string skinsDir = fs::canonical(skins.Path()).string();
  {
    MainWindow window;
    window.show();
    window.RunMenuItem(0);
    auto* locator = qobject_cast<LocatorWindow*>(VisibleWindow(QStringLiteral("locatorWindow")));
    QVERIFY(locator != nullptr);
    // Opening a folder in the tree makes it the skins folder at once.
    auto* model = qobject_cast<QFileSystemModel*>(locator->folderTree->model());
    locator->folderTree->setCurrentIndex(model->index(QString::fromStdString(skinsDir)));
    QCOMPARE(window.Skins().folder, skinsDir);
    QCOMPARE(locator->OpenedFolder(), QString::fromStdString(skinsDir));
    // A build uses it before the main window has ever been closed.
    Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("first"));
    window.RunMenuItem(3);
    QVERIFY(fs::is_directory(skins.Path() / "first"));
    window.close();
    QVERIFY(!locator->isVisible());
  }
  QCOMPARE(ReadAll(ConfigFile()), VolumeOf(skinsDir) + "\r\n" + skinsDir + "\r\n");
  MainWindow next;
  QCOMPARE(next.Skins().folder, skinsDir);
  QCOMPARE(next.Skins().drive, VolumeOf(skinsDir));
  next.RunMenuItem(0);
  auto* locator = next.findChild<LocatorWindow*>();
  QVERIFY(locator != nullptr);
  QCOMPARE(locator->OpenedFolder(), QString::fromStdString(skinsDir));
  QCOMPARE(locator->SelectedDrive().toStdString(), VolumeOf(skinsDir));
  QCOMPARE(next.Skins().folder, skinsDir);
}

void LocatorTest::firstRunChoosesNothing() {
  Seams seams;
  MainWindow window;
  QCOMPARE(window.Skins().folder, std::string());
  window.RunMenuItem(0);
  // The lists start at the home folder, and nothing is chosen until the user chooses: never
  // the program's folder.
  QCOMPARE(window.Skins().folder, std::string());
  auto* locator = window.findChild<LocatorWindow*>();
  QCOMPARE(locator->OpenedFolder(), QDir::homePath());
  QCOMPARE(locator->objectName(), QStringLiteral("locatorWindow"));
  QCOMPARE(locator->size(), QSize(347, 520));
  QCOMPARE(locator->playerList->geometry(), QRect(24, 80, 299, 58));
  QCOMPARE(locator->pathEdit->geometry(), QRect(24, 178, 299, 21));
  QCOMPARE(locator->driveList->geometry(), QRect(24, 223, 299, 20));
  QCOMPARE(locator->folderTree->geometry(), QRect(24, 268, 299, 170));
  QCOMPARE(locator->closeButton->geometry(), QRect(129, 484, 89, 25));
  QCOMPARE(locator->closeButton->Caption(), QStringLiteral("关闭"));
  QVERIFY(locator->statusLabel->text().contains(QStringLiteral("尚未选择")));
}

// "~/" is completed as the home folder, and the completion keeps the "~"; an absolute path
// is completed as it is.
// The keyboard starts on the first player's folder found: Enter chooses it.
void LocatorTest::enterChoosesTheFirstPlayerFolder() {
  Seams seams;
  const QString audacious = QDir::homePath() + QStringLiteral("/.local/share/audacious/Skins");
  QVERIFY(QDir().mkpath(audacious));
  MainWindow window;
  window.show();
  window.RunMenuItem(0);
  auto* locator = window.findChild<LocatorWindow*>();
  locator->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(locator));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(locator->playerList));
  QTest::keyClick(locator->playerList, Qt::Key_Return);
  QCOMPARE(window.Skins().folder, QDir::cleanPath(locator->playerList->item(0)->data(Qt::UserRole).toString()).toStdString());
}

void LocatorTest::pathBoxCompletesFromTheHomeFolder() {
  Seams seams;
  const QString home = QDir::homePath();
  QVERIFY(QDir().mkpath(home + QStringLiteral("/.local/share/tarvel-completion-test")));
  MainWindow window;
  window.RunMenuItem(0);
  auto* locator = window.findChild<LocatorWindow*>();
  QCompleter* completer = locator->pathEdit->completer();
  QVERIFY(completer != nullptr);
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("~/.local/share/tarvel-compl"), QStringLiteral("~/.local/share/tarvel-completion-test")},
      {home + QStringLiteral("/.local/share/tarvel-compl"), home + QStringLiteral("/.local/share/tarvel-completion-test")},
  };
  // The folder model reads a folder when it is first asked for it, in the background.
  auto* folders = qobject_cast<QFileSystemModel*>(completer->model());
  QVERIFY(folders != nullptr);
  QSignalSpy loaded(folders, &QFileSystemModel::directoryLoaded);
  folders->fetchMore(folders->index(home + QStringLiteral("/.local/share")));
  for (const auto& [typed, completed] : cases) {
    // The folder model reads folders in the background: asked again until they are there.
    QTRY_COMPARE_WITH_TIMEOUT((completer->setCompletionPrefix(typed), completer->currentCompletion()), completed, 5000);
  }
  QDir(home + QStringLiteral("/.local/share/tarvel-completion-test")).removeRecursively();
}

void LocatorTest::removedFolderLeavesNoneChosen() {
  Seams seams;
  const fs::path gone = seams.ProgramDir() / "removed";
  WriteAll(seams.ProgramDir() / "skinsdoc.skn", VolumeOf(seams.ProgramDir()) + "\r\n" + gone.string() + "\r\n");
  MainWindow window;
  QCOMPARE(window.Skins().folder, std::string());
  QCOMPARE(window.Skins().drive, std::string());
  window.RunMenuItem(0);
  QCOMPARE(window.Skins().folder, std::string());
  QVERIFY(window.findChild<LocatorWindow*>()->findChild<QLabel*>(QStringLiteral("statusLabel"))->text().contains(QStringLiteral("尚未选择")));
}

void LocatorTest::playerEntriesAndThePathBoxChoose() {
  Seams seams;
  // The tests' home folder has Audacious's skins folder and qmmp's data folder (no skins yet).
  const fs::path home = QDir::homePath().toStdString();
  const fs::path audacious = home / ".local/share/audacious/Skins";
  const fs::path qmmp = home / ".local/share/qmmp/skins";
  fs::create_directories(audacious);
  fs::create_directories(qmmp.parent_path());
  fs::remove_all(qmmp);
  fs::create_directories(home / ".hidden-skins");
  QSettings().setValue("build/complete", false);
  MainWindow window;
  window.RunMenuItem(0);
  auto* locator = window.findChild<LocatorWindow*>();
  // Hidden folders are listed in the tree.
  auto* model = qobject_cast<QFileSystemModel*>(locator->folderTree->model());
  QVERIFY(model->filter().testFlag(QDir::Hidden));
  QStringList entries;
  for (int i = 0; i < locator->playerList->count(); ++i) entries << locator->playerList->item(i)->text();
  QCOMPARE(entries, (QStringList{QStringLiteral("Audacious：~/.local/share/audacious/Skins"),
                                 QStringLiteral("qmmp：~/.local/share/qmmp/skins（选用时创建）")}));
  // One click on an entry chooses it; the main window shows it and ticks complete skins.
  QListWidgetItem* first = locator->playerList->item(0);
  QTest::mouseClick(locator->playerList->viewport(), Qt::LeftButton, Qt::NoModifier,
                    locator->playerList->visualItemRect(first).center());
  QCOMPARE(window.Skins().folder, audacious.string());
  QCOMPARE(Find<QLabel>(window, "skinsFolderPath")->toolTip(), QString::fromStdString(audacious.string()));
  QVERIFY(Find<QCheckBox>(window, "completeSkinCheck")->isChecked());
  // A player folder that is not there yet is made when it is chosen.
  QVERIFY(locator->ChoosePath(QString::fromStdString(qmmp.string())));
  QVERIFY(fs::is_directory(qmmp));
  QCOMPARE(window.Skins().folder, qmmp.string());
  // The path box: "~" for home, Enter chooses; a path that is not there changes nothing.
  locator->pathEdit->setText(QStringLiteral("~/.hidden-skins"));
  QTest::keyClick(locator->pathEdit, Qt::Key_Return);
  QCOMPARE(window.Skins().folder, (home / ".hidden-skins").string());
  locator->pathEdit->setText(QStringLiteral("/no/such/folder"));
  QTest::keyClick(locator->pathEdit, Qt::Key_Return);
  QCOMPARE(window.Skins().folder, (home / ".hidden-skins").string());
  QVERIFY(locator->statusLabel->text().contains(QStringLiteral("/no/such/folder")));
  fs::remove_all(home / ".local/share/qmmp");
  fs::remove_all(home / ".hidden-skins");
}

void LocatorTest::choosingADriveOpensItsRoot() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(0);
  auto* locator = window.findChild<LocatorWindow*>();
  QVERIFY(locator->driveList->count() >= 1);
  const int rootIndex = locator->driveList->findData(QDir::rootPath());
  QVERIFY(rootIndex >= 0);
  // Choosing a drive in the list opens its root folder.
  emit locator->driveList->activated(rootIndex);
  QCOMPARE(locator->driveList->currentIndex(), rootIndex);
  QCOMPARE(locator->OpenedFolder(), QDir::rootPath());
  QCOMPARE(window.Skins().folder, QDir::rootPath().toStdString());
  QCOMPARE(window.Skins().drive, QDir::rootPath().toStdString());
  QVERIFY(!locator->SelectDrive(QStringLiteral("/no/such/volume")));
}

void LocatorTest::closeButtonClosesOnlyTheLocator() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(0);
  QWidget* locator = VisibleWindow(QStringLiteral("locatorWindow"));
  QVERIFY(locator != nullptr);
  ClickButton(qobject_cast<LocatorWindow*>(locator)->closeButton);
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), nullptr);
  QVERIFY(window.isVisible());
}

QObject* NewLocatorTest() { return new LocatorTest; }

}  // namespace tarvel::test

#include "LocatorTest.moc"
