// The item list menu: strips cut from the skin image, item rows, hover, press and click.
//
// The synthetic skin image codes every pixel by where it comes from: red is the source
// column, green 50 * band + the row within the band, blue 99. A drawn pixel therefore tells
// which column of which band was copied to it.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"

namespace tarvel::uikit {

namespace {

constexpr int kBands = 5;

QRgb Coded(int column, int band, int row) { return qRgb(column, 50 * band + row, 99); }

InterfaceSkin CodedSkin() {
  InterfaceSkin skin;
  skin.menuSheet = QImage(67, 24 * kBands, QImage::Format_RGB32);
  for (int y = 0; y < skin.menuSheet.height(); ++y)
    for (int x = 0; x < skin.menuSheet.width(); ++x) skin.menuSheet.setPixel(x, y, Coded(x, y / 24, y % 24));
  return skin;
}

// The source column expected at destination column x of a strip of width w: the left piece,
// round-half-even(w / 20) tiles of 20 from tileX, then the right piece at w - 23.
int ExpectedColumn(int x, int w, int tileX) {
  if (x >= w - 23) return 44 + (x - (w - 23));
  if (x < 20) return x;
  const int tiles = (w % 40 == 10) ? w / 20 : (w + 10) / 20;  // halves go to the even count
  if (x < 20 * (tiles + 1)) return tileX + (x % 20);
  return -1;  // nothing drawn there
}

QImage Render(ItemListMenu& list) { return list.grab().toImage(); }

void Hover(ItemListMenu& list, int item, int dy = 8) {
  const QPoint pos(list.width() / 2, 24 + 24 * item + dy);
  QMouseEvent move(QEvent::MouseMove, pos, list.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&list, &move);
}

QPoint BarLabelPoint(const ItemListMenu& list, int item) { return QPoint(list.width() / 2, 24 + 24 * item + 8); }

}  // namespace

class ItemListMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void stripsAreCutFromTheirBands_data();
  void stripsAreCutFromTheirBands();
  void refreshTakesTilesFromColumn20();
  void missingImageFailsBeforeDrawing();
  void itemsAreAddedUpTo91();
  void hoverPressAndClick();
  void movementInsideTheBarReportsNothing();
  void noItemsNoHover();
  void textColourReachesExistingItemsOnly();
  void barClearsWhenThePointerLeavesOrADialogTookIt();
  void keysMoveTheBarAndChooseItems();
  void disabledItemsAreSkippedAndNeverReported();
  void aClickWithoutAMoveBeforeItChooses();
};

void ItemListMenuTest::stripsAreCutFromTheirBands_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("145: 7.25 -> 7 tiles") << 145;
  QTest::newRow("150: 7.5 -> 8 tiles") << 150;
  QTest::newRow("170: 8.5 -> 8 tiles") << 170;
  QTest::newRow("67") << 67;
}

void ItemListMenuTest::stripsAreCutFromTheirBands() {
  QFETCH(int, width);
  ItemListMenu list;
  list.resize(width, 265);
  QVERIFY(list.Apply(CodedSkin()));
  const QImage shown = Render(list);
  // Top strip from band 0, bottom strip from band 4, item rows from band 1: rows 24 + 24 k,
  // cut at the top of the bottom strip (265 - 24 = 241; the row at 240 keeps one line).
  struct Row {
    int y;
    int band;
    int bandRow;
  };
  const Row rows[] = {{0, 0, 0}, {23, 0, 23}, {24, 1, 0}, {24 + 24 * 3 + 7, 1, 7}, {240, 1, 0},
                      {241, 4, 0}, {264, 4, 23}};
  for (const Row& r : rows) {
    for (int x = 0; x < width; ++x) {
      const int column = ExpectedColumn(x, width, 23);
      if (column < 0) continue;
      QCOMPARE(shown.pixel(x, r.y), Coded(column, r.band, r.bandRow));
    }
  }
}

void ItemListMenuTest::refreshTakesTilesFromColumn20() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  list.resize(150, 265);  // a resize runs Refresh()
  const QImage shown = Render(list);
  for (int x = 0; x < 150; ++x) {
    const int column = ExpectedColumn(x, 150, 20);
    if (column >= 0) QCOMPARE(shown.pixel(x, 5), Coded(column, 0, 5));
  }
}

void ItemListMenuTest::missingImageFailsBeforeDrawing() {
  ItemListMenu list;
  list.resize(145, 265);
  const QImage before = Render(list);
  QVERIFY(!list.Apply(InterfaceSkin()));
  QCOMPARE(Render(list), before);
}

