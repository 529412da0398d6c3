// The skins-folder locator and the remembered skins folder in skinsdoc.skn.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFileSystemModel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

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
  void unwritableProgramFolderUsesTheConfigFolder();
  void somethingElseInPlaceOfTheFileIsPassedOver_data();
  void somethingElseInPlaceOfTheFileIsPassedOver();
  void roundTripThroughTheWindows();
  void firstRunTakesWhatTheListsShow();
  void removedFolderFallsBackToTheProgramFolder();
  void choosingADriveOpensItsRoot();
  void closeButtonClosesOnlyTheLocator();
};

void LocatorTest::fileHoldsTwoCrLfLines() {
  Seams seams;
  SkinsLocation skins;
  skins.drive = "/";
  skins.folder = "/opt/播放器/Skins";
  SaveSkinsFolder(skins);
  QCOMPARE(ReadAll(seams.ProgramDir() / "skinsdoc.skn"), std::string("/\r\n/opt/播放器/Skins\r\n"));
  skins.drive.clear();
  skins.folder.clear();
  SaveSkinsFolder(skins);
  QCOMPARE(ReadAll(seams.ProgramDir() / "skinsdoc.skn"), std::string("\r\n\r\n"));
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

void LocatorTest::unwritableProgramFolderUsesTheConfigFolder() {
  Seams seams;
  // A program folder that cannot be written to (here: one that does not exist).
  SetProgramFolder(seams.ProgramFolder() + QStringLiteral("/read-only"));
  fs::remove(ConfigFile());
  SkinsLocation skins;
  skins.drive = "/";
  skins.folder = "/srv/Skins";
  SaveSkinsFolder(skins);
  QCOMPARE(ReadAll(ConfigFile()), std::string("/\r\n/srv/Skins\r\n"));
  SkinsLocation next;
  LoadSkinsFolder(next);
  QCOMPARE(next.folder, std::string("/srv/Skins"));
  // With a writable program folder the file there comes first.
  SetProgramFolder(seams.ProgramFolder());
  WriteAll(seams.ProgramDir() / "skinsdoc.skn", "/\r\n/beside\r\n");
  SkinsLocation third;
  LoadSkinsFolder(third);
  QCOMPARE(third.folder, std::string("/beside"));
  fs::remove(ConfigFile());
}

// A FIFO, a link to an endless device or a huge file in place of skinsdoc.skn is not read
// (nothing waits for a writer or reads without end): the configuration folder's copy is used.
void LocatorTest::somethingElseInPlaceOfTheFileIsPassedOver_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("FIFO") << 0;
  QTest::newRow("link to /dev/zero") << 1;
  QTest::newRow("a file larger than the cap") << 2;
}

void LocatorTest::somethingElseInPlaceOfTheFileIsPassedOver() {
  QFETCH(int, kind);
  Seams seams;
  const fs::path beside = seams.ProgramDir() / "skinsdoc.skn";
  if (kind == 0) QCOMPARE(::mkfifo(beside.c_str(), 0600), 0);
  if (kind == 1) fs::create_symlink("/dev/zero", beside);
  if (kind == 2) {
    WriteAll(beside, "/\r\n/huge\r\n");
    fs::resize_file(beside, kMaxSkinsDocBytes + 1);
  }
  fs::create_directories(ConfigFile().parent_path());
  WriteAll(ConfigFile(), "/\r\n/from-config\r\n");
  SkinsLocation skins;
  LoadSkinsFolder(skins);
  QCOMPARE(skins.folder, std::string("/from-config"));
  fs::remove(ConfigFile());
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
    window.skinNameEdit->setText(QStringLiteral("first"));
    window.RunMenuItem(3);
    QVERIFY(fs::is_directory(skins.Path() / "first"));
    window.close();
    QVERIFY(!locator->isVisible());
  }
  QCOMPARE(ReadAll(seams.ProgramDir() / "skinsdoc.skn"),
           VolumeOf(skinsDir) + "\r\n" + skinsDir + "\r\n");
  MainWindow next;
  QCOMPARE(next.Skins().folder, skinsDir);
  QCOMPARE(next.Skins().drive, VolumeOf(skinsDir));
  next.RunMenuItem(0);
  auto* locator = qobject_cast<LocatorWindow*>(next.locator.data());
  QVERIFY(locator != nullptr);
  QCOMPARE(locator->OpenedFolder(), QString::fromStdString(skinsDir));
  QCOMPARE(locator->SelectedDrive().toStdString(), VolumeOf(skinsDir));
  QCOMPARE(next.Skins().folder, skinsDir);
}

void LocatorTest::firstRunTakesWhatTheListsShow() {
  Seams seams;
  MainWindow window;
  QCOMPARE(window.Skins().folder, std::string());
  window.RunMenuItem(0);
  const std::string program = fs::canonical(seams.ProgramDir()).string();
  QCOMPARE(window.Skins().folder, program);
  QCOMPARE(window.Skins().drive, VolumeOf(program));
  QCOMPARE(window.locator->objectName(), QStringLiteral("locatorWindow"));
  QCOMPARE(window.locator->size(), QSize(267, 419));
  auto* locator = qobject_cast<LocatorWindow*>(window.locator.data());
  QCOMPARE(locator->driveList->geometry(), QRect(24, 73, 217, 20));
  QCOMPARE(locator->folderTree->geometry(), QRect(24, 120, 217, 230));
  QCOMPARE(locator->closeButton->geometry(), QRect(88, 376, 89, 25));
  QCOMPARE(locator->closeButton->caption(), QStringLiteral("关闭"));
}

void LocatorTest::removedFolderFallsBackToTheProgramFolder() {
  Seams seams;
  const fs::path gone = seams.ProgramDir() / "removed";
  WriteAll(seams.ProgramDir() / "skinsdoc.skn", VolumeOf(seams.ProgramDir()) + "\r\n" + gone.string() + "\r\n");
  MainWindow window;
  QCOMPARE(window.Skins().folder, gone.string());
  window.RunMenuItem(0);
  QCOMPARE(window.Skins().folder, fs::canonical(seams.ProgramDir()).string());
}

void LocatorTest::choosingADriveOpensItsRoot() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(0);
  auto* locator = qobject_cast<LocatorWindow*>(window.locator.data());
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
