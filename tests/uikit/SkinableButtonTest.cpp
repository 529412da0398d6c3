// The skinnable push button: tiles of each look, the look's changes with the mouse, Enabled,
// and a missing tile sheet.
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/ctrl_SkinableButton.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;
using Look = ctrl_SkinableButton::Look;

namespace {

struct Button {
  std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
  ctrl_SkinableButton* button = nullptr;
  PictureStrip* Face() const { return button->findChild<PictureStrip*>("pic_Button"); }
  KitLabel* Caption() const { return button->findChild<KitLabel*>("lbl_Caption"); }
};

Button MakeButton(int width, const QString& skinPath, const QVariantMap& description = {}) {
  Button b;
  b.host->resize(300, 100);
  b.button = new ctrl_SkinableButton(b.host.get());
  b.button->setGeometry(10, 10, width, 25);
  b.button->ReadProperties(description);
  b.button->SetSkinPath(skinPath);
  return b;
}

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

class SkinableButtonTest : public QObject {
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
    Button b = MakeButton(width, skin.Path());
    QVERIFY(b.button->LoadSkin());
    QWidget* label = b.Caption();
    if (Look(look) == Look::Hover) Move(b.Face(), QPoint(1, 1), Qt::NoButton);
    if (Look(look) == Look::Pressed) Press(label, QPoint(2, 2));
    CheckFace(b, Look(look));
    if (Look(look) == Look::Pressed) Release(label, QPoint(2, 2));
  }

  // The worked figures for 75 px: middle tiles at 15..75, the right cap over them at 59.
  void seventyFivePixelsWide() {
    SyntheticSkin skin;
    Button b = MakeButton(75, skin.Path());
    QVERIFY(b.button->LoadSkin());
    const QImage face = b.Face()->Image();
    QCOMPARE(Decode(face.pixel(14, 3)), (Source{14, 3, kButtonSheet}));
    QCOMPARE(Decode(face.pixel(58, 3)), (Source{15 + 13, 3, kButtonSheet}));  // the tile at 45
    QCOMPARE(Decode(face.pixel(59, 3)), (Source{55, 3, kButtonSheet}));
    QCOMPARE(Decode(face.pixel(74, 3)), (Source{70, 3, kButtonSheet}));
  }

