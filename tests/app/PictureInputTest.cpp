// Pictures coming into the main window: the size rule at load time, the open dialog's folder,
// drops of files, folders and image data, Ctrl+V, and Qt's own texts in Chinese.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <fstream>

#include "app/Application.h"
#include "app/CanvasView.h"
#include "app/MainWindow.h"
#include "app/PictureReading.h"
#include "core/Errors.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

namespace {

// A PNG of the test pattern, w x h, written into the folder.
QString WritePng(const std::filesystem::path& folder, const std::string& name, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = PatternColor(x, y);
      image.setPixel(x, y, qRgb(Red(c), Green(c), Blue(c)));
    }
  const QString file = QString::fromStdString((folder / name).string());
  image.save(file, "png");
  return file;
}

// Delivers a drag entering target and a drop there, as a drag from a file manager does.
// Returns whether the drop was accepted.
bool Drop(QWidget* target, const QMimeData& data) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

QMimeData* FileData(const QString& path) {
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(path)});
  return data;
}

}  // namespace

class PictureInputTest : public QObject {
  Q_OBJECT

 private slots:
  void tooSmallPicturesAreRefusedWhenLoaded_data();
  void tooSmallPicturesAreRefusedWhenLoaded();
  void openDialogListsEveryFormatAndStartsWhereTheLastPictureWas();
  void droppedPictureFileLoadsWhereverItLands();
  void droppedFolderBecomesTheSkinsFolder();
  void ctrlVPastesImageDataOrACopiedFile();
  void aNewPictureRedrawsThePreviewedBackground();
  void qtDialogTextsAreChinese();
  void slowDecodesShowABusyWindowThatCancels();
};

void PictureInputTest::tooSmallPicturesAreRefusedWhenLoaded_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("accepted");
  // Wider than 277 and taller than 346; 300 x 340 met the old "275*330" text and was refused.
  QTest::newRow("277 x 500") << 277 << 500 << false;
  QTest::newRow("500 x 346") << 500 << 346 << false;
  QTest::newRow("300 x 340") << 300 << 340 << false;
  QTest::newRow("278 x 347") << 278 << 347 << true;
}

void PictureInputTest::tooSmallPicturesAreRefusedWhenLoaded() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(bool, accepted);
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  Find<QScrollBar>(window, "horizontalScroll")->setValue(12);
  const QString file = WritePng(seams.ProgramDir(), "小图.png", width, height);
  seams.nextOpenFile = file;
  window.RunMenuItem(1);
  if (accepted) {
    QCOMPARE(window.PictureCanvas().Width(), width);
    QVERIFY(seams.presenter.shown.empty());
    return;
  }
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->value(), 12);
  QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-12, 0));
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  const QString text = QString::fromStdString(seams.presenter.shown[0].message.text);
  QVERIFY2(text.contains(QStringLiteral("图片尺寸必须大于277*346像素")), qPrintable(text));
  QVERIFY2(text.contains(file), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("%1*%2").arg(width).arg(height)), qPrintable(text));
}

