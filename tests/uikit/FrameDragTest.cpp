// Moving a skinned window by its caption and resizing it by its edges, zone by zone.
#include <QTest>

#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitImage.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/SkinnedFrame.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

constexpr QRect kStart(100, 80, 400, 300);


}  // namespace

class FrameDragTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SyntheticSkin> skin_;
  std::unique_ptr<QWidget> host_;
  SkinnedFrame* frame_ = nullptr;

  QWidget* Part(const char* name) const { return frame_->findChild<QWidget*>(QString::fromLatin1(name)); }
  QRect Geometry() const { return host_->geometry(); }
  Qt::CursorShape FrameCursor() const { return frame_->cursor().shape(); }

  // A drag on an element: press at `from`, then moves; each move is given relative to the
  // element as it then stands (it moves with the window).
  void Drag(QWidget* element, QPoint from, std::initializer_list<QPoint> moves,
            Qt::MouseButtons held = Qt::LeftButton) {
    Press(element, from);
    for (QPoint p : moves) Move(element, p, held);
    Release(element, moves.size() ? *(moves.end() - 1) : from);
  }

 private slots:
  void init() {
    skin_ = std::make_unique<SyntheticSkin>();
    host_ = std::make_unique<QWidget>();
    frame_ = new SkinnedFrame(host_.get());
    host_->setGeometry(kStart);
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QVERIFY(frame_->Apply(InterfaceSkin::Load(skin_->Path())));
    QCOMPARE(Geometry(), kStart);
  }
  void cleanup() {
    host_.reset();
    skin_.reset();
  }

  // Caption text: moves totalling +100 px right and +20 px down move the window so.
  void captionTextMoves() {
    QWidget* label = Part("captionText");
    Drag(label, QPoint(10, 5), {QPoint(40, 12), QPoint(30, 10), QPoint(60, 13)});
    QCOMPARE(Geometry(), kStart.translated(100, 20));
  }

  // Without resizing, the caption strip moves the window by exactly the pointer's travel, even
  // in its top 8 px, and the pointer keeps its default shape.
  void captionStripMovesWhenResizingIsOff() {
    frame_->SetAllowResizing(false);
    QWidget* strip = Part("centerCaption");
    Drag(strip, QPoint(150, 3), {QPoint(140, 0), QPoint(120, -10)});
    QCOMPARE(Geometry(), kStart.translated(-40, -16));
    QCOMPARE(FrameCursor(), Qt::ArrowCursor);
  }

  // The top 8 px of the caption strip resize the top edge: dragging 30 px up moves the top
  // 30 px up and makes the window 30 px higher; the bottom stays. A later press lower in the
  // strip moves the window again.
  void captionStripTopEdgeResizes() {
    QWidget* strip = Part("centerCaption");
    Drag(strip, QPoint(150, 3), {QPoint(150, -7), QPoint(150, -7), QPoint(150, -7)});
    QCOMPARE(Geometry(), QRect(100, 50, 400, 330));
    QCOMPARE(FrameCursor(), Qt::SizeVerCursor);
    QCOMPARE(frame_->size(), QSize(400, 330));
    QCOMPARE(Part("bottomBorder")->y(), 320);
    Drag(strip, QPoint(150, 20), {QPoint(160, 25)});
    QCOMPARE(Geometry(), QRect(110, 55, 400, 330));
    QCOMPARE(FrameCursor(), Qt::ArrowCursor);  // the last move was below the top 8 px
  }

  // A press just below the top 8 px (y = 9 px) moves instead of resizing.
  void captionStripBelowTheTopEdgeMoves() {
    QWidget* strip = Part("centerCaption");
    Drag(strip, QPoint(150, 9), {QPoint(150, 4)});
    QCOMPARE(Geometry(), kStart.translated(0, -5));
  }

  void bordersResize_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("left edge 15 px right") << "leftBorder" << QPoint(5, 50) << QPoint(20, 50)
                                           << QRect(115, 80, 385, 300);
    QTest::newRow("left edge 30 px left") << "leftBorder" << QPoint(5, 50) << QPoint(-25, 90)
                                          << QRect(70, 80, 430, 300);
    QTest::newRow("right edge 20 px right") << "rightBorder" << QPoint(5, 50) << QPoint(25, 10)
                                            << QRect(100, 80, 420, 300);
    QTest::newRow("bottom edge 20 px down") << "bottomBorder" << QPoint(50, 5) << QPoint(70, 25)
                                            << QRect(100, 80, 400, 320);
    QTest::newRow("bottom-left corner: height only") << "bottomBorder" << QPoint(2, 5) << QPoint(-40, -35)
                                                     << QRect(100, 80, 400, 260);
    QTest::newRow("bottom-right corner: height only") << "bottomBorder" << QPoint(398, 5) << QPoint(440, 15)
                                                      << QRect(100, 80, 400, 310);
  }
  void bordersResize() {
    QFETCH(QString, element);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    Drag(Part(element.toLatin1()), from, {to});
    QCOMPARE(Geometry(), expected);
    QCOMPARE(frame_->size(), expected.size());  // the frame was redrawn for the new size
    QCOMPARE(Part("rightBorder")->x(), expected.width() - 10);
  }

  // A resize step never makes the window smaller than the caption ends side by side and the
  // caption above the bottom border; the moving edge stops there.
  void resizeStopsAtTheMinimumSize() {
    const QSize min = frame_->MinimumWindowSize();
    QCOMPARE(min, QSize(kLeftW + kRightW, kCaptionH + 10));
    Drag(Part("leftBorder"), QPoint(5, 50), {QPoint(800, 50)});
    QCOMPARE(Geometry(), QRect(500 - min.width(), 80, min.width(), 300));
    Drag(Part("bottomBorder"), QPoint(5, 5), {QPoint(5, -500)});
    QCOMPARE(Geometry().height(), min.height());
    Drag(Part("rightBorder"), QPoint(5, 5), {QPoint(-500, 5)});
    QCOMPARE(Geometry().width(), min.width());
    Drag(Part("centerCaption"), QPoint(5, 2), {QPoint(5, 8)});  // a step downwards of 6 px
    QCOMPARE(Geometry().height(), min.height());
    QCOMPARE(Geometry().bottom(), 80 + min.height() - 1);
  }

  void noResizingWhenNotAllowed() {
    frame_->SetAllowResizing(false);
    for (const char* name : {"leftBorder", "rightBorder", "bottomBorder"}) {
      Drag(Part(name), QPoint(5, 5), {QPoint(30, 30)});
      QCOMPARE(Geometry(), kStart);
      QCOMPARE(FrameCursor(), Qt::ArrowCursor);
    }
  }

  // Only exactly the left button drags: a right-button press starts nothing, and moves with
  // both buttons held neither move nor resize.
  void onlyTheLeftButtonDrags() {
    QWidget* label = Part("captionText");
    Press(label, QPoint(10, 5), Qt::RightButton);
    Move(label, QPoint(60, 25), Qt::RightButton);
    Release(label, QPoint(60, 25), Qt::RightButton);
    QCOMPARE(Geometry(), kStart);
    for (const char* name : {"captionText", "centerCaption", "leftBorder", "rightBorder", "bottomBorder"}) {
      QWidget* w = Part(name);
      Press(w, QPoint(5, 3));
      Move(w, QPoint(40, -20), Qt::LeftButton | Qt::RightButton);
      Release(w, QPoint(40, -20));
      QCOMPARE(Geometry(), kStart);
    }
  }

  // Moving is refused while the window is maximised; resizing is not.
  void maximisedWindow() {
    host_->showMaximized();
    QVERIFY(host_->isMaximized());
    const QRect maxed = Geometry();
    Drag(Part("captionText"), QPoint(10, 5), {QPoint(60, 25)});
    Drag(Part("centerCaption"), QPoint(150, 20), {QPoint(200, 40)});
    QCOMPARE(Geometry(), maxed);
    Drag(Part("bottomBorder"), QPoint(50, 5), {QPoint(50, -15)});
    QCOMPARE(Geometry().height(), maxed.height() - 20);
  }

  // Pointer shapes, set on the frame as a whole and kept until another zone sets one.
  void pointerShapes() {
    Move(Part("leftBorder"), QPoint(5, 5), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::SizeHorCursor);
    Move(Part("centerCaption"), QPoint(100, 30), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::ArrowCursor);
    Move(Part("bottomBorder"), QPoint(100, 5), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::SizeVerCursor);
    Move(Part("captionText"), QPoint(5, 5), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::SizeVerCursor);  // the caption text sets none
    Move(Part("closeButton"), QPoint(2, 2), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::ArrowCursor);
    Move(Part("rightBorder"), QPoint(5, 5), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::SizeHorCursor);
    Move(Part("centerCaption"), QPoint(100, 8), Qt::NoButton);  // row 8: still the edge
    QCOMPARE(FrameCursor(), Qt::SizeVerCursor);
    frame_->SetAllowResizing(false);
    Move(Part("centerCaption"), QPoint(100, 2), Qt::NoButton);
    QCOMPARE(FrameCursor(), Qt::ArrowCursor);
    // Releasing on the caption text gives the window the default pointer.
    host_->setCursor(Qt::CrossCursor);
    Drag(Part("captionText"), QPoint(3, 3), {});
    QCOMPARE(host_->cursor().shape(), Qt::ArrowCursor);
  }
};

QTEST_MAIN(FrameDragTest)
#include "FrameDragTest.moc"