  // Normal -> hover on a move over the face; moves over the caption do nothing; pressed on a
  // left press on the caption; hover again at the release, then Click; Refresh -> normal.
  void looksFollowTheMouse() {
    SyntheticSkin skin;
    Button b = MakeButton(89, skin.Path());
    QVERIFY(b.button->LoadSkin());
    QSignalSpy moved(b.button, &ctrl_SkinableButton::MouseMove);
    QSignalSpy down(b.button, &ctrl_SkinableButton::MouseDown);
    QSignalSpy clicked(b.button, &ctrl_SkinableButton::Click);
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    Move(b.Caption(), QPoint(40, 5), Qt::NoButton);
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    QCOMPARE(moved.count(), 0);
    Move(b.Face(), QPoint(40, 20), Qt::NoButton);
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(3).toDouble(), 300.0);  // y in twips
    Move(b.Face(), QPoint(41, 20), Qt::NoButton);
    QCOMPARE(moved.count(), 2);  // every move raises it again
    Press(b.Face(), QPoint(40, 20));  // a press on the face outside the caption does nothing
    Release(b.Face(), QPoint(40, 20));
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    QCOMPARE(down.count(), 0);
    QCOMPARE(clicked.count(), 0);
    Press(b.Caption(), QPoint(40, 5), Qt::RightButton);  // only the left button presses
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    Release(b.Caption(), QPoint(40, 5), Qt::RightButton);
    Press(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Pressed);
    QCOMPARE(down.count(), 1);
    QCOMPARE(clicked.count(), 0);
    Release(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Hover);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(moved.count(), 3);  // the release's hover step raised MouseMove
    b.button->Refresh();
    CheckFace(b, Look::Normal);
  }

  // The release counts wherever the pointer is at that moment.
  void releaseOutsideStillClicks() {
    SyntheticSkin skin;
    Button b = MakeButton(89, skin.Path());
    QVERIFY(b.button->LoadSkin());
    QSignalSpy clicked(b.button, &ctrl_SkinableButton::Click);
    Press(b.Caption(), QPoint(40, 5));
    Release(b.Caption(), QPoint(400, 300));
    QCOMPARE(clicked.count(), 1);
  }

  // Enabled set false later stops only the hover look and MouseMove.
  void disabledLater() {
    SyntheticSkin skin;
    Button b = MakeButton(89, skin.Path());
    QVERIFY(b.button->LoadSkin());
    b.button->SetEnabled(false);
    QSignalSpy moved(b.button, &ctrl_SkinableButton::MouseMove);
    QSignalSpy down(b.button, &ctrl_SkinableButton::MouseDown);
    QSignalSpy clicked(b.button, &ctrl_SkinableButton::Click);
    Move(b.Face(), QPoint(40, 20), Qt::NoButton);
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    QCOMPARE(moved.count(), 0);
    Press(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Pressed);
    Release(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Pressed);  // no hover step while disabled
    QCOMPARE(down.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(moved.count(), 0);
  }

  // Enabled false in the description disables the caption for the button's life.
  void disabledAtCreation() {
    SyntheticSkin skin;
    Button b = MakeButton(89, skin.Path(), {{"Enabled", false}});
    QVERIFY(b.button->LoadSkin());
    QVERIFY(!b.Caption()->isEnabled());
    QSignalSpy down(b.button, &ctrl_SkinableButton::MouseDown);
    QSignalSpy clicked(b.button, &ctrl_SkinableButton::Click);
    Press(b.Caption(), QPoint(40, 5));
    Release(b.Caption(), QPoint(40, 5));
    QCOMPARE(b.button->CurrentLook(), Look::Normal);
    QCOMPARE(down.count(), 0);
    QCOMPARE(clicked.count(), 0);
    b.button->SetEnabled(true);
    Press(b.Caption(), QPoint(40, 5));
    QCOMPARE(down.count(), 0);
  }

  void propertiesAndCreation() {
    SyntheticSkin skin;
    Button b = MakeButton(81, skin.Path(), {{"Caption", QString::fromUtf8("关闭")}, {"ForeColor", 0x0000FF}});
    QCOMPARE(b.Caption()->Text(), QString::fromUtf8("关闭"));
    QCOMPARE(b.Caption()->Color(), QColor(255, 0, 0));
    QVariantMap saved;
    b.button->WriteProperties(saved);
    QCOMPARE(saved, (QVariantMap{{"Caption", QString::fromUtf8("关闭")}, {"ForeColor", 0x0000FF}}));
    QWidget host;
    ctrl_SkinableButton plain(&host);
    plain.ReadProperties({});
    QVariantMap none;
    plain.WriteProperties(none);
    QVERIFY(none.isEmpty());
    QCOMPARE(plain.ForeColor(), 16777215);
    // Colour changes reach the caption at the next redraw.
    b.button->SetForeColor(0x00FF00);
    QCOMPARE(b.Caption()->Color(), QColor(255, 0, 0));
    b.button->Refresh();
    QCOMPARE(b.Caption()->Color(), QColor(0, 255, 0));
  }

  // A change of size redraws the normal look for the new width.
  void resizeRedraws() {
    SyntheticSkin skin;
    Button b = MakeButton(60, skin.Path());
    b.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.host.get()));
    QVERIFY(b.button->LoadSkin());
    Move(b.Face(), QPoint(4, 20), Qt::NoButton);
    b.button->resize(100, 25);
    CheckFace(b, Look::Normal);
    const QImage screen = b.host->grab().toImage();
    QCOMPARE(Decode(screen.pixel(10 + 95, 10 + 20)), (Source{55 + 11, 20, kButtonSheet}));
  }

  // A missing or undecodable sheet makes LoadSkin fail before drawing; a face drawn without a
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
    Button b = MakeButton(60, skin.Path());
    QVERIFY(!b.button->LoadSkin());
    b.button->Refresh();
    const QImage face = b.Face()->Image();
    QCOMPARE(face.size(), QSize(60, 24));
    for (int x = 0; x < 60; ++x) QCOMPARE(face.pixel(x, 10), b.Face()->BackColor().rgb());
  }
};

QTEST_MAIN(SkinableButtonTest)
#include "SkinableButtonTest.moc"
