// Picture strips: the off-screen image, its picture layer, plain block copies and the tiled band.
#include <QTest>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/PictureStrip.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

// The strips' background colour. Pixels never drawn on keep it, and checks compare against it raw
// rather than decoding it.
constexpr QRgb kBack = 0xFF102030;

PictureStrip* MakeStrip(QWidget* parent, int w, int h, int tag) {
  // Parented to the host, so the host deletes it at the end of each test.
  auto* s = new PictureStrip(parent);
  s->SetBackColor(QColor::fromRgb(kBack));
  s->SetPicture(SyntheticPicture(w, h, tag));
  return s;
}

}  // namespace

class PictureStripTest : public QObject {
  Q_OBJECT

 private slots:
  void takesThePicturesSize() {
    QWidget host;
    PictureStrip* s = MakeStrip(&host, 30, 12, 1);
    // Setting the picture also sizes the strip to it, here 30 x 12.
    QCOMPARE(s->size(), QSize(30, 12));
    QCOMPARE(s->Image().size(), QSize(30, 12));
    QCOMPARE(Decode(s->Image().pixel(29, 11)), (Source{29, 11, 1}));
  }

  void resizeKeepsTheDrawingAndFillsNewRoom() {
    QWidget host;
    PictureStrip* s = MakeStrip(&host, 10, 10, 1);
    s->SetBounds(0, 0, 14, 6);  // hidden: no resize event yet, the image follows at once
    QCOMPARE(s->Image().size(), QSize(14, 6));
    // The old drawing stays at the top left: (9, 5) is still the picture's pixel, while column 12
    // lies in the new room and holds the background.
    QCOMPARE(Decode(s->Image().pixel(9, 5)), (Source{9, 5, 1}));
    QCOMPARE(s->Image().pixel(12, 3), kBack);
    s->SetBounds(0, 0, -5, 6);  // a negative length is taken as 0
    QCOMPARE(s->width(), 0);
  }

  void clsDropsTheDrawingKeepsThePicture() {
    QWidget host;
    PictureStrip* src = MakeStrip(&host, 10, 10, 2);
    PictureStrip* s = MakeStrip(&host, 10, 10, 1);
    s->SetBounds(0, 0, 20, 10);
    s->CopyArea(12, 0, 5, 5, *src, 0, 0);
    QCOMPARE(Decode(s->Image().pixel(12, 0)).tag, 2);
    s->Clear();
    // Clear removes what CopyArea drew at (12, 0) but redraws the picture layer, so (3, 4) still
    // decodes to the strip's own picture.
    QCOMPARE(s->Image().pixel(12, 0), kBack);
    QCOMPARE(Decode(s->Image().pixel(3, 4)), (Source{3, 4, 1}));
  }

