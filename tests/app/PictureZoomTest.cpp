// The desktop tool's zoom and suggested placement: a large photo starts at fill, centred; the
// control, Ctrl with the wheel and Ctrl with plus, minus and 0 change the zoom around the
// frame's centre; the session remembers the choice; the main-background preview follows every
// move; the player preview's verdict and its two fixes.
#include <QLabel>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/CanvasView.h"
#include "app/MainWindow.h"
#include "app/PictureZoom.h"
#include "app/PlayerPreviewWindow.h"
#include "preview/SuggestedPlacement.h"
#include "core/PictureFile.h"
#include "core/PictureScale.h"
#include "tests/app/AppTests.h"
#include "uikit/SkinnedButton.h"

namespace tarvel::test {

namespace {

// The picture point under the frame's centre, in loaded-picture pixels.
QPointF CentreInSource(MainWindow& window) {
  const SkinRequest r = window.Request();
  return {(r.cropX + kFrameWidth / 2) / r.zoom, (r.cropY + kFrameHeight / 2) / r.zoom};
}

// Sends a wheel event at the widget's centre with the Ctrl modifier, so the frame treats it as a
// zoom step rather than a scroll. Qt's convention is 120 units per notch, so 120 is one notch up
// and -120 is one notch down. The global position is mapped from the local one for handlers that
// read it, and the final false leaves the delta uninverted.
void CtrlWheel(QWidget* widget, int delta) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace

// Each slot builds its own Seams and MainWindow, loads a picture and checks the zoom, crop and
// previews through window.Request() and the named child widgets.
class PictureZoomTest : public QObject {
  Q_OBJECT

