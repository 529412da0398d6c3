// The live player preview beside the main window, and placing the picture with the mouse and
// the keyboard.
#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <QWheelEvent>

#include <filesystem>
#include <map>

#include "app/CanvasView.h"
#include "app/MainWindow.h"
#include "app/PictureNavigator.h"
#include "app/PictureOverview.h"
#include "app/PictureZoom.h"
#include "core/PictureFile.h"
#include "app/PlayerPreviewWindow.h"
#include "player/PlayerRender.h"
#include "tests/app/AppTests.h"
#include "uikit/SkinnedButton.h"

namespace tarvel::test {

namespace {

// Every file below a folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Listing(
    const std::filesystem::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
  if (folder.empty() || !std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::error_code ec;
    files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time(ec)};
  }
  return files;
}

// The rows of the player picture that differ between two pictures: the first and the last,
// or (-1, -1) when they are the same.
std::pair<int, int> ChangedRows(const QImage& a, const QImage& b) {
  int first = -1, last = -1;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

void Wheel(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

// A mouse event for widget at the point of the (unmoving) frame, where the pointer is.
void Mouse(QWidget* widget, QWidget* frame, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  const QPoint global = frame->mapToGlobal(at);
  QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class PlayerPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void previewOpensFromTheMenuAndFollowsEveryChange();
  void previewScalesAndRefusesSmallPictures();
  void wheelDragAndKeysPlaceThePicture();
  void previewIsPlacedBesideTheMainWindow();
  void previewFitsSmallScreens_data();
  void previewFitsSmallScreens();
  void suggestionCounterStartsAgainAfterAChange_data();
  void suggestionCounterStartsAgainAfterAChange();
  void zoomKeysWheelAndEscWorkInThePreview();
  void whileDraggingTheLastRequestWins();
};

// While the picture is dragged, requests come faster than skins are composed: the preview
// ends showing exactly the last one, as composed on the window's own thread, and a stale one
// is never shown after it.
void PlayerPreviewTest::whileDraggingTheLastRequestWins() {
  Seams seams;
  PlayerPreviewWindow preview;
  preview.show();
  SkinRequest request = RequestFor(PatternPicture(), 3, 4);
  request.legible = true;
  for (int x = 3; x < 40; x += 3) {
    request.cropX = x;
    preview.ShowRequestSoon(request);
  }
  QTRY_VERIFY(!preview.PlayerImage().isNull());
  // Whatever else was composed has been dropped or replaced: let it arrive, then compare.
  QTest::qWait(200);
  const QImage last = preview.PlayerImage();
  PlayerPreviewWindow reference;
  reference.ShowRequest(request);
  QCOMPARE(last, reference.PlayerImage());
  // A synchronous request after dragging wins over anything still composing.
  request.cropX = 1;
  preview.ShowRequestSoon(request);
  request.cropX = 2;
  preview.ShowRequest(request);
  const QImage synchronous = preview.PlayerImage();
  QTest::qWait(200);
  QCOMPARE(preview.PlayerImage(), synchronous);
}

// With the preview active, Ctrl+minus, Ctrl+0 and Ctrl with the wheel over its pictures zoom
// the picture as in the main window; Esc closes the preview, from either window.
void PlayerPreviewTest::zoomKeysWheelAndEscWorkInThePreview() {
  Seams seams;
  PictureZoom::ForgetSessionChoice();
  MainWindow window;
  window.show();
  window.RunMenuItem(2);
  auto* preview = window.findChild<PlayerPreviewWindow*>();
  QVERIFY(preview != nullptr && preview->isVisible());
  preview->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(preview));
  auto* zoom = window.findChild<PictureZoom*>();
  QCOMPARE(zoom->Factor(), 1.0);
  QTest::keyClick(preview->suggestButton, Qt::Key_Minus, Qt::ControlModifier);
  QVERIFY(zoom->Factor() < 1.0);
  QTest::keyClick(preview, Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(zoom->Factor(), 1.0);
  for (QWidget* over : {static_cast<QWidget*>(preview->overview), static_cast<QWidget*>(preview->playerView)}) {
    Wheel(over, -1, Qt::ControlModifier);
    QVERIFY2(zoom->Factor() < 1.0, over->objectName().toLatin1());
    Wheel(over, 1, Qt::ControlModifier);
    QCOMPARE(zoom->Factor(), 1.0);
  }
  // A closed preview is deleted: wait until it is gone before opening another.
  QPointer<PlayerPreviewWindow> closed = preview;
  QTest::keyClick(preview->suggestButton, Qt::Key_Escape);
  QVERIFY(!preview->isVisible());
  QTRY_VERIFY(closed.isNull());
  // Opened again, Esc in the main window closes it too.
  window.RunMenuItem(2);
  QPointer<PlayerPreviewWindow> reopened = window.findChild<PlayerPreviewWindow*>();
  QVERIFY(reopened != nullptr && reopened->isVisible());
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(Find<QLineEdit>(window, "skinNameEdit"), Qt::Key_Escape);
  QVERIFY(reopened.isNull() || !reopened->isVisible());
  PictureZoom::ForgetSessionChoice();
}

// "建议位置 n/3" counts the suggestions of one picture, zoom, style and crop: after any change
// the button offers a fresh suggestion and its next press gives the best one again.
void PlayerPreviewTest::suggestionCounterStartsAgainAfterAChange_data() {
  QTest::addColumn<QString>("change");
  for (const char* change : {"another picture", "zoom", "legible style", "shuffle/repeat style", "position bar style",
                             "equalizer sliders", "crop moved"}) {
    QTest::newRow(change) << QString::fromLatin1(change);
  }
}

void PlayerPreviewTest::suggestionCounterStartsAgainAfterAChange() {
  QFETCH(QString, change);
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(2);
  auto* preview = window.findChild<PlayerPreviewWindow*>();
  QVERIFY(preview != nullptr);
  const QString fresh = preview->suggestButton->Caption();
  ClickButton(preview->suggestButton);
  ClickButton(preview->suggestButton);
  QVERIFY2(preview->suggestButton->Caption().contains(QStringLiteral("2/")), qPrintable(preview->suggestButton->Caption()));
  const QMap<QString, std::function<void()>> changes = {
      {"another picture", [&] {
         const std::filesystem::path file = seams.ProgramDir() / "other.bmp";
         SavePicture(*PatternPicture(), file);
         QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
       }},
      {"zoom", [&] { window.findChild<PictureZoom*>()->ChoosePercent(90); }},
      {"legible style", [&] { Find<QCheckBox>(window, "legibleStyle")->setChecked(true); }},
      {"shuffle/repeat style", [&] { Find<QRadioButton>(window, "shuffleStyle2")->setChecked(true); }},
      {"position bar style", [&] { Find<QRadioButton>(window, "sunkenPositionBar")->setChecked(true); }},
      {"equalizer sliders", [&] { Find<QRadioButton>(window, "hideEqualizerSliders")->setChecked(true); }},
      {"crop moved", [&] {
         auto* bar = Find<QScrollBar>(window, "horizontalScroll");
         bar->setValue(bar->value() == 0 ? 1 : bar->value() - 1);
       }},
  };
  changes[change]();
  QCOMPARE(preview->suggestButton->Caption(), fresh);
  ClickButton(preview->suggestButton);
  QVERIFY2(preview->suggestButton->Caption().contains(QStringLiteral("1/")), qPrintable(preview->suggestButton->Caption()));
}

// Every pixel shown once or exactly doubled: 2x where it fits the screen, else 1x, never a
// smoothed fraction between them.
void PlayerPreviewTest::previewFitsSmallScreens_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<int>("scale");
  QTest::addColumn<int>("shown");  // the scale shown
  QTest::newRow("1024 x 768, 1x") << QSize(1024, 768) << 1 << 1;
  QTest::newRow("1024 x 768, 2x") << QSize(1024, 768) << 2 << 1;
  QTest::newRow("1280 x 800, 1x") << QSize(1280, 800) << 1 << 1;
  QTest::newRow("1280 x 800, 2x") << QSize(1280, 800) << 2 << 1;
  QTest::newRow("1920 x 1080, 2x") << QSize(1920, 1080) << 2 << 2;
}

// The preview, its 1x/2x button included, always lies inside the screen beside (or over the
// picture frame of) the main window, which stays on the screen too.
void PlayerPreviewTest::previewFitsSmallScreens() {
  QFETCH(QSize, screen);
  QFETCH(int, scale);
  QFETCH(int, shown);
  const QSize player = ShownPlayerSize(scale, screen);
  QCOMPARE(player, QSize(275, 348) * shown);
  if (scale == 2) QCOMPARE(ScaleFits(2, screen), shown == 2);
  const bool beside = FitsBeside(788, PreviewWindowSize(player).width(), screen.width());
  const QSize window = PreviewWindowSize(player, beside);
  QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
  const QRect area(QPoint(0, 0), screen);
  const QRect picture(10, 56, 315, 385);
  for (const QPoint& at : {QPoint((screen.width() - 788) / 2, (screen.height() - 568) / 2), QPoint(0, 0)}) {
    const QRect main(at, QSize(788, 568));
    const PreviewPlacement p = PlacePlayerPreview(main, window, area, picture);
    QVERIFY(area.contains(QRect(p.preview, window)));
    QVERIFY(area.contains(QRect(p.mainWindow, main.size())));
  }
}

void PlayerPreviewTest::previewIsPlacedBesideTheMainWindow() {
  const QSize preview(521, 487);
  // The main window's picture panel and name boxes, in its frame's coordinates.
  const QRect picture(10, 56, 315, 385), names(328, 200, 297, 121);
  const auto overlap = [&](const PreviewPlacement& p, const QRect& main) {
    return QRect(p.mainWindow, main.size()).intersects(QRect(p.preview, preview));
  };
  {  // a wide screen: on the right
    const QRect main(560, 200, 796, 579), area(0, 0, 1920, 1080);
    const PreviewPlacement p = PlacePlayerPreview(main, preview, area, picture);
    QCOMPARE(p.preview, QPoint(1364, 200));
    QCOMPARE(p.mainWindow, main.topLeft());
  }
  {  // the main window near the right edge: on the left
    const QRect main(1100, 100, 796, 579), area(0, 0, 1920, 1080);
    const PreviewPlacement p = PlacePlayerPreview(main, preview, area, picture);
    QCOMPARE(p.preview, QPoint(1100 - 8 - 521, 100));
    QVERIFY(!overlap(p, main));
  }
  {  // 1600 x 1000, main window centred: it moves left, both fit
    const QRect main(402, 190, 796, 579), area(0, 0, 1600, 1000);
    const PreviewPlacement p = PlacePlayerPreview(main, preview, area, picture);
    QVERIFY(!overlap(p, main));
    QVERIFY(QRect(area).contains(QRect(p.mainWindow, main.size())));
    QVERIFY(QRect(area).contains(QRect(p.preview, preview)));
    QCOMPARE(p.preview.y(), 190);
  }
  for (const QRect& main : {QRect(114, 94, 796, 579), QRect(119, 62, 786, 643), QRect(0, 0, 786, 643)}) {
    // 1024 x 768, with the main window where it opens and where the user left it: the compact
    // preview (no overview) goes to the right edge, over the menu column only; the picture
    // frame and the names stay in view, both windows on the screen.
    const QRect area(0, 0, 1024, 768);
    const QSize compact = PreviewWindowSize(QSize(275, 348), false);
    QVERIFY(!FitsBeside(main.width(), PreviewWindowSize(QSize(275, 348)).width(), area.width()));
    const PreviewPlacement p = PlacePlayerPreview(main, compact, area, picture);
    const QRect shown(p.preview, compact), mainShown(p.mainWindow, main.size());
    QVERIFY(area.contains(shown));
    QVERIFY(area.contains(mainShown));
    QVERIFY(!shown.intersects(picture.translated(p.mainWindow)));
    QVERIFY(!shown.intersects(names.translated(p.mainWindow)));
  }
  {  // a screen lower than the preview: its top stays on the screen
    const QRect main(0, 300, 796, 579), area(0, 0, 1920, 400);
    QCOMPARE(PlacePlayerPreview(main, preview, area, picture).preview.y(), 0);
  }
}

// The menu's preview item draws the main background as before and opens the live preview;
// moving the picture, a style option and the name each redraw it, in the windows they touch,
// and nothing is written anywhere.
void PlayerPreviewTest::previewOpensFromTheMenuAndFollowsEveryChange() {
  Seams seams;
  MainWindow window;
  const auto programBefore = Listing(seams.ProgramDir());
  const auto skinsBefore = Listing(window.Skins().folder);
  const QImage mainBefore = Find<CanvasView>(window, "mainPreview")->grab().toImage();
  Find<QScrollBar>(window, "horizontalScroll")->setValue(5);
  window.RunMenuItem(2);
  QVERIFY(Find<CanvasView>(window, "mainPreview")->grab().toImage() != mainBefore);  // the main background is drawn
  auto* preview = qobject_cast<PlayerPreviewWindow*>(VisibleWindow("playerPreviewWindow"));
  QVERIFY(preview != nullptr);
  QCOMPARE(preview, window.findChild<PlayerPreviewWindow*>());
  // However little room the screen leaves beside the main window, the preview is on it.
  const QRect screen = window.screen()->availableGeometry();
  QVERIFY2(screen.contains(preview->frameGeometry().topLeft()) &&
               preview->frameGeometry().right() <= std::max(screen.right(), preview->width() - 1),
           qPrintable(QStringLiteral("preview at %1,%2 on a %3 x %4 screen")
                          .arg(preview->x()).arg(preview->y()).arg(screen.width()).arg(screen.height())));
  QImage shown = preview->PlayerImage();
  QCOMPARE(shown.size(), QSize(kPlayerWidth, kPlayerHeight));
  QCOMPARE(preview->playerView->pixmap().toImage().convertToFormat(shown.format()), shown);

  struct Change {
    const char* what;
    std::function<void()> apply;
    int firstRow, lastRow;  // the rows that must change, at least
  };
  const Change changes[] = {
      {"the picture moves", [&] { Find<QScrollBar>(window, "verticalScroll")->setValue(7); }, 0, 347},
      {"shuffle/repeat style", [&] { Find<QRadioButton>(window, "shuffleStyle2")->setChecked(true); }, 89, 103},
      {"position bar style", [&] { Find<QRadioButton>(window, "sunkenPositionBar")->setChecked(true); }, 72, 81},
      {"skin name, in both title bars", [&] { Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("预览 name")); }, 1, 116},
  };
  for (const Change& c : changes) {
    c.apply();
    const QImage now = preview->PlayerImage();
    const auto [first, last] = ChangedRows(shown, now);
    QVERIFY2(first >= 0, c.what);
    QVERIFY2(first <= c.firstRow && last >= c.lastRow, c.what);
    shown = now;
  }
  // Dragging the cut areas over the whole picture places the picture, and the preview follows.
  PictureOverview* overview = preview->overview;
  QVERIFY(overview->Scale() > 0 && overview->Scale() < 1);
  const SkinRequest before = window.Request();
  const QPoint held = overview->ToWidget(before.cropX + 100, before.cropY + 200);
  QTest::mousePress(overview, Qt::LeftButton, {}, held);
  QTest::mouseMove(overview, held + QPoint(6, -2));
  QTest::mouseRelease(overview, Qt::LeftButton, {}, held + QPoint(6, -2));
  const int dx = window.Request().cropX - before.cropX, dy = window.Request().cropY - before.cropY;
  QVERIFY2(std::abs(dx - 6 / overview->Scale()) <= 1.5, qPrintable(QString::number(dx)));
  QVERIFY2(std::abs(dy + 2 / overview->Scale()) <= 1.5, qPrintable(QString::number(dy)));
  QVERIFY(preview->PlayerImage() != shown);

  // The menu item raises the open preview rather than opening a second one.
  window.RunMenuItem(2);
  QCOMPARE(window.findChildren<PlayerPreviewWindow*>(), QList<PlayerPreviewWindow*>{preview});

  QCOMPARE(Listing(seams.ProgramDir()), programBefore);
  QCOMPARE(Listing(window.Skins().folder), skinsBefore);
  QVERIFY(seams.presenter.shown.empty());
}

