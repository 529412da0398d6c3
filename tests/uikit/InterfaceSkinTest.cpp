// Loading an interface skin: "Settings.ini" read into typed values, the pictures decoded, a
// missing or broken file tolerated with a warning, the outline file optional, and the installed
// skin found beside the program or built in.
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/InterfaceSkin.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

class InterfaceSkinTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetInterfaceSkinsRoot(QString()); }

  // Numbers as the settings file writes them: blanks ignored, the leading number taken to the
  // nearest integer (halves to even), anything that does not fit its field read as 0.
  void settingValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("windowColor");
    QTest::addColumn<int>("captionTop");  // pixels
    const QByteArray f = "[SkinableForm]\r\n";
    const QColor black(Qt::black);
    QTest::newRow("colour") << f + "BackColor=65280" << QColor(0, 255, 0) << 0;
    QTest::newRow("number then word") << f + "BackColor=255 white" << QColor(255, 0, 0) << 0;
    QTest::newRow("blanks ignored") << f + "BackColor=2 55" << QColor(255, 0, 0) << 0;
    QTest::newRow("negative colour: the byte above blue is ignored") << f + "BackColor=-1" << QColor(255, 255, 255) << 0;
    QTest::newRow("empty value") << f + "BackColor=" << black << 0;
    QTest::newRow("missing section") << QByteArray("[Other]\r\nBackColor=9") << black << 0;
    QTest::newRow("word") << f + "BackColor=white" << black << 0;
    QTest::newRow("hexadecimal is not read") << f + "BackColor=&HFF" << black << 0;
    QTest::newRow("names without regard to case") << QByteArray("[skinableFORM]\r\nbackcolor=255") << QColor(255, 0, 0) << 0;
    QTest::newRow("colour beyond 32 bits") << f + "BackColor=4294967296" << black << 0;
    QTest::newRow("exponent too large") << f + "BackColor=1e999" << black << 0;
    QTest::newRow("caption top 90.5 twips: 90, 6 px") << f + "CaptionTop=90.5" << black << 6;
    QTest::newRow("caption top 187.5 twips: 188, 13 px") << f + "CaptionTop=187.5" << black << 13;
    QTest::newRow("caption top beyond 16 bits") << f + "CaptionTop=40000" << black << 0;
    QTest::newRow("caption top at its limit") << f + "CaptionTop=-32768" << black << -2185;
  }
  void settingValues() {
    QFETCH(QByteArray, file);
    QFETCH(QColor, windowColor);
    QFETCH(int, captionTop);
    SyntheticSkin skin;
    skin.WriteText("Settings.ini", file);
    const InterfaceSkin loaded = InterfaceSkin::Load(skin.Path());
    QCOMPARE(loaded.windowColor, windowColor);
    QCOMPARE(loaded.captionTop, captionTop);
  }

  void everyKeyReachesItsField() {
    SyntheticSkin skin;
    skin.WriteText("Settings.ini",
                   "[General]\r\nSkinName=Test skin\r\n"
                   "[SkinableForm]\r\nBackColor=65280\r\nCaptionTop=120\r\nCaptionColor=255\r\n"
                   "[SkinableButton]\r\nForeColor=16711680\r\n"
                   "[ListObject]\r\nForeColor=1\r\nMouseDownColor=2\r\nMouseMoveColor=3\r\n");
    const InterfaceSkin s = InterfaceSkin::Load(skin.Path());
    QCOMPARE(s.folder, skin.Path());
    QCOMPARE(s.name, QString("Test skin"));
    QCOMPARE(s.windowColor, QColor(0, 255, 0));
    QCOMPARE(s.captionTop, 8);
    QCOMPARE(s.captionColor, QColor(255, 0, 0));
    QCOMPARE(s.buttonTextColor, QColor(0, 0, 255));
    QCOMPARE(s.menuTextColor, QColor(1, 0, 0));
    QCOMPARE(s.menuPressedTextColor, QColor(2, 0, 0));
    QCOMPARE(s.menuHoverTextColor, QColor(3, 0, 0));
    QVERIFY(s.frame.Complete());
    QCOMPARE(s.frame.closeButton.size(), QSize(kCloseW, kButtonH));
    QCOMPARE(Decode(s.frame.borders.pixel(7, 3)), (Source{7, 3, kBorders}));
    QCOMPARE(Decode(s.panelSheet.pixel(70, 70)), (Source{70, 70, kPanelSheet}));
    QCOMPARE(Decode(s.menuSheet.pixel(1, 100)), (Source{1, 100, kListSheet}));
    QVERIFY(!s.shape.has_value());
  }

  // A missing settings file leaves every colour black and the caption at the top; a missing or
  // broken picture stays null; each is logged with the file's name.
  void missingAndBrokenFiles() {
    SyntheticSkin skin;
    skin.Remove("img_Panel.bmp");
    skin.WriteBroken("img_Button_Close.gif");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read Settings.ini"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot decode img_Button_Close.gif"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read img_Panel.bmp"));
    const InterfaceSkin s = InterfaceSkin::Load(skin.Path());
    QCOMPARE(s.windowColor, QColor(Qt::black));
    QCOMPARE(s.menuHoverTextColor, QColor(Qt::black));
    QCOMPARE(s.captionTop, 0);
    QVERIFY(s.panelSheet.isNull());
    QVERIFY(s.frame.closeButton.isNull());
    QVERIFY(!s.frame.Complete());
    QVERIFY(!s.buttonSheet.isNull());
  }

  // Something other than a small regular file in place of any file of the skin: a FIFO (which
  // would block a plain open until a writer comes), a link to an endless device, or a file
  // beyond the cap. Each is refused at once and logged; a picture refused that way makes the
  // installed skin the built-in one as a whole, never a half-skinned window.
  void hostileFilesFallBackAtOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");  // 0 FIFO, 1 link to /dev/zero, 2 too large, 3 truncated
    for (const char* file : {"Settings.ini", "img_Borders.bmp", "img_Button_Close.gif", "img_ListObject.bmp"}) {
      QTest::addRow("FIFO as %s", file) << QString::fromLatin1(file) << 0;
      QTest::addRow("/dev/zero as %s", file) << QString::fromLatin1(file) << 1;
      QTest::addRow("huge %s", file) << QString::fromLatin1(file) << 2;
    }
    QTest::addRow("truncated img_Borders.bmp") << QStringLiteral("img_Borders.bmp") << 3;
    QTest::addRow("FIFO as Transparency.ini") << QStringLiteral("Transparency.ini") << 0;
  }

  void hostileFilesFallBackAtOnce() {
    QFETCH(QString, file);
    QFETCH(int, kind);
    SyntheticSkin skin(QStringLiteral("Titanium"));
    skin.WriteText("Settings.ini", "[SkinableForm]\r\nBackColor=255\r\n");
    const QString path = skin.File(file);
    const QByteArray original = [&] {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    skin.Remove(file);
    const QByteArray native = path.toUtf8();
    if (kind == 0) QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (kind == 1) QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
    if (kind == 2) {
      skin.WriteText(file, original);
      QCOMPARE(::truncate(native.constData(), 64 << 20), 0);
    }
    if (kind == 3) skin.WriteText(file, original.left(original.size() / 2));
    SetInterfaceSkinsRoot(skin.Root());
    const InterfaceSkin& installed = InstalledInterfaceSkin();
    QVERIFY(installed.Complete());
    const bool picture = file.startsWith(QStringLiteral("img_"));
    QCOMPARE(installed.folder.isEmpty(), picture);  // a picture refused: the built-in skin
    if (!picture && file == QStringLiteral("Settings.ini")) QCOMPARE(installed.windowColor, QColor(Qt::black));
  }

  void outlineFileIsKept() {
    SyntheticSkin skin;
    skin.WriteText("Transparency.ini", "[TRANAPARENY]\r\nPtsCount=3\r\n");
    const InterfaceSkin s = InterfaceSkin::Load(skin.Path());
    QVERIFY(s.shape.has_value());
    QCOMPARE(s.shape->Value(u"TRANAPARENY", u"PtsCount"), std::optional<QString>("3"));
  }

  // The installed skin is the folder beside the program when there is one, else the built-in
  // copy of the default skin; it is loaded once.
  void installedSkin() {
    SyntheticSkin beside(QStringLiteral("Titanium"));
    beside.WriteText("Settings.ini", "[SkinableForm]\r\nBackColor=255\r\n");
    SetInterfaceSkinsRoot(beside.Root());
    QCOMPARE(InterfaceSkinFolder("Titanium"), beside.Path());
    const InterfaceSkin& installed = InstalledInterfaceSkin();
    QCOMPARE(installed.folder, beside.Path());
    QCOMPARE(installed.windowColor, QColor(255, 0, 0));
    beside.WriteText("Settings.ini", "[SkinableForm]\r\nBackColor=65280\r\n");
    QCOMPARE(InstalledInterfaceSkin().windowColor, QColor(255, 0, 0));  // not read again

    QTemporaryDir empty;
    SetInterfaceSkinsRoot(empty.path());
    const InterfaceSkin& builtIn = InstalledInterfaceSkin();
    QVERIFY(builtIn.folder.isEmpty());
    QCOMPARE(builtIn.name, QString("Titanium"));
    QCOMPARE(builtIn.windowColor, QColor(217, 220, 226));
    QVERIFY(builtIn.frame.Complete() && !builtIn.buttonSheet.isNull() && !builtIn.panelSheet.isNull() &&
            !builtIn.menuSheet.isNull() && builtIn.shape.has_value());
  }
};

QTEST_MAIN(InterfaceSkinTest)
#include "InterfaceSkinTest.moc"