void ItemListMenuTest::itemsAreAddedUpTo91() {
  ItemListMenu list;
  for (int i = 0; i < ItemListMenu::kMaxItems; ++i) list.AddItem(QString::number(i));
  QCOMPARE(list.ItemCount(), 91);
  QCOMPARE(list.ItemText(90), QStringLiteral("90"));
  QVERIFY_THROWS_EXCEPTION(std::overflow_error, list.AddItem(QStringLiteral("91")));
  QCOMPARE(list.ItemCount(), 91);
}

void ItemListMenuTest::hoverPressAndClick() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  for (const char* item : {"zero", "one", "two", "three"}) list.AddItem(QString::fromLatin1(item));
  list.SetHoverTextColor(Qt::red);
  list.SetPressedTextColor(Qt::green);
  QSignalSpy moves(&list, &ItemListMenu::ItemHovered);
  QSignalSpy clicks(&list, &ItemListMenu::ItemClicked);

  Hover(list, 2);
  QCOMPARE(moves.count(), 1);
  QCOMPARE(moves[0][0].toInt(), 2);
  QCOMPARE(list.HoverIndex(), 2);
  QVERIFY(list.BarVisible() && !list.BarPressed());
  // The bar covers row 2 of the item area exactly, drawn from band 2.
  QImage shown = Render(list);
  QCOMPARE(shown.pixel(3, 24 + 48), Coded(3, 2, 0));
  QCOMPARE(shown.pixel(3, 24 + 48 + 23), Coded(3, 2, 23));
  QCOMPARE(shown.pixel(3, 24 + 47), Coded(3, 1, 23));

  QTest::mousePress(&list, Qt::LeftButton, Qt::NoModifier, BarLabelPoint(list, 2));
  QVERIFY(list.BarPressed());
  QCOMPARE(Render(list).pixel(3, 24 + 48), Coded(3, 3, 0));
  QCOMPARE(clicks.count(), 0);
  // The pointer still over the menu at the release: the bar returns to its hover look.
  QCursor::setPos(list.mapToGlobal(BarLabelPoint(list, 2)));
  QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, BarLabelPoint(list, 2));
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(clicks[0][0].toInt(), 2);
  QVERIFY(list.BarVisible() && !list.BarPressed());
  QCOMPARE(Render(list).pixel(3, 24 + 48), Coded(3, 2, 0));
  Hover(list, 0);
  QCOMPARE(list.HoverIndex(), 0);
  QVERIFY(!list.BarPressed());
  QCOMPARE(Render(list).pixel(3, 24 + 48), Coded(3, 1, 0));
  // A press outside the bar's text, on a row's margin, clicks nothing.
  QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(70, 24 + 24 * 3 + 1));
  QCOMPARE(clicks.count(), 1);
}

void ItemListMenuTest::movementInsideTheBarReportsNothing() {
  ItemListMenu list;
  list.resize(145, 265);
  list.AddItem(QStringLiteral("a"));
  list.AddItem(QStringLiteral("b"));
  QSignalSpy moves(&list, &ItemListMenu::ItemHovered);
  Hover(list, 1);
  Hover(list, 1, 10);
  Hover(list, 1, 1);  // still inside the bar, above the label
  QCOMPARE(moves.count(), 1);
  // Between labels (row margins) nothing is hovered.
  Hover(list, 0, 20);
  QCOMPARE(moves.count(), 1);
  Hover(list, 0, 6);
  QCOMPARE(moves.count(), 2);
  QCOMPARE(list.HoverIndex(), 0);
}

void ItemListMenuTest::noItemsNoHover() {
  ItemListMenu list;
  list.resize(145, 265);
  QSignalSpy clicks(&list, &ItemListMenu::ItemClicked);
  Hover(list, 0);
  QVERIFY(!list.BarVisible());
  QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, BarLabelPoint(list, 0));
  QCOMPARE(clicks.count(), 0);
}

void ItemListMenuTest::textColourReachesExistingItemsOnly() {
  // Items are drawn in their label's colour; read it back from the rendering of a white skin.
  InterfaceSkin white;
  white.menuSheet = QImage(67, 120, QImage::Format_RGB32);
  white.menuSheet.fill(Qt::white);
  auto textColours = [](ItemListMenu& list, int item) {
    const QImage shown = list.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 24 + 24 * item + 5; y < 24 + 24 * item + 18; ++y)
      for (int x = 0; x < list.width(); ++x) colours.insert(shown.pixel(x, y));
    return colours;
  };
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(white));
  list.SetTextColor(Qt::red);  // with no items: no item changes
  list.AddItem(QStringLiteral("MMMM"));
  QVERIFY(!textColours(list, 0).contains(qRgb(255, 0, 0)));
  QVERIFY(textColours(list, 0).contains(qRgb(0, 0, 0)));
  list.SetTextColor(Qt::blue);  // given to the existing item and to later ones
  list.AddItem(QStringLiteral("MMMM"));
  QVERIFY(textColours(list, 0).contains(qRgb(0, 0, 255)));
  QVERIFY(textColours(list, 1).contains(qRgb(0, 0, 255)));
}