void PlayerPreviewTest::previewScalesAndRefusesSmallPictures() {
  Seams seams;
  PlayerPreviewWindow preview;
  SkinRequest request = RequestFor(PatternPicture(), 3, 4);
  preview.ShowRequest(request);
  const QImage one = preview.PlayerImage();
  QCOMPARE(preview.playerView->size(), QSize(275, 348));
  // Every pixel exactly doubled where the screen has room for 2x; elsewhere 1x is all that is
  // offered: the button cannot double and says why.
  const QSize area = preview.screen()->availableGeometry().size();
  if (ScaleFits(2, area)) {
    ClickButton(preview.scaleButton);
    QCOMPARE(preview.Scale(), 2);
    QCOMPARE(preview.playerView->size(), QSize(550, 696));
    QCOMPARE(preview.playerView->pixmap().size(), QSize(550, 696));
    const QImage two = preview.playerView->pixmap().toImage();
    for (const QPoint& at : {QPoint(100, 200), QPoint(0, 0), QPoint(274, 347)}) {
      for (int dy : {0, 1}) {
        for (int dx : {0, 1}) QCOMPARE(two.pixel(2 * at.x() + dx, 2 * at.y() + dy), one.pixel(at));
      }
    }
    QVERIFY(preview.width() <= area.width() && preview.height() <= area.height());
    QVERIFY(preview.rect().contains(preview.scaleButton->geometry()));
    ClickButton(preview.scaleButton);
  } else {
    QVERIFY(!preview.scaleButton->isEnabled());
    QVERIFY(!preview.scaleButton->toolTip().isEmpty());
    preview.SetScale(2);
    QCOMPARE(preview.playerView->size(), QSize(275, 348));
  }
  QCOMPARE(preview.Scale(), 1);

  request.picture = PatternPicture(277, 346);  // no larger than the frame
  preview.ShowRequest(request);
  QVERIFY(preview.PlayerImage().isNull());
  QVERIFY(!preview.playerView->text().isEmpty());
}

