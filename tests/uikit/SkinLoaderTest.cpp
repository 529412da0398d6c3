// The interface skin loader: reading "Settings.ini" and applying it to a window's controls by
// their type names, in the window's control order, and the start-up step.
#include <QTest>

#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitColor.h"
#include "uikit/KitLabel.h"
#include "uikit/ListObject.h"
#include "uikit/SkinFiles.h"
#include "uikit/ctrl_Panel.h"
#include "uikit/ctrl_SkinableButton.h"
#include "uikit/ctrl_SkinableForm.h"
#include "uikit/ctrl_TransparetForm.h"
#include "uikit/mdul_Main.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {
QStringList gLog;  // what the stand-in controls were given, in order
}

// Stand-ins for control types this window system may carry: each records what it is given.
#define RECORDED(Type, Name) \
  void Set##Name(const QVariant& v) { gLog << QStringLiteral(#Type "." #Name "=") + v.toString(); } \
  QVariant Name() const { return {}; }

class ctrl_Toolbar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant SkinPath READ SkinPath WRITE SetSkinPath)
  Q_PROPERTY(QVariant BackColor READ BackColor WRITE SetBackColor)
 public:
  using QWidget::QWidget;
  RECORDED(Toolbar, SkinPath)
  RECORDED(Toolbar, BackColor)
  Q_INVOKABLE void DrawToolbar() { gLog << QStringLiteral("Toolbar.DrawToolbar"); }
};

class ctrl_PullDownMenu : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(QVariant ForeColor READ ForeColor WRITE SetForeColor)
 public:
  using QWidget::QWidget;
  RECORDED(Menu, BackColor)
  RECORDED(Menu, ForeColor)
  Q_INVOKABLE void Refresh() { gLog << QStringLiteral("Menu.Refresh"); }
};

class ctrl_ChannelBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant SkinPath READ SkinPath WRITE SetSkinPath)
  Q_PROPERTY(QVariant MouseDownColor READ MouseDownColor WRITE SetMouseDownColor)
  Q_PROPERTY(QVariant MouseMoveColor READ MouseMoveColor WRITE SetMouseMoveColor)
  Q_PROPERTY(QVariant SubMouseDownColor READ SubMouseDownColor WRITE SetSubMouseDownColor)
  Q_PROPERTY(QVariant SubMouseMoveColor READ SubMouseMoveColor WRITE SetSubMouseMoveColor)
 public:
  using QWidget::QWidget;
  RECORDED(Channel, SkinPath)
  RECORDED(Channel, MouseDownColor)
  RECORDED(Channel, MouseMoveColor)
  RECORDED(Channel, SubMouseDownColor)
  RECORDED(Channel, SubMouseMoveColor)
};

class ctrl_ProgressBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant SkinPath READ SkinPath WRITE SetSkinPath)
 public:
  using QWidget::QWidget;
  RECORDED(Progress, SkinPath)
  Q_INVOKABLE bool LoadSkin() {
    gLog << QStringLiteral("Progress.LoadSkin");
    return true;
  }
};

// A type the applier does not know, though it has members of the same names.
class ctrl_Gauge : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant SkinPath READ SkinPath WRITE SetSkinPath)
 public:
  using QWidget::QWidget;
  RECORDED(Gauge, SkinPath)
};

// A toolbar missing a member the applier must set.
namespace broken {
class ctrl_Toolbar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant SkinPath READ SkinPath WRITE SetSkinPath)
 public:
  using QWidget::QWidget;
  RECORDED(BrokenToolbar, SkinPath)
};
}  // namespace broken

namespace {

const QByteArray kSettings =
    "[General]\r\nSkinName=Test skin\r\n"
    "[SkinableForm]\r\nBackColor=65280\r\nCaptionTop=90.5\r\nCaptionColor=255\r\n"
    "[SkinableButton]\r\nForeColor=16711680\r\n"
    "[PullDownMenu]\r\nForeColor=11\r\n"
    "[ListObject]\r\nForeColor=21\r\nMouseDownColor=22\r\nMouseMoveColor=23\r\n"
    "[ChannelBar]\r\nSubItemTop=31\r\nMouseDownColor=32\r\nMouseMoveColor=33\r\nSubMouseDownColor=34\r\n"
    "SubMouseMoveColor=35\r\n";

struct MainWindow {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  ctrl_SkinableForm* frame = new ctrl_SkinableForm(window.get());
  ctrl_Panel* panel = new ctrl_Panel(window.get());
  ctrl_SkinableButton* button = new ctrl_SkinableButton(window.get());
  tarvel::ctrl_ListObject* list = new tarvel::ctrl_ListObject(window.get());
  ctrl_TransparetForm* shape = new ctrl_TransparetForm(window.get());