void ItemListMenuTest::barClearsWhenThePointerLeavesOrADialogTookIt() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  for (const char* item : {"zero", "one"}) list.AddItem(QString::fromLatin1(item));
  Hover(list, 1);
  QVERIFY(list.BarVisible());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&list, &leave);
  QVERIFY(!list.BarVisible());
  QCOMPARE(Render(list).pixel(3, 24 + 24), Coded(3, 1, 0));  // the item row again
  // A click whose handler moved the pointer away (a dialog opened and closed elsewhere).
  Hover(list, 0);
  connect(&list, &ItemListMenu::ItemClicked, &list, [&] { QCursor::setPos(list.mapToGlobal(QPoint(500, 500))); });
  QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, BarLabelPoint(list, 0));
  QVERIFY(!list.BarVisible() && !list.BarPressed());
}

// A dialog closed with Esc or Enter over the menu: the menu saw the pointer leave when the
// dialog came up, and sees no movement before the next click, which still chooses its item.
void ItemListMenuTest::aClickWithoutAMoveBeforeItChooses() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  for (const char* item : {"zero", "one", "two"}) list.AddItem(QString::fromLatin1(item));
  QSignalSpy clicks(&list, &ItemListMenu::ItemClicked);
  for (const int item : {1, 2, 0}) {
    Hover(list, item == 0 ? 2 : 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&list, &leave);
    QVERIFY(!list.BarVisible());
    QCursor::setPos(list.mapToGlobal(BarLabelPoint(list, item)));
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, BarLabelPoint(list, item));
    QCOMPARE(clicks.count() > 0 ? clicks.last()[0].toInt() : -1, item);
  }
  QCOMPARE(clicks.count(), 3);
}

void ItemListMenuTest::keysMoveTheBarAndChooseItems() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  for (const char* item : {"zero", "one", "two"}) list.AddItem(QString::fromLatin1(item));
  QSignalSpy clicks(&list, &ItemListMenu::ItemClicked);
  QCOMPARE(list.focusPolicy(), Qt::StrongFocus);
  struct Step {
    Qt::Key key;
    int bar;
  };
  // The first key shows the bar where it is; Up and Down stop at the ends.
  const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2},
                        {Qt::Key_Up, 1},   {Qt::Key_Home, 0}, {Qt::Key_End, 2},  {Qt::Key_Up, 1}};
  for (const Step& step : steps) {
    QTest::keyClick(&list, step.key);
    QCOMPARE(list.HoverIndex(), step.bar);
    QVERIFY(list.BarVisible());
  }
  QTest::keyClick(&list, Qt::Key_Return);
  QTest::keyClick(&list, Qt::Key_Home);
  QTest::keyClick(&list, Qt::Key_Space);
  QCOMPARE(clicks.count(), 2);
  QCOMPARE(clicks[0][0].toInt(), 1);
  QCOMPARE(clicks[1][0].toInt(), 0);
}

void ItemListMenuTest::disabledItemsAreSkippedAndNeverReported() {
  ItemListMenu list;
  list.resize(145, 265);
  QVERIFY(list.Apply(CodedSkin()));
  for (const char* item : {"zero", "one", "two", "three"}) list.AddItem(QString::fromLatin1(item));
  list.SetItemEnabled(1, false);
  list.SetItemEnabled(3, false);
  QSignalSpy clicks(&list, &ItemListMenu::ItemClicked);
  QSignalSpy hovers(&list, &ItemListMenu::ItemHovered);
  // The keys pass over disabled items and stay on the last enabled one at either end.
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Down, 0}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 0}, {Qt::Key_End, 2}, {Qt::Key_Home, 0}};
  for (const auto& [key, bar] : steps) {
    QTest::keyClick(&list, key);
    QCOMPARE(list.HoverIndex(), bar);
  }
  // The pointer over a disabled item reports it (for a tooltip) but shows no bar, and a click
  // there chooses nothing.
  const QPoint one = BarLabelPoint(list, 1);
  Hover(list, 1);
  QCOMPARE(hovers.last()[0].toInt(), 1);
  QVERIFY(!list.BarVisible());
  QTest::mouseClick(&list, Qt::LeftButton, {}, one);
  QVERIFY(clicks.isEmpty());
  // Enabled again, it is an item like any other; a disabled item is drawn fainter.
  const QImage faded = list.grab().toImage();
  list.SetItemEnabled(1, true);
  QVERIFY(list.grab().toImage() != faded);
  QTest::mouseClick(&list, Qt::LeftButton, {}, one);
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(clicks[0][0].toInt(), 1);
}

}  // namespace tarvel::uikit

QTEST_MAIN(tarvel::uikit::ItemListMenuTest)
#include "ItemListMenuTest.moc"