void PictureInputTest::openDialogListsEveryFormatAndStartsWhereTheLastPictureWas() {
  Seams seams;
  {
    MainWindow window;
    // The first time in the user's Pictures folder (the home folder where there is none),
    // never the working folder.
    const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
    QDir(pictures).removeRecursively();
    window.RunMenuItem(1);  // cancelled: nothing remembered yet
    QCOMPARE(seams.dialogFolders, QStringList{QDir::homePath()});
    QVERIFY(QDir().mkpath(pictures));
    window.RunMenuItem(1);
    QCOMPARE(seams.dialogFolders.last(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QDir(pictures).removeRecursively();
    seams.dialogFolders.clear();
    const QString filter = seams.dialogFilters[0];
    for (const char* pattern : {"*.bmp", "*.jpg", "*.jpeg", "*.png", "*.webp", "*.gif", "*.tif", "*.tiff", "*.JPG",
                                "*.PNG"}) {
      QVERIFY2(filter.contains(QLatin1String(pattern) + QLatin1Char(' ')) ||
                   filter.contains(QLatin1String(pattern) + QLatin1Char(')')),
               pattern);
    }
    const std::filesystem::path folder = seams.ProgramDir() / "照片";
    std::filesystem::create_directory(folder);
    seams.nextOpenFile = WritePng(folder, "a.png", 300, 360);
    window.RunMenuItem(1);
    QCOMPARE(window.PictureCanvas().Width(), 300);
    seams.nextOpenFile.clear();
    window.RunMenuItem(1);
    QCOMPARE(seams.dialogFolders.last(), QString::fromStdString(folder.string()));
  }
  // Remembered in the settings: a new window starts there too.
  MainWindow again;
  again.RunMenuItem(1);
  QCOMPARE(seams.dialogFolders.last(), QString::fromStdString((seams.ProgramDir() / "照片").string()));
}

void PictureInputTest::droppedPictureFileLoadsWhereverItLands() {
  Seams seams;
  MainWindow window;
  Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("名字"));
  int size = 300;
  for (QWidget* target : std::initializer_list<QWidget*>{Find<CanvasView>(window, "pictureView"), Find<CanvasView>(window, "mainPreview"), Find<QLineEdit>(window, "skinNameEdit"),
                                                         Find<QLineEdit>(window, "folderNameEdit"), &window}) {
    const QString file = WritePng(seams.ProgramDir(), "d" + std::to_string(size) + ".png", size, 400);
    const std::unique_ptr<QMimeData> data(FileData(file));
    // File managers also offer the path as text: it must not land in a name box.
    data->setText(QUrl::fromLocalFile(file).toString());
    QVERIFY2(Drop(target, *data), qPrintable(target->objectName()));
    QCOMPARE(window.PictureCanvas().Width(), size);
    QCOMPARE(Find<QLineEdit>(window, "skinNameEdit")->text(), QStringLiteral("名字"));
    QCOMPARE(Find<QLineEdit>(window, "folderNameEdit")->text(), QStringLiteral("名字"));
    ++size;
  }
  // A dropped file that is no picture is refused by name; the picture stays.
  const std::filesystem::path text = seams.ProgramDir() / "notes.txt";
  std::ofstream(text) << "no picture";
  const std::unique_ptr<QMimeData> data(FileData(QString::fromStdString(text.string())));
  Drop(Find<CanvasView>(window, "pictureView"), *data);
  QCOMPARE(window.PictureCanvas().Width(), size - 1);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  QVERIFY(seams.presenter.shown[0].message.text.find(text.string()) != std::string::npos);
  // Plain text is not the window's: the name box keeps its own drops of text.
  QMimeData plain;
  plain.setText(QStringLiteral("只是文字"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QVERIFY(!enter.isAccepted());
}

void PictureInputTest::droppedFolderBecomesTheSkinsFolder() {
  Seams seams;
  MainWindow window;
  window.show();
  const std::filesystem::path skins = seams.ProgramDir() / "Skins";
  std::filesystem::create_directory(skins);
  const std::unique_ptr<QMimeData> data(FileData(QString::fromStdString(skins.string())));
  QVERIFY(Drop(Find<CanvasView>(window, "pictureView"), *data));
  QCOMPARE(window.Skins().folder, skins.string());
  QVERIFY(VisibleWindow(QStringLiteral("locatorWindow")) != nullptr);
  // Dropped on the locator itself.
  const std::filesystem::path other = seams.ProgramDir() / "Other";
  std::filesystem::create_directory(other);
  const std::unique_ptr<QMimeData> second(FileData(QString::fromStdString(other.string())));
  QVERIFY(Drop(VisibleWindow(QStringLiteral("locatorWindow")), *second));
  QCOMPARE(window.Skins().folder, other.string());
  QCOMPARE(window.PictureCanvas().Width(), 469);  // the picture is untouched
}

void PictureInputTest::ctrlVPastesImageDataOrACopiedFile() {
  Seams seams;
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Image data, with transparency: over white.
  QImage image(320, 400, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  image.setPixel(1, 1, qRgba(200, 10, 10, 255));
  clipboard->setImage(image);
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window.PictureCanvas().Width(), 320);
  QCOMPARE(window.PictureCanvas().GetPicture()->At(0, 0), kWhite);
  QCOMPARE(window.PictureCanvas().GetPicture()->At(1, 1), ColorOf(200, 10, 10));
  // A copied file, with the focus in a name box: the picture loads, and the box takes the
  // file's name (as any loaded picture names the skin), not its path.
  const QString file = WritePng(seams.ProgramDir(), "copied.png", 330, 410);
  auto* copied = FileData(file);
  copied->setText(file);
  clipboard->setMimeData(copied);
  Find<QLineEdit>(window, "skinNameEdit")->setFocus();
  QTest::keyClick(Find<QLineEdit>(window, "skinNameEdit"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window.PictureCanvas().Width(), 330);
  QCOMPARE(Find<QLineEdit>(window, "skinNameEdit")->text(), QStringLiteral("copied"));
  Find<QLineEdit>(window, "skinNameEdit")->clear();
  // Text on the clipboard is pasted into the name box as text.
  clipboard->setText(QStringLiteral("夏天"));
  QTest::keyClick(Find<QLineEdit>(window, "skinNameEdit"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Find<QLineEdit>(window, "skinNameEdit")->text(), QStringLiteral("夏天"));
  QVERIFY(seams.presenter.shown.empty());
  // A too small pasted picture is refused like a file, and the picture stays.
  clipboard->setImage(QImage(100, 100, QImage::Format_RGB32));
  window.PasteFromClipboard();
  QCOMPARE(window.PictureCanvas().Width(), 330);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  QVERIFY(seams.presenter.shown[0].message.text.find("图片尺寸必须大于277*346像素") != std::string::npos);
  clipboard->clear();
}

void PictureInputTest::aNewPictureRedrawsThePreviewedBackground() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(2);  // preview of the sample picture
  const QString file = WritePng(seams.ProgramDir(), "next.png", 300, 360);
  QVERIFY(window.LoadPictureFile(file));
  // Interior pixel (5, 5) of the main background is the new picture's (5, 5).
  QCOMPARE(window.MainBackgroundCanvas().PixelAt(5, 5), PatternColor(5, 5));
  QCOMPARE(window.MainBackgroundCanvas().PixelAt(200, 100), PatternColor(200, 100));
}

void PictureInputTest::qtDialogTextsAreChinese() {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + QStringLiteral("/qtbase_zh_CN.qm"))) QSKIP("Qt's Chinese translations are not installed");
  // ConfigureApplication ran at start-up and installed them.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("打开"));
}

void PictureInputTest::slowDecodesShowABusyWindowThatCancels() {
  Seams seams;
  MainWindow window;
  window.show();
  const PicturePtr sample = SolidPicture(300, 360, ColorOf(1, 2, 3));
  int busyWindowsSeen = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (VisibleWindow(QStringLiteral("pictureReading")) != nullptr) ++busyWindowsSeen;
  });
  watcher.start(20);

  // A quick decode comes back as it is, without a busy window.
  QCOMPARE(ReadPictureAway(&window, [sample] { return sample; }, QStringLiteral("quick.png")), sample);
  QCOMPARE(busyWindowsSeen, 0);

  // A failure is the caller's, as if the decode had run in place.
  bool rethrown = false;
  try {
    ReadPictureAway(
        &window, []() -> PicturePtr { throw PictureError(PictureFailure::DamagedData, "broken.png", {}, "no"); },
        QStringLiteral("broken.png"));
  } catch (const PictureError& e) {
    rethrown = e.Failure() == PictureFailure::DamagedData && e.File() == "broken.png" && e.Detail() == "no";
  }
  QVERIFY(rethrown);

  // A decode that goes on shows the busy window; Cancel gives the window back at once, and the
  // decode's late result is dropped.
  auto release = std::make_shared<QSemaphore>();
  // However the test ends, the decode is let go, so the program's end (which waits for the
  // pool's tasks) never hangs on it.
  const auto letGo = qScopeGuard([release] { release->release(); });
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    // The user's Cancel: the dialog's button (QProgressDialog::cancel() alone only hides it).
    // On a busy machine this timer may run before the watcher's, so it counts what it sees.
    if (auto* busy = qobject_cast<QProgressDialog*>(VisibleWindow(QStringLiteral("pictureReading")))) {
      ++busyWindowsSeen;
      if (auto* button = busy->findChild<QPushButton*>()) button->click();
    }
  });
  canceller.start(50);
  // Should Cancel not end the wait, the decode ends after a while and the test fails instead
  // of hanging.
  QTimer::singleShot(10000, [release] { release->release(); });
  const PicturePtr cancelled = ReadPictureAway(
      &window,
      [release, sample] {
        release->acquire();
        return sample;
      },
      QStringLiteral("slow.png"));
  canceller.stop();
  QVERIFY(cancelled == nullptr);
  QVERIFY(busyWindowsSeen > 0);
  QVERIFY(VisibleWindow(QStringLiteral("pictureReading")) == nullptr);
  release->release();
  QThreadPool::globalInstance()->waitForDone();
}

QObject* NewPictureInputTest() { return new PictureInputTest; }

}  // namespace tarvel::test

#include "PictureInputTest.moc"