// The scroll bars hold the offset: the wheel, Shift+wheel, a drag of the picture and the
// arrow keys move it through them, within the picture.
void PlayerPreviewTest::wheelDragAndKeysPlaceThePicture() {
  Seams seams;
  MainWindow window;
  window.show();
  QApplication::setActiveWindow(&window);
  QWidget* frame = Find<CanvasView>(window, "pictureFrame");
  QWidget* picture = Find<CanvasView>(window, "pictureView");
  const int step = PictureNavigator::kWheelStep;

  Wheel(picture, -2, Qt::NoModifier);  // towards the user: further down the picture
  QCOMPARE(window.Request().cropY, 2 * step);
  Wheel(picture, -2, Qt::ShiftModifier);
  QCOMPARE(window.Request().cropX, 2 * step);
  Wheel(frame, 1, Qt::NoModifier);
  QCOMPARE(window.Request().cropY, step);
  QCOMPARE(picture->pos(), QPoint(-2 * step, -step));

  // Dragging the picture 20 right and 5 down shows 20 columns more of its left part.
  Mouse(picture, frame, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
  QVERIFY(frame->hasFocus());
  Mouse(picture, frame, QEvent::MouseMove, {110, 102}, Qt::LeftButton);
  QCOMPARE(window.Request().cropX, 2 * step - 10);
  Mouse(picture, frame, QEvent::MouseMove, {120, 105}, Qt::LeftButton);
  Mouse(picture, frame, QEvent::MouseButtonRelease, {120, 105}, Qt::NoButton);
  QCOMPARE(window.Request().cropX, 2 * step - 20);
  QCOMPARE(window.Request().cropY, step - 5);
  Mouse(picture, frame, QEvent::MouseMove, {0, 0}, Qt::NoButton);  // no button: nothing moves
  QCOMPARE(window.Request().cropX, 2 * step - 20);

  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int dx, dy;
  } keys[] = {{Qt::Key_Right, Qt::NoModifier, 1, 0},   {Qt::Key_Down, Qt::NoModifier, 0, 1},
              {Qt::Key_Left, Qt::ShiftModifier, -10, 0}, {Qt::Key_Up, Qt::ShiftModifier, 0, -10},
              {Qt::Key_Right, Qt::ShiftModifier, 10, 0}};
  for (const auto& k : keys) {
    const SkinRequest before = window.Request();
    QTest::keyClick(frame, static_cast<Qt::Key>(k.key), k.modifiers);
    QCOMPARE(window.Request().cropX - before.cropX, k.dx);
    QCOMPARE(window.Request().cropY - before.cropY, k.dy);
  }

  // Nothing goes beyond the picture.
  for (int i = 0; i < 40; ++i) QTest::keyClick(frame, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(window.Request().cropX, 0);
  Wheel(frame, -1000, Qt::NoModifier);
  QCOMPARE(window.Request().cropY, Find<QScrollBar>(window, "verticalScroll")->maximum());
}

QObject* NewPlayerPreviewTest() { return new PlayerPreviewTest; }

}  // namespace tarvel::test

#include "PlayerPreviewTest.moc"
