// The skinned push button: tiles of each look, the look's changes with the mouse, the skin's
// text colour, and a skin without a tile sheet.
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/SkinnedButton.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;
using Look = SkinnedButton::Look;

namespace {

struct Button {
  std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
  SkinnedButton* button = nullptr;
  PictureStrip* Face() const { return button->findChild<PictureStrip*>("face"); }
  KitLabel* Caption() const { return button->findChild<KitLabel*>("captionText"); }
};

Button MakeButton(int width) {
  Button b;
  b.host->resize(300, 100);
  b.button = new SkinnedButton(b.host.get());
  b.button->setGeometry(10, 10, width, 25);
  return b;
}

InterfaceSkin Loaded(const SyntheticSkin& skin) { return InterfaceSkin::Load(skin.Path()); }

// Sheet columns of each look's left cap, middle tile and right cap.
struct LookColumns {
  int left, middle, right, captionTop;
};
LookColumns ColumnsOf(Look look) {
  switch (look) {
    case Look::Normal: return {0, 15, 55, 4};
    case Look::Hover: return {72, 83, 128, 5};
    case Look::Pressed: return {144, 159, 202, 5};
  }
  return {};
}

// The sheet column expected at face column x: left cap at 0, middle tiles at 15 * i for
// i = 1..round(W / 15), right cap at W - 16 drawn last.
int ExpectedColumn(Look look, int W, int x) {
  const LookColumns c = ColumnsOf(look);
  const int n = static_cast<int>(std::nearbyint(W / 15.0));
  if (x >= W - 16) return c.right + x - (W - 16);
  if (x < 15) return c.left + x;
  if (x < 15 * (n + 1)) return c.middle + x % 15;
  return -1;
}

void CheckFace(const Button& b, Look look) {
  QCOMPARE(b.button->CurrentLook(), look);
  const QImage face = b.Face()->Image();
  const int W = b.button->width();
  QCOMPARE(face.size(), QSize(W, 24));
  for (int x = 0; x < W; ++x)
    for (int y : {0, 11, 23}) {
      const int col = ExpectedColumn(look, W, x);
      if (col < 0)
        QCOMPARE(face.pixel(x, y), b.Face()->BackColor().rgb());
      else
        QCOMPARE(Decode(face.pixel(x, y)), (Source{col, y, kButtonSheet}));
    }
  QCOMPARE(b.Caption()->geometry(), QRect(0, ColumnsOf(look).captionTop, W, 13));
}

}  // namespace

class SkinnedButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void tilesOfEachLook_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("look");
    for (int w : {75, 89, 81, 7, 16, 22, 30}) {
      QTest::newRow(qPrintable(QString("%1 normal").arg(w))) << w << int(Look::Normal);
      QTest::newRow(qPrintable(QString("%1 hover").arg(w))) << w << int(Look::Hover);
      QTest::newRow(qPrintable(QString("%1 pressed").arg(w))) << w << int(Look::Pressed);
    }
  }
  void tilesOfEachLook() {
    QFETCH(int, width);
    QFETCH(int, look);
    SyntheticSkin skin;
    Button b = MakeButton(width);
    QVERIFY(b.button->Apply(Loaded(skin)));
    QWidget* label = b.Caption();
    if (Look(look) == Look::Hover) Move(b.Face(), QPoint(1, 1), Qt::NoButton);
    if (Look(look) == Look::Pressed) Press(label, QPoint(2, 2));
    CheckFace(b, Look(look));
    if (Look(look) == Look::Pressed) Release(label, QPoint(2, 2));
  }

  // The worked figures for 75 px: middle tiles at 15..75, the right cap over them at 59.
  void seventyFivePixelsWide() {
    SyntheticSkin skin;
    Button b = MakeButton(75);
    QVERIFY(b.button->Apply(Loaded(skin)));
    const QImage face = b.Face()->Image();
    QCOMPARE(Decode(face.pixel(14, 3)), (Source{14, 3, kButtonSheet}));
    QCOMPARE(Decode(face.pixel(58, 3)), (Source{15 + 13, 3, kButtonSheet}));  // the tile at 45
    QCOMPARE(Decode(face.pixel(59, 3)), (Source{55, 3, kButtonSheet}));
    QCOMPARE(Decode(face.pixel(74, 3)), (Source{70, 3, kButtonSheet}));
  }

  // Normal -> hover on a move over the face; moves over the caption do nothing; pressed on a
  // left press on the caption; hover again at the release, then Clicked(); refresh -> normal.
  void looksFollowTheMouse() {
    SyntheticSkin skin;
    Button b = MakeButton(89);
    QVERIFY(b.button->Apply(Loaded(skin)));
    QSignalSpy clicked(b.button, &SkinnedButton::Clicked);
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    Move(b.Caption(), QPoint(40, 5), Qt::NoButton);
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    Move(b.Face(), QPoint(40, 20), Qt::NoButton);
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    Press(b.Face(), QPoint(40, 20));  // a press on the face outside the caption does nothing
    Release(b.Face(), QPoint(40, 20));
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    QCOMPARE(clicked.count(), 0);
    Press(b.Caption(), QPoint(40, 5), Qt::RightButton);  // only the left button presses
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    Release(b.Caption(), QPoint(40, 5), Qt::RightButton);
    Press(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Pressed);
    QCOMPARE(clicked.count(), 0);
    Release(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    QCOMPARE(clicked.count(), 1);
    b.button->Refresh();
    CheckFace(b, Look::Normal);
  }

  // The release counts wherever the pointer is at that moment.
  void releaseOutsideStillClicks() {
    SyntheticSkin skin;
    Button b = MakeButton(89);
    QVERIFY(b.button->Apply(Loaded(skin)));
    QSignalSpy clicked(b.button, &SkinnedButton::Clicked);
    Press(b.Caption(), QPoint(40, 5));
    Release(b.Caption(), QPoint(400, 300));
    QCOMPARE(clicked.count(), 1);
  }

  // The caption is "Caption" in white until set and until a skin gives its text colour.
  void captionAndTextColour() {
    SyntheticSkin skin;
    skin.WriteText("Settings.ini", "[SkinableButton]\r\nForeColor=255\r\n");
    Button b = MakeButton(81);
    QCOMPARE(b.button->objectName(), QString("skinnedButton"));
    QCOMPARE(b.button->Caption(), QString("Caption"));
    QCOMPARE(b.Caption()->Color(), QColor(Qt::white));
    b.button->SetCaption(QString::fromUtf8("关闭"));
    QCOMPARE(b.Caption()->Text(), QString::fromUtf8("关闭"));
    QVERIFY(b.button->Apply(Loaded(skin)));
    QCOMPARE(b.Caption()->Color(), QColor(255, 0, 0));
    Press(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.Caption()->Color(), QColor(255, 0, 0));
  }

  // A change of size redraws the normal look for the new width.
  void resizeRedraws() {
    SyntheticSkin skin;
    Button b = MakeButton(60);
    b.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.host.get()));
    QVERIFY(b.button->Apply(Loaded(skin)));
    Move(b.Face(), QPoint(4, 20), Qt::NoButton);
    b.button->resize(100, 25);
    CheckFace(b, Look::Normal);
    const QImage screen = b.host->grab().toImage();
    QCOMPARE(Decode(screen.pixel(10 + 95, 10 + 20)), (Source{55 + 11, 20, kButtonSheet}));
  }

  // A missing or undecodable sheet makes Apply() fail before drawing; a face drawn without a
  // sheet shows no tiles.
  void missingSheet_data() {
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("not a picture") << false;
  }
  void missingSheet() {
    QFETCH(bool, missing);
    SyntheticSkin skin;
    if (missing)
      skin.Remove("img_Buttons.bmp");
    else
      skin.WriteBroken("img_Buttons.bmp");
    Button b = MakeButton(60);
    QVERIFY(!b.button->Apply(Loaded(skin)));
    b.button->Refresh();
    const QImage face = b.Face()->Image();
    QCOMPARE(face.size(), QSize(60, 24));
    for (int x = 0; x < 60; ++x) QCOMPARE(face.pixel(x, 10), b.Face()->BackColor().rgb());
  }
};

QTEST_MAIN(SkinnedButtonTest)
#include "SkinnedButtonTest.moc"