 private slots:
  // The zoom the user picks outlives a window, as sessionRemembersTheChoice shows, so it is
  // forgotten before and after each slot to keep one slot's choice from setting the next slot's
  // starting zoom.
  void init() { PictureZoom::ForgetSessionChoice(); }
  void cleanup() { PictureZoom::ForgetSessionChoice(); }
  void largePhotoStartsAtFillCentred();
  void controlWheelAndKeysZoomAroundTheCentre();
  void sessionRemembersTheChoice();
  void mainPreviewFollowsEveryMove();
  void verdictAndItsFixes();
};

// Fill scales 1600 x 1200 down to 463 x 347, a zoom of about 0.289, which the label rounds to
// "29%". The crop is centred across the spare width. At fill, both the fill and zoom-out buttons
// are disabled.
void PictureZoomTest::largePhotoStartsAtFillCentred() {
  Seams seams;
  MainWindow window;
  // The sample picture is small: it stays at 100 %.
  QCOMPARE(window.Request().zoom, 1.0);
  QCOMPARE(Find<QLabel>(window, "zoomPercent")->text(), QStringLiteral("100%"));
  const std::filesystem::path file = seams.ProgramDir() / "big.bmp";
  SavePicture(*PatternPicture(1600, 1200), file);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
  const SkinRequest r = window.Request();
  QCOMPARE(r.zoom, FillZoom(1600, 1200));
  QCOMPARE(r.picture->Width(), 463);
  QCOMPARE(r.picture->Height(), 347);
  QCOMPARE(window.PictureCanvas().Width(), 463);
  QCOMPARE(r.cropX, (463 - kFrameWidth) / 2);
  QCOMPARE(r.cropY, 0);
  QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->maximum(), 463 - kFrameWidth);
  QCOMPARE(Find<QLabel>(window, "zoomPercent")->text(), QStringLiteral("29%"));
  QVERIFY(!Find<QToolButton>(window, "zoomFill")->isEnabled());
  QVERIFY(!Find<QToolButton>(window, "zoomOut")->isEnabled());
}

// The steps run in order from fill, each starting from the zoom the previous one left: 0.33, 0.40,
// 0.50, back to 0.40 and 0.33, then Ctrl+0 resets to 1.0, one notch down gives 0.80, and fill
// returns to FillZoom.
void PictureZoomTest::controlWheelAndKeysZoomAroundTheCentre() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "big.bmp";
  SavePicture(*PatternPicture(1600, 1200), file);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
  QWidget* frame = Find<CanvasView>(window, "pictureFrame");
  struct Step {
    const char* what;
    std::function<void()> act;
    double zoom;
  } steps[] = {
      {"+ button", [&] { QTest::mouseClick(Find<QToolButton>(window, "zoomIn"), Qt::LeftButton); }, 0.33},
      {"Ctrl+wheel up", [&] { CtrlWheel(frame, 120); }, 0.40},
      {"Ctrl+plus", [&] { QTest::keyClick(frame, Qt::Key_Plus, Qt::ControlModifier); }, 0.50},
      {"Ctrl+minus", [&] { QTest::keyClick(frame, Qt::Key_Minus, Qt::ControlModifier); }, 0.40},
      {"- button", [&] { QTest::mouseClick(Find<QToolButton>(window, "zoomOut"), Qt::LeftButton); }, 0.33},
      {"Ctrl+0", [&] { QTest::keyClick(frame, Qt::Key_0, Qt::ControlModifier); }, 1.0},
      {"Ctrl+wheel down", [&] { CtrlWheel(frame, -120); }, 0.80},
      {"fill", [&] { QTest::mouseClick(Find<QToolButton>(window, "zoomFill"), Qt::LeftButton); }, FillZoom(1600, 1200)},
  };
  for (const Step& s : steps) {
    const QPointF before = CentreInSource(window);
    s.act();
    const SkinRequest r = window.Request();
    // Zooms are doubles built by arithmetic, so they are compared within a tolerance instead of
    // exactly.
    QVERIFY2(qAbs(r.zoom - s.zoom) < 1e-9, s.what);
    const PictureSize size = ZoomedSize(1600, 1200, s.zoom);
    QCOMPARE(r.picture->Width(), size.width);
    QCOMPARE(r.picture->Height(), size.height);
    // The point under the frame's centre stays there, within a pixel of either zoom, unless
    // the edge of the picture holds the crop back.
    const QPointF after = CentreInSource(window);
    const CropRange range = CropRangeOf(size.width, size.height);
    // One zoomed pixel of rounding covers 1/zoom source pixels, so the allowance grows as the zoom
    // shrinks. It is 1.5 pixels at 100% or more, and about 4.5 at 0.33.
    const double slack = 1.5 / std::min(r.zoom, 1.0);
    // A crop clamped at 0 or at its maximum cannot keep the centre point still, so the check is
    // made only when the crop lies strictly inside its range.
    if (r.cropX > 0 && r.cropX < range.maxX) QVERIFY2(qAbs(after.x() - before.x()) <= slack, s.what);
    if (r.cropY > 0 && r.cropY < range.maxY) QVERIFY2(qAbs(after.y() - before.y()) <= slack, s.what);
    // The picture view is shifted by minus the crop, so the crop's top-left corner sits at the
    // frame's origin.
    QCOMPARE(Find<CanvasView>(window, "pictureView")->pos(), QPoint(-r.cropX, -r.cropY));
  }
}

// Ctrl+0 then Ctrl+minus leaves 0.8. The 500 x 470 picture then loads at 0.8, as 400 x 376, with
// both crops centred. Clicking fill clears the remembered choice, so the big picture loads at fill
// again.
void PictureZoomTest::sessionRemembersTheChoice() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path big = seams.ProgramDir() / "big.bmp", small = seams.ProgramDir() / "small.bmp";
  SavePicture(*PatternPicture(1600, 1200), big);
  SavePicture(*PatternPicture(500, 470), small);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(big.string())));
  QTest::keyClick(Find<CanvasView>(window, "pictureFrame"), Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(Find<CanvasView>(window, "pictureFrame"), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(window.Request().zoom, 0.8);
  // Another picture, even a small one, starts at the chosen 80 % (400 x 376), centred.
  QVERIFY(window.LoadPictureFile(QString::fromStdString(small.string())));
  QCOMPARE(window.Request().zoom, 0.8);
  QCOMPARE(window.Request().cropX, (400 - kFrameWidth) / 2);
  QCOMPARE(window.Request().cropY, (376 - kFrameHeight) / 2);
  QTest::mouseClick(Find<QToolButton>(window, "zoomFill"), Qt::LeftButton);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(big.string())));
  QCOMPARE(window.Request().zoom, FillZoom(1600, 1200));
}

