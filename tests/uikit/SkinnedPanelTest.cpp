// The skinned panel: the two readings of its tile sheet, its interior colour and a missing sheet.
#include <QTest>

#include <cmath>
#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/PictureStrip.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/SkinnedPanel.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

struct Panel {
  std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
  SkinnedPanel* panel = nullptr;
  PictureStrip* Strip(const char* name) const { return panel->findChild<PictureStrip*>(QString::fromLatin1(name)); }
};

Panel MakePanel(QSize size) {
  Panel p;
  p.host->resize(400, 300);
  p.panel = new SkinnedPanel(p.host.get());
  p.panel->setGeometry(QRect(QPoint(20, 30), size));
  return p;
}

InterfaceSkin Loaded(const SyntheticSkin& skin) { return InterfaceSkin::Load(skin.Path()); }

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Sheet column expected at x of a top or bottom strip W wide: corner tiles `tile` wide at 0
// and W - tile, edge tiles at tile * i for i = 1..round(W / tile).
int BandColumn(int W, int tile, int x) {
  const int rightCorner = tile == 20 ? 53 : 63;
  if (x >= W - tile) return rightCorner + x - (W - tile);
  if (x < tile) return x;
  if (x < tile * (Round(static_cast<double>(W) / tile) + 1)) return tile + x % tile;
  return -1;
}

void CheckFrame(const Panel& p, int tile) {
  const int W = p.panel->width();
  const int H = p.panel->height();
  const PictureStrip* up = p.Strip("topBorder");
  const PictureStrip* down = p.Strip("bottomBorder");
  QCOMPARE(up->geometry(), QRect(0, 0, W, 10));
  QCOMPARE(down->geometry(), QRect(0, H - 10, W, 10));
  for (int x = 0; x < W; ++x)
    for (int y : {0, 9}) {
      const int col = BandColumn(W, tile, x);
      QVERIFY(col >= 0);
      QCOMPARE(Decode(up->Image().pixel(x, y)), (Source{col, y, kPanelSheet}));
      QCOMPARE(Decode(down->Image().pixel(x, y)), (Source{col, 65 + y, kPanelSheet}));
    }
  const PictureStrip* left = p.Strip("leftBorder");
  const PictureStrip* right = p.Strip("rightBorder");
  QCOMPARE(left->geometry(), QRect(0, 10, 10, H - 20));
  QCOMPARE(right->geometry(), QRect(W - 10, 10, 10, H - 20));
  for (int y = 0; y < H - 20; ++y)
    for (int x : {0, 9}) {
      QCOMPARE(Decode(left->Image().pixel(x, y)), (Source{x, 10 + y % 10, kPanelSheet}));
      QCOMPARE(Decode(right->Image().pixel(x, y)), (Source{63 + x, 10 + y % 10, kPanelSheet}));
    }
}

}  // namespace

class SkinnedPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // Apply() reads 20 px tiles: for 100 x 60, top-edge tiles at 20..100, the top-right corner
  // at 80, side strips 40 px high at y = 10 with tiles from y = 0.
  void drawPanelTiles_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("100 x 60") << QSize(100, 60);
    QTest::newRow("30 x 45: 1.5 tiles go to 2") << QSize(30, 45);
    QTest::newRow("297 x 137") << QSize(297, 137);
    QTest::newRow("145 x 89") << QSize(145, 89);
  }
  void drawPanelTiles() {
    QFETCH(QSize, size);
    SyntheticSkin skin;
    Panel p = MakePanel(size);
    QVERIFY(p.panel->Apply(Loaded(skin)));
    CheckFrame(p, 20);
  }

  // Refresh() reads 10 px tiles; for 30 px three top-edge tiles at 10, 20 and 30.
  void refreshTiles_data() { drawPanelTiles_data(); }
  void refreshTiles() {
    QFETCH(QSize, size);
    SyntheticSkin skin;
    Panel p = MakePanel(size);
    QVERIFY(p.panel->Apply(Loaded(skin)));
    p.panel->Refresh();
    CheckFrame(p, 10);
  }

  void resizeRefreshes() {
    SyntheticSkin skin;
    Panel p = MakePanel(QSize(100, 60));
    p.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.host.get()));
    QVERIFY(p.panel->Apply(Loaded(skin)));
    CheckFrame(p, 20);  // showing the window did not redraw it
    p.panel->resize(130, 80);
    CheckFrame(p, 10);
  }

  // The interior shows the panel's own colour.
  void interiorColour() {
    SyntheticSkin skin;
    Panel p = MakePanel(QSize(100, 60));
    p.panel->SetBackColor(QColor(0x99, 0x66, 0x33));
    QVERIFY(p.panel->Apply(Loaded(skin)));
    p.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.host.get()));
    QImage screen = p.host->grab().toImage();
    QCOMPARE(screen.pixel(20 + 50, 30 + 30), qRgb(0x99, 0x66, 0x33));
    QCOMPARE(Decode(screen.pixel(20 + 3, 30 + 3)), (Source{3, 3, kPanelSheet}));
    p.panel->SetBackColor(Qt::white);
    screen = p.host->grab().toImage();
    QCOMPARE(screen.pixel(20 + 50, 30 + 30), qRgb(255, 255, 255));
  }

  // Refresh() before Apply() copies from an empty source: nothing visible is drawn.
  void refreshWithoutASheet() {
    SyntheticSkin skin;
    Panel p = MakePanel(QSize(100, 60));
    p.panel->Refresh();
    const PictureStrip* up = p.Strip("topBorder");
    for (int x = 0; x < 100; ++x) QCOMPARE(up->Image().pixel(x, 5), up->BackColor().rgb());
  }

  void missingSheet_data() {
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("not a picture") << false;
  }
  void missingSheet() {
    QFETCH(bool, missing);
    SyntheticSkin skin;
    if (missing)
      skin.Remove("img_Panel.bmp");
    else
      skin.WriteBroken("img_Panel.bmp");
    Panel p = MakePanel(QSize(100, 60));
    QVERIFY(!p.panel->Apply(Loaded(skin)));
    QCOMPARE(p.Strip("topBorder")->width(), 0);  // nothing drawn
  }

  // Below 20 px high the side strips have no room; they stay empty and nothing fails.
  void lowerThanTwentyPixels() {
    SyntheticSkin skin;
    Panel p = MakePanel(QSize(60, 12));
    QVERIFY(p.panel->Apply(Loaded(skin)));
    QCOMPARE(p.Strip("leftBorder")->height(), 0);
    QCOMPARE(p.Strip("rightBorder")->height(), 0);
    QCOMPARE(p.Strip("bottomBorder")->geometry(), QRect(0, 2, 60, 10));
  }
};

QTEST_MAIN(SkinnedPanelTest)
#include "SkinnedPanelTest.moc"
