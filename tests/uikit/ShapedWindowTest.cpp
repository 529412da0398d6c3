// The window outline from the skin's polygon file: coordinate expressions, the region with the
// winding rule, the outline, reshaping on resize, and files that give nothing to shape with.
#include <QTest>

#include <memory>

#include "uikit/InterfaceSkin.h"
#include "uikit/ShapedWindow.h"

using namespace tarvel::uikit;

namespace {

QByteArray PolygonFile(const QList<QPair<QByteArray, QByteArray>>& points, const QByteArray& count = {}) {
  QByteArray text = "[TRANAPARENY]\r\nPtsCount=" + (count.isEmpty() ? QByteArray::number(points.size()) : count) + "\r\n";
  int i = 1;
  for (const auto& [x, y] : points) {
    text += "X(" + QByteArray::number(i) + ")=" + x + "\r\n";
    text += "Y(" + QByteArray::number(i) + ")=" + y + "\r\n";
    ++i;
  }
  return text;
}

const QList<QPair<QByteArray, QByteArray>> kFivePoints = {
    {"0", "0"}, {"FW", "0"}, {"FW", "FH-10"}, {"FW-20", "FH"}, {"0", "FH"}};

IniFile Outline(const QByteArray& text) { return IniFile::Parse(QString::fromUtf8(text)); }

// A skin with that outline file, or without one.
InterfaceSkin SkinWithOutline(const QByteArray& text) {
  InterfaceSkin skin;
  if (!text.isEmpty()) skin.shape = Outline(text);
  return skin;
}

struct Window {
  std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
  ShapedWindow* shape = new ShapedWindow(form.get());
  explicit Window(QSize size) { form->resize(size); }
};

}  // namespace

class ShapedWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void coordinateExpressions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<double>("expected");
    QTest::newRow("number") << "12" << "FW" << 12.0;
    QTest::newRow("the width") << "FW" << "FW" << 300.0;
    QTest::newRow("width minus") << "FW-20" << "FW" << 280.0;
    QTest::newRow("width plus") << "FW+15" << "FW" << 315.0;
    QTest::newRow("height plus") << "FH+15" << "FH" << 215.0;
    QTest::newRow("height minus") << "FH-10" << "FH" << 190.0;
    QTest::newRow("any other operator adds") << "FW*4" << "FW" << 304.0;
    QTest::newRow("FW5: the 5 is the operator") << "FW5" << "FW" << 300.0;
    QTest::newRow("lower case is not recognised") << "fw" << "FW" << 0.0;
    QTest::newRow("FH is not an x expression") << "FH" << "FW" << 0.0;
    QTest::newRow("blanks in the number") << "FW-1 0" << "FW" << 290.0;
    QTest::newRow("blank as operator adds the signed rest") << "FW -10" << "FW" << 290.0;
    QTest::newRow("fraction") << "FW-0.5" << "FW" << 299.5;
    QTest::newRow("empty") << "" << "FW" << 0.0;
    QTest::newRow("negative number") << "-4" << "FH" << -4.0;
  }
  void coordinateExpressions() {
    QFETCH(QString, text);
    QFETCH(QString, letters);
    QFETCH(double, expected);
    const double extent = letters == "FW" ? 300 : 200;
    QCOMPARE(ShapedWindow::EvaluateCoordinate(text, letters, extent), expected);
  }

  // A 300 x 200 window and five edge-relative points give (0,0) (300,0) (300,190) (280,200)
  // (0,200); the region is that polygon and its outline is drawn in black.
  void shapesTheWindow() {
    Window w(QSize(300, 200));
    QCOMPARE(w.shape->objectName(), QString("shapedWindow"));
    const QPolygon expected({QPoint(0, 0), QPoint(300, 0), QPoint(300, 190), QPoint(280, 200), QPoint(0, 200)});
    QCOMPARE(ShapedWindow::ReadPolygon(Outline(PolygonFile(kFivePoints)), QSize(300, 200)), expected);
    w.shape->Apply(SkinWithOutline(PolygonFile(kFivePoints)));
    const QRegion mask = w.form->mask();
    QCOMPARE(mask, QRegion(expected, Qt::WindingFill));
    QVERIFY(mask.contains(QPoint(10, 10)));
    QVERIFY(mask.contains(QPoint(295, 185)));
    QVERIFY(mask.contains(QPoint(270, 198)));
    QVERIFY(!mask.contains(QPoint(299, 199)));  // in the cut corner

    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    const QImage screen = w.form->grab().toImage();
    QCOMPARE(screen.pixel(150, 0), qRgb(0, 0, 0));    // the top edge
    QCOMPARE(screen.pixel(0, 100), qRgb(0, 0, 0));    // the left edge
    QVERIFY(screen.pixel(150, 100) != qRgb(0, 0, 0));  // the inside is the window's own
  }

  // Every change of the window's size evaluates the file again.
  void reshapingFollowsTheSize() {
    Window w(QSize(300, 200));
    w.shape->Apply(SkinWithOutline(PolygonFile(kFivePoints)));
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->resize(400, 250);
    const QPolygon expected({QPoint(0, 0), QPoint(400, 0), QPoint(400, 240), QPoint(380, 250), QPoint(0, 250)});
    QCOMPARE(w.form->mask(), QRegion(expected, Qt::WindingFill));
    QCOMPARE(w.form->findChildren<QWidget*>().size(), 1);  // one outline, redrawn for the size
  }

  // The winding rule fills the centre of a self-crossing star.
  void windingRule() {
    Window w(QSize(200, 200));
    w.shape->Apply(SkinWithOutline(
        PolygonFile({{"100", "0"}, {"160", "190"}, {"0", "70"}, {"200", "70"}, {"40", "190"}})));
    QVERIFY(w.form->mask().contains(QPoint(100, 100)));
    QVERIFY(!QRegion(w.form->mask()).subtracted(QRegion(QPolygon({QPoint(100, 0), QPoint(160, 190), QPoint(0, 70),
                                                                  QPoint(200, 70), QPoint(40, 190)}),
                                                         Qt::OddEvenFill))
                 .isEmpty());
  }

  // A skin whose outline file gives fewer than one point, or that has none, leaves the window
  // rectangular and without an outline, also after an earlier shape.
  void nothingToShapeWith_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no outline file") << QByteArray();
    QTest::newRow("missing section") << QByteArray("[Other]\r\nPtsCount=3\r\n");
    QTest::newRow("count 0") << PolygonFile(kFivePoints, "0");
    QTest::newRow("negative count") << PolygonFile(kFivePoints, "-3");
    QTest::newRow("count not a number") << PolygonFile(kFivePoints, "many");
    QTest::newRow("count beyond 16 bits") << PolygonFile(kFivePoints, "40000");
  }
  void nothingToShapeWith() {
    QFETCH(QByteArray, file);
    Window w(QSize(300, 200));
    w.shape->Apply(SkinWithOutline(PolygonFile(kFivePoints)));
    QVERIFY(!w.form->mask().isEmpty());
    w.shape->Apply(SkinWithOutline(file));
    QVERIFY(w.form->mask().isEmpty());
    QVERIFY(w.form->findChildren<QWidget*>().isEmpty());  // the outline went with it
    w.form->resize(320, 220);
    QVERIFY(w.form->mask().isEmpty());
  }

  // Missing keys read as 0; a polygon enclosing nothing gives no region: the whole window shows.
  void degeneratePolygons() {
    QCOMPARE(ShapedWindow::ReadPolygon(Outline("[TRANAPARENY]\r\nPtsCount=3\r\nX(1)=FW\r\nY(3)=FH\r\n"),
                                       QSize(300, 200)),
             QPolygon({QPoint(300, 0), QPoint(0, 0), QPoint(0, 200)}));
    Window w(QSize(300, 200));
    w.shape->Apply(SkinWithOutline(PolygonFile({{"5", "5"}, {"5", "5"}})));
    QVERIFY(w.form->mask().isEmpty());
    // A coordinate beyond 32 bits reads as 0.
    QCOMPARE(ShapedWindow::ReadPolygon(Outline(PolygonFile({{"1e20", "FH"}})), QSize(300, 200)),
             QPolygon({QPoint(0, 200)}));
  }

  // An outline of thousands of points, or with points far outside the window, would take
  // minutes and gigabytes to turn into a region: more than kMaxOutlinePoints are not read, and
  // a coordinate is kept within one window size of the window.
  void outlinesAreCapped() {
    QList<QPair<QByteArray, QByteArray>> many;
    for (int i = 0; i <= ShapedWindow::kMaxOutlinePoints; ++i) many.append({QByteArray::number(i % 300), "5"});
    QVERIFY(ShapedWindow::ReadPolygon(Outline(PolygonFile(many)), QSize(300, 200)).isEmpty());
    many.removeLast();
    QCOMPARE(ShapedWindow::ReadPolygon(Outline(PolygonFile(many)), QSize(300, 200)).size(),
             ShapedWindow::kMaxOutlinePoints);
    QCOMPARE(ShapedWindow::ReadPolygon(Outline(PolygonFile({{"-30000", "FH+30000"}, {"FW+1", "-200"}, {"900", "-201"}})),
                                       QSize(300, 200)),
             QPolygon({QPoint(-300, 400), QPoint(301, -200), QPoint(600, -200)}));
  }
};

QTEST_MAIN(ShapedWindowTest)
#include "ShapedWindowTest.moc"