  // Pixels whose source or destination lies outside an image are left alone.
  void copiesAreClipped_data() {
    QTest::addColumn<QRect>("rect");  // x, y = source position, size = copy size
    QTest::addColumn<QPoint>("dest");
    QTest::newRow("inside") << QRect(2, 3, 4, 4) << QPoint(5, 5);
    QTest::newRow("source left of the image") << QRect(-3, 0, 6, 4) << QPoint(0, 0);
    QTest::newRow("source past the right edge") << QRect(8, 0, 6, 4) << QPoint(1, 1);
    QTest::newRow("destination past the bottom") << QRect(0, 0, 5, 5) << QPoint(2, 9);
    QTest::newRow("destination left of the target") << QRect(0, 0, 5, 5) << QPoint(-2, -1);
    QTest::newRow("entirely outside") << QRect(20, 20, 5, 5) << QPoint(0, 0);
  }
  void copiesAreClipped() {
    QFETCH(QRect, rect);
    QFETCH(QPoint, dest);
    QWidget host;
    PictureStrip* src = MakeStrip(&host, 10, 10, 2);
    PictureStrip* dst = MakeStrip(&host, 12, 12, 1);
    dst->CopyArea(dest.x(), dest.y(), rect.width(), rect.height(), *src, rect.x(), rect.y());
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        // This is the source pixel that would land on (x, y). For "source left of the image" (rect
        // x -3, dest 0), columns 0..2 would read -3..-1 and stay untouched, while columns 3..5 get
        // source columns 0..2.
        const int sx = rect.x() + x - dest.x();
        const int sy = rect.y() + y - dest.y();
        const bool copied = x >= dest.x() && x < dest.x() + rect.width() && y >= dest.y() &&
                            y < dest.y() + rect.height() && sx >= 0 && sx < 10 && sy >= 0 && sy < 10;
        const Source expected = copied ? Source{sx, sy, 2} : Source{x, y, 1};
        QCOMPARE(Decode(dst->Image().pixel(x, y)), expected);
      }
  }

  // A strip copied onto itself reads the image as it was before the copy.
  void overlappingCopyOntoItself() {
    QWidget host;
    PictureStrip* s = MakeStrip(&host, 60, 4, 1);
    // After the resize, columns 0..59 hold the picture and columns 60..119 the background. The
    // 100-wide copy is clipped at column 119.
    s->SetBounds(0, 0, 120, 4);
    s->CopyArea(50, 0, 100, 4, *s, 0, 0);
    for (int x = 0; x < 120; ++x) {
      // Each destination column reads source column x - 50 as it stood before the copy, so column
      // 105 gets 55. A copy that read back its own output left to right would instead give column
      // 105 what column 55 had already received, source 5.
      Source expected = x < 50 ? Source{x, 2, 1} : Source{x - 50, 2, 1};
      if (x >= 110) expected = {-1, -1, -1};  // old columns 60..69 held the background
      const QRgb p = s->Image().pixel(x, 2);
      if (expected.tag < 0)
        QCOMPARE(p, kBack);
      else
        QCOMPARE(Decode(p), expected);
    }
  }

  // Left piece at 0, middle tiles at tile * i for i = 1..round(width / tile), right piece
  // at width - its width, drawn last.
  void tiledBand_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tiles");
    QTest::newRow("145 / 20 = 7.25") << 145 << 7;
    QTest::newRow("150 / 20 = 7.5 goes to 8") << 150 << 8;
    QTest::newRow("130 / 20 = 6.5 goes to 6") << 130 << 6;
    QTest::newRow("narrower than the pieces") << 30 << 2;
  }
  void tiledBand() {
    QFETCH(int, width);
    QFETCH(int, tiles);
    QWidget host;
    // Row layout of the 67-wide sheet: left piece at columns 0..19, the tile at 23..42, the right
    // piece at 44..66.
    PictureStrip* sheet = MakeStrip(&host, 67, 24, 9);
    auto* target = new PictureStrip(&host);
    target->SetBackColor(QColor::fromRgb(kBack));
    target->SetBounds(0, 0, 200, 24);
    // Clear fills the 200-wide target with the background, so any column the band leaves unmarked
    // shows kBack.
    target->Clear();
    const StripTiles t{QRect(0, 0, 20, 24), QRect(23, 0, 20, 24), QRect(44, 0, 23, 24)};
    DrawTiledBand(*target, *sheet, t, 0, width);
    const int rightX = width - 23;
    for (int x = 0; x < 200; ++x) {
      const QRgb p = target->Image().pixel(x, 7);
      // The right piece is checked first because it is drawn last and covers whatever the left
      // piece or tiles put there.
      if (x >= rightX && x < width) {
        QCOMPARE(Decode(p), (Source{44 + x - rightX, 7, 9}));
      } else if (x < 20) {
        QCOMPARE(Decode(p), (Source{x, 7, 9}));
      } else if (x < 20 * (tiles + 1)) {
        QCOMPARE(Decode(p), (Source{23 + x % 20, 7, 9}));
      } else {
        QCOMPARE(p, kBack);
      }
    }
  }
};

QTEST_MAIN(PictureStripTest)
#include "PictureStripTest.moc"