  MainWindow() {
    window->resize(300, 200);
    frame->ReadProperties({});
    panel->setGeometry(10, 60, 100, 60);
    button->setGeometry(20, 150, 80, 25);
    list->setGeometry(150, 60, 145, 120);
  }
  // The list menu's top strip, once DrawMenu has drawn it from the synthetic image.
  bool MenuDrawn() const { return Decode(list->grab().toImage().pixel(5, 5)).tag == kListSheet; }
};

}  // namespace

class SkinLoaderTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SyntheticSkin> skin_;

 private slots:
  void init() {
    skin_ = std::make_unique<SyntheticSkin>(QStringLiteral("Titanium"));
    SetInterfaceSkinsRoot(skin_->Root());
    gLog.clear();
    SetShapeSkinPath(QString());
  }
  void cleanup() {
    SetInterfaceSkinsRoot(QString());
    skin_.reset();
  }

  void readsTheSettings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qlonglong>("expected");
    const QByteArray f = "[SkinableForm]\r\n";
    QTest::newRow("90.5 stores 90") << f + "CaptionTop=90.5" << "FormCaptionTop" << 90LL;
    QTest::newRow("91.5 stores 92") << f + "CaptionTop=91.5" << "FormCaptionTop" << 92LL;
    QTest::newRow("number then word") << f + "BackColor=255 white" << "FormBackColor" << 255LL;
    QTest::newRow("blanks ignored") << f + "BackColor=2 55" << "FormBackColor" << 255LL;
    QTest::newRow("negative colour fits 32 bits") << f + "CaptionColor=-1" << "FormCaptionColor" << -1LL;
    QTest::newRow("empty value") << f + "BackColor=" << "FormBackColor" << 0LL;
    QTest::newRow("missing key") << f + "CaptionColor=9" << "FormBackColor" << 0LL;
    QTest::newRow("missing section") << QByteArray("[Other]\r\nBackColor=9") << "FormBackColor" << 0LL;
    QTest::newRow("word") << f + "BackColor=white" << "FormBackColor" << 0LL;
    QTest::newRow("hexadecimal is not read") << f + "BackColor=&HFF" << "FormBackColor" << 0LL;
    QTest::newRow("names without regard to case") << QByteArray("[skinableFORM]\r\nbackcolor=77")
                                                  << "FormBackColor" << 77LL;
    QTest::newRow("CaptionTop beyond 16 bits reads as missing") << f + "CaptionTop=40000" << "FormCaptionTop" << 0LL;
    QTest::newRow("CaptionTop at its limit") << f + "CaptionTop=-32768" << "FormCaptionTop" << -32768LL;
    QTest::newRow("colour beyond 32 bits reads as missing") << f + "BackColor=4294967296" << "FormBackColor" << 0LL;
    QTest::newRow("exponent too large") << f + "BackColor=1e999" << "FormBackColor" << 0LL;
    QTest::newRow("SubItemTop") << QByteArray("[ChannelBar]\r\nSubItemTop=-7.5") << "ChannelSubItemTop" << -8LL;
  }
  void readsTheSettings() {
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(qlonglong, expected);
    skin_->WriteText("Settings.ini", file);
    ReadSkinSettings("Titanium");
    const SkinSettingsRecord& r = SkinSettings();
    const QMap<QString, qlonglong> fields{{"FormBackColor", r.FormBackColor},
                                          {"FormCaptionTop", r.FormCaptionTop},
                                          {"FormCaptionColor", r.FormCaptionColor},
                                          {"ChannelSubItemTop", r.ChannelSubItemTop}};
    QCOMPARE(fields.value(field), expected);
  }

  void everyFieldIsOverwrittenOnEveryRead() {
    skin_->WriteText("Settings.ini", kSettings);
    ReadSkinSettings("Titanium");
    const SkinSettingsRecord& r = SkinSettings();
    QCOMPARE(r.SkinName, QString("Test skin"));
    QCOMPARE(r.FormBackColor, 65280);
    QCOMPARE(r.FormCaptionTop, 90);
    QCOMPARE(r.FormCaptionColor, 255);
    QCOMPARE(r.ButtonForeColor, 16711680);
    QCOMPARE(r.MenuForeColor, 11);
    QCOMPARE(r.ListForeColor, 21);
    QCOMPARE(r.ListMouseDownColor, 22);
    QCOMPARE(r.ListMouseMoveColor, 23);
    QCOMPARE(r.ChannelSubItemTop, 31);
    QCOMPARE(r.ChannelMouseDownColor, 32);
    QCOMPARE(r.ChannelMouseMoveColor, 33);
    QCOMPARE(r.ChannelSubMouseDownColor, 34);
    QCOMPARE(r.ChannelSubMouseMoveColor, 35);
    skin_->Remove("Settings.ini");
    ReadSkinSettings("Titanium");
    QCOMPARE(SkinSettings().SkinName, QString());
    QCOMPARE(SkinSettings().FormBackColor, 0);
    QCOMPARE(SkinSettings().ChannelSubMouseMoveColor, 0);
  }

  // Each known type gets its members in order, then its call; other types are left alone.
  void appliesByTypeName() {
    skin_->WriteText("Settings.ini", kSettings);
    MainWindow m;
    new ctrl_Toolbar(m.window.get());
    new ctrl_PullDownMenu(m.window.get());
    new ctrl_ChannelBar(m.window.get());
    new ctrl_ProgressBar(m.window.get());
    new ctrl_Gauge(m.window.get());
    m.window->setMask(QRegion(0, 0, 50, 50));
    QVERIFY(SkinFormControls("Titanium", m.window.get()));
    const QString path = skin_->Path();
    QCOMPARE(m.list->SkinPath, path);
    QCOMPARE(m.list->ForeColor(), 21);
    QCOMPARE(m.list->MouseDownColor(), 22);
    QCOMPARE(m.list->MouseMoveColor(), 23);
    QVERIFY(!m.MenuDrawn());  // the list menu has no call of its own here
    QCOMPARE(gLog, QStringList({"Toolbar.SkinPath=" + path, "Toolbar.BackColor=65280",
                       "Toolbar.DrawToolbar", "Menu.BackColor=65280", "Menu.ForeColor=11", "Menu.Refresh",
                       "Channel.SkinPath=" + path, "Channel.MouseDownColor=32", "Channel.MouseMoveColor=33",
                       "Channel.SubMouseDownColor=34", "Channel.SubMouseMoveColor=35",
                       "Progress.SkinPath=" + path, "Progress.LoadSkin"}));
    // The frame: members, then LoadSkin with the window as host.
    QCOMPARE(m.frame->SkinPath(), path);
    QCOMPARE(m.frame->BackColor(), 65280);
    QCOMPARE(m.frame->CaptionTop(), 90);
    QCOMPARE(m.frame->CaptionColor(), 255);
    QCOMPARE(m.frame->HostWindow(), m.window.get());
    QCOMPARE(m.window->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(m.frame->findChild<KitLabel*>("lbl_Caption")->y(), 6);
    // The panel and the button drew from the folder.
    QCOMPARE(m.panel->SkinPath(), path);
    QCOMPARE(m.panel->findChild<QWidget*>("pic_UpBorder")->width(), 100);
    QCOMPARE(m.button->SkinPath(), path);
    QCOMPARE(m.button->ForeColor(), 16711680);
    m.button->Refresh();  // the text colour shows from the next redraw
    QCOMPARE(m.button->findChild<KitLabel*>("lbl_Caption")->Color(), QColor(0, 0, 255));
    // The window shape is not the applier's.
    QCOMPARE(m.window->mask(), QRegion(0, 0, 50, 50));
  }

  // Only "BackColor" = 16777215: a white frame background, black caption text at offset 0,
  // black button text and black list colours.
  void onlyTheBackColor() {
    skin_->WriteText("Settings.ini", "[SkinableForm]\r\nBackColor=16777215\r\n");
    MainWindow m;
    QVERIFY(SkinFormControls("Titanium", m.window.get()));
    QCOMPARE(m.window->palette().color(QPalette::Window), QColor(255, 255, 255));
    auto* caption = m.frame->findChild<KitLabel*>("lbl_Caption");
    QCOMPARE(caption->y(), 0);
    QCOMPARE(caption->Color(), QColor(0, 0, 0));
    QCOMPARE(m.button->ForeColor(), 0);
    m.button->Refresh();
    QCOMPARE(m.button->findChild<KitLabel*>("lbl_Caption")->Color(), QColor(0, 0, 0));
    QCOMPARE(m.list->ForeColor(), 0);
    QCOMPARE(m.list->MouseDownColor(), 0);
    QCOMPARE(m.list->MouseMoveColor(), 0);
  }

  void startUpStep() {
    skin_->WriteText("Settings.ini", kSettings);
    MainWindow m;
    m.window->setMask(QRegion(0, 0, 50, 50));
    SetShapeSkinPath(QStringLiteral("/somewhere"));
    ApplyInterfaceSkin(m.window.get());
    QVERIFY(m.MenuDrawn());
    QVERIFY(m.window->mask().isEmpty());  // any outline removed
    QVERIFY(ShapeSkinPath().isEmpty());   // so resizing never reshapes
  }

  // A control whose images are missing abandons the rest of the start-up step: controls not yet
  // reached stay unskinned, the menu is not drawn and the outline is not reset.
  void aMissingImageAbandonsTheRest() {
    skin_->WriteText("Settings.ini", kSettings);
    skin_->Remove("img_Panel.bmp");
    MainWindow m;
    m.window->setMask(QRegion(0, 0, 50, 50));
    SetShapeSkinPath(QStringLiteral("/somewhere"));
    ApplyInterfaceSkin(m.window.get());
    QCOMPARE(m.frame->HostWindow(), m.window.get());  // reached before the panel
    QCOMPARE(m.panel->SkinPath(), skin_->Path());
    QCOMPARE(m.button->SkinPath(), QString());        // never reached
    QCOMPARE(m.list->SkinPath, QString());
    QVERIFY(!m.MenuDrawn());
    QCOMPARE(m.window->mask(), QRegion(0, 0, 50, 50));
    QCOMPARE(ShapeSkinPath(), QString("/somewhere"));
  }

  // The same when the list menu's own image is missing: every control is skinned, but the
  // menu is not drawn and the outline is not reset.
  void aMissingMenuImageAbandonsTheRest() {
    skin_->WriteText("Settings.ini", kSettings);
    skin_->Remove("img_ListObject.bmp");
    MainWindow m;
    m.window->setMask(QRegion(0, 0, 50, 50));
    SetShapeSkinPath(QStringLiteral("/somewhere"));
    ApplyInterfaceSkin(m.window.get());
    QCOMPARE(m.list->SkinPath, skin_->Path());
    QVERIFY(!m.MenuDrawn());
    QCOMPARE(m.window->mask(), QRegion(0, 0, 50, 50));
    QCOMPARE(ShapeSkinPath(), QString("/somewhere"));
  }

  void aControlLackingAMemberFails() {
    MainWindow m;
    new broken::ctrl_Toolbar(m.window.get());
    auto* later = new ctrl_ProgressBar(m.window.get());
    QVERIFY(!SkinFormControls("Titanium", m.window.get()));
    QCOMPARE(gLog, QStringList({"BrokenToolbar.SkinPath=" + skin_->Path()}));
    Q_UNUSED(later);
  }

  void typeNamesWithoutNamespace() {
    QWidget w;
    ctrl_Panel panel(&w);
    broken::ctrl_Toolbar toolbar(&w);
    QCOMPARE(ControlTypeName(&panel), QString("ctrl_Panel"));
    QCOMPARE(ControlTypeName(&toolbar), QString("ctrl_Toolbar"));
    QCOMPARE(ControlTypeName(&w), QString("QWidget"));
  }

  // Skins are looked up beside the program first, then in the copy built into the program.
  void skinFolderLookup() {
    QCOMPARE(InterfaceSkinFolder("Titanium"), skin_->Path());
    QTemporaryDir empty;
    SetInterfaceSkinsRoot(empty.path());
    QCOMPARE(InterfaceSkinFolder("Titanium"), QString(":/Skins/Titanium"));
    QCOMPARE(InterfaceSkinFolder("Nope"), empty.path() + "/Nope");
  }
};

QTEST_MAIN(SkinLoaderTest)
#include "SkinLoaderTest.moc"
