// Applying a loaded interface skin to a window: each kit control found by its type takes what
// concerns it, the menus are drawn after the other controls, the window takes the skin's
// outline, and a control lacking its picture abandons the rest.
#include <QTest>

#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/ApplyInterfaceSkin.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"
#include "uikit/KitLabel.h"
#include "uikit/ShapedWindow.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

const QByteArray kSettings =
    "[SkinableForm]\r\nBackColor=65280\r\nCaptionTop=90\r\nCaptionColor=255\r\n"
    "[SkinableButton]\r\nForeColor=16711680\r\n"
    "[ListObject]\r\nForeColor=21\r\nMouseDownColor=22\r\nMouseMoveColor=23\r\n";

const QByteArray kOutline = "[TRANAPARENY]\r\nPtsCount=3\r\nX(1)=0\r\nY(1)=0\r\nX(2)=FW\r\nY(2)=0\r\nX(3)=0\r\nY(3)=FH\r\n";

// A window holding one of each kit control, in this creation order.
struct Window {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  SkinnedFrame* frame = new SkinnedFrame(window.get());
  ItemListMenu* menu = new ItemListMenu(window.get());
  SkinnedPanel* panel = new SkinnedPanel(window.get());
  SkinnedButton* button = new SkinnedButton(window.get());
  ShapedWindow* shape = new ShapedWindow(window.get());

  Window() {
    window->setObjectName("window");
    window->resize(300, 200);
    panel->setGeometry(10, 60, 100, 60);
    button->setGeometry(20, 150, 80, 25);
    menu->setGeometry(150, 60, 145, 120);
  }
  bool MenuDrawn() const { return Decode(menu->grab().toImage().pixel(5, 5)).tag == kListSheet; }
  bool PanelDrawn() const { return panel->findChild<QWidget*>("topBorder")->width() == 100; }
  bool ButtonDrawn() const { return button->findChild<QWidget*>("face")->width() == 80; }
};

InterfaceSkin Loaded(const SyntheticSkin& skin) {
  skin.WriteText("Settings.ini", kSettings);
  return InterfaceSkin::Load(skin.Path());
}

}  // namespace

class ApplyInterfaceSkinTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlTakesItsPart() {
    SyntheticSkin skin;
    skin.WriteText("Transparency.ini", kOutline);
    Window w;
    QVERIFY(ApplyInterfaceSkin(w.window.get(), Loaded(skin)));
    QCOMPARE(w.frame->Host(), w.window.get());
    QCOMPARE(w.window->palette().color(QPalette::Window), QColor(0, 255, 0));
    auto* caption = w.frame->findChild<KitLabel*>("captionText");
    QCOMPARE(caption->y(), 6);  // 90 twips
    QCOMPARE(caption->Color(), QColor(255, 0, 0));
    QVERIFY(w.PanelDrawn());
    QVERIFY(w.ButtonDrawn());
    QCOMPARE(w.button->findChild<KitLabel*>("captionText")->Color(), QColor(0, 0, 255));
    QCOMPARE(w.menu->TextColor(), QColor(21, 0, 0));
    QCOMPARE(w.menu->PressedTextColor(), QColor(22, 0, 0));
    QCOMPARE(w.menu->HoverTextColor(), QColor(23, 0, 0));
    QVERIFY(w.MenuDrawn());
    QCOMPARE(w.window->mask(), QRegion(QPolygon({QPoint(0, 0), QPoint(300, 0), QPoint(0, 200)}), Qt::WindingFill));
  }

  // A skin without an outline file takes any earlier outline away.
  void noOutlineFileLeavesTheRectangle() {
    SyntheticSkin skin;
    Window w;
    w.window->setMask(QRegion(0, 0, 50, 50));
    QVERIFY(ApplyInterfaceSkin(w.window.get(), Loaded(skin)));
    QVERIFY(w.window->mask().isEmpty());
  }

  // A control lacking its picture abandons the rest: controls after it in creation order stay
  // unskinned, the menu is not drawn (though it has its colours) and the window is not shaped.
  void aMissingPictureAbandonsTheRest_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("menuColours");
    QTest::newRow("frame picture") << "img_Borders.bmp" << false << false << false << false;
    QTest::newRow("panel sheet") << "img_Panel.bmp" << true << false << false << true;
    QTest::newRow("button sheet") << "img_Buttons.bmp" << true << true << false << true;
    QTest::newRow("menu image") << "img_ListObject.bmp" << true << true << true << true;
  }
  void aMissingPictureAbandonsTheRest() {
    QFETCH(QString, file);
    QFETCH(bool, frame);
    QFETCH(bool, panel);
    QFETCH(bool, button);
    QFETCH(bool, menuColours);
    SyntheticSkin skin;
    skin.WriteText("Transparency.ini", kOutline);
    skin.Remove(file);
    Window w;
    const InterfaceSkin loaded = Loaded(skin);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Interface skin not applied to window beyond"));
    QVERIFY(!ApplyInterfaceSkin(w.window.get(), loaded));
    QCOMPARE(w.frame->findChild<QWidget*>("bottomBorder")->width() == 300, frame);
    QCOMPARE(w.PanelDrawn(), panel);
    QCOMPARE(w.ButtonDrawn(), button);
    QCOMPARE(w.menu->TextColor() == QColor(21, 0, 0), menuColours);
    QVERIFY(!w.MenuDrawn());
    QVERIFY(w.window->mask().isEmpty());
  }
};

QTEST_MAIN(ApplyInterfaceSkinTest)
#include "ApplyInterfaceSkinTest.moc"