void PictureZoomTest::mainPreviewFollowsEveryMove() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "p.bmp";
  SavePicture(*PatternPicture(600, 560), file);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
  window.RunMenuItem(2);
  // Compares the main background's pixel (60, 12) with the zoomed picture's pixel at that point
  // offset by (x, y). A match means the preview is drawn from a crop at (x, y).
  auto shows = [&](int x, int y) {
    const SkinRequest r = window.Request();
    return window.MainBackgroundCanvas().PixelAt(60, 12) == r.picture->At(x + 60, y + 12);
  };
  Find<QScrollBar>(window, "horizontalScroll")->setValue(20);
  QVERIFY(shows(20, 0));
  // Dragging the picture: it follows each move at once, the previews the latest one once the
  // queued moves are taken.
  QWidget* view = Find<CanvasView>(window, "pictureView");
  QScrollBar* horizontal = Find<QScrollBar>(window, "horizontalScroll");
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
  int last = horizontal->value();
  for (int dx = 1; dx <= 5; ++dx) {
    // The event has no button as its trigger but the left button held, as a real drag does. Each
    // step moves 2 pixels further left, so the horizontal scroll value must rise.
    QMouseEvent move(QEvent::MouseMove, QPointF(100 - 2 * dx, 100), view->mapToGlobal(QPointF(100 - 2 * dx, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QVERIFY(horizontal->value() > last);
    last = horizontal->value();
    QCOMPARE(view->pos().x(), -last);
  }
  // The picture view follows each move at once, but the preview is redrawn from queued work. Right
  // after the moves it still shows offset 20, and it catches up only once QTRY lets the event loop
  // run.
  QVERIFY(shows(20, 0));
  QTRY_VERIFY(shows(last, 0));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(95, 100));
  // A zoom change redraws it too.
  QTest::keyClick(Find<CanvasView>(window, "pictureFrame"), Qt::Key_Minus, Qt::ControlModifier);
  QVERIFY(shows(window.Request().cropX, window.Request().cropY));
}

void PictureZoomTest::verdictAndItsFixes() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "light.bmp";
  // Light and flat on the left, dark and busy on the right.
  SavePicture(*MakePicture(900, 500,
                           [](int x, int y) {
                             if (x < 450) return ColorOf(246, 244, 240);
                             // Both operands of the XOR are non-negative, so the remainder runs
                             // from 0 to 49 and v from 40 to 89. This gives a dark, uneven right
                             // half against the flat, light left half.
                             const int v = 40 + ((x * 37 + y * 91) ^ (x * y)) % 50;
                             return ColorOf(v, v / 2 + 20, v + 10);
                           }),
              file);
  QVERIFY(window.LoadPictureFile(QString::fromStdString(file.string())));
  window.RunMenuItem(2);
  auto* preview = qobject_cast<PlayerPreviewWindow*>(VisibleWindow("playerPreviewWindow"));
  QVERIFY(preview != nullptr);
  QTRY_VERIFY(preview->verdict->text().startsWith(QStringLiteral("难以看清：")));
  // The placements are asked for with the request that is current before any suggestion is
  // clicked, so they are the ones the button then cycles through.
  const std::vector<PlacementScore> expected = SuggestPlacements(window.Request(), 3);
  QVERIFY(expected.size() >= 2);
  // One click more than there are placements checks that the cycle wraps back to the first one.
  // The caption shows the position as "n/total", counted from 1.
  for (std::size_t i = 0; i < expected.size() + 1; ++i) {
    ClickButton(preview->suggestButton);
    const PlacementScore& want = expected[i % expected.size()];
    QCOMPARE(window.Request().cropX, want.x);
    QCOMPARE(window.Request().cropY, want.y);
    QCOMPARE(preview->suggestButton->Caption(),
             QStringLiteral("建议位置 %1/%2").arg(i % expected.size() + 1).arg(expected.size()));
  }
  // The legibility fix turns on the window's legibleStyle check box and then disables its own
  // button. The verdict then changes to the all-legible text.
  QVERIFY(preview->legibleButton->isEnabled());
  ClickButton(preview->legibleButton);
  QVERIFY(Find<QCheckBox>(window, "legibleStyle")->isChecked());
  QVERIFY(!preview->legibleButton->isEnabled());
  QTRY_COMPARE(preview->verdict->text(), QStringLiteral("各部分都看得清"));
}

// Returns a new test object, leaving its deletion to the caller.
QObject* NewPictureZoomTest() { return new PictureZoomTest; }

}  // namespace tarvel::test

#include "PictureZoomTest.moc"
