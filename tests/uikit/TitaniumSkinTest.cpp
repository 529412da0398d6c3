// The default interface skin: the committed files are what the drawing program makes, their
// pictures have the sizes and uniform tiles the controls read, the skin is copied beside the
// executables and built into them, and every control draws with it. Also the GIF writer it uses.
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <random>

#include "core/Picture.h"
#include "tools/uiskin/GifWriter.h"
#include "tools/uiskin/TitaniumSkin.h"
#include "uikit/ApplyInterfaceSkin.h"
#include "uikit/BuiltInFiles.h"
#include "uikit/IniFile.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"
#include "uikit/Numbers.h"
#include "uikit/ShapedWindow.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

using namespace tarvel;
using namespace tarvel::uikit;

namespace {

// An unreadable or missing file yields an empty array instead of an error, so the comparisons
// below fail on content and never on the open.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The source root comes from TARVEL_SOURCE_DIR. If it is unset, the path starts at "/resources",
// so the first test checks for the variable before comparing any file.
QString SourceSkin() { return qEnvironmentVariable("TARVEL_SOURCE_DIR") + "/resources/Skins/Titanium"; }

// A path that does not load gives a null image of size 0 x 0, which pictureSizes then reports as a
// size mismatch.
QImage SkinImage(const QString& name) { return QImage(SourceSkin() + "/" + name); }

// Columns x0..x1 of rows y0..y1 hold one colour per row.
bool RowsUniform(const QImage& img, int x0, int x1, int y0, int y1) {
  // Both ranges are inclusive, and each pixel is compared with the row's pixel at x0. Example:
  // RowsUniform(panel, 10, 62, 0, 9) requires columns 10..62 to match column 10 in each of rows
  // 0..9.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (img.pixel(x, y) != img.pixel(x0, y)) return false;
  return true;
}
bool ColumnsUniform(const QImage& img, int x0, int x1, int y0, int y1) {
  // QTransform(0, 1, 1, 0, 0, 0) swaps x and y, so the columns of img become rows of the
  // transposed image. The x and y ranges are swapped in the call to match.
  return RowsUniform(img.transformed(QTransform(0, 1, 1, 0, 0, 0)), y0, y1, x0, x1);
}

}  // namespace

class TitaniumSkinTest : public QObject {
  Q_OBJECT

 private slots:
  void committedFilesAreWhatTheProgramDraws() {
    QVERIFY(!qEnvironmentVariableIsEmpty("TARVEL_SOURCE_DIR"));
    // The drawing program must produce exactly 13 files. Each one must equal its committed copy
    // byte for byte, so changing a drawing without recommitting its output fails here.
    const auto files = uiskin::DrawTitaniumSkin();
    QCOMPARE(files.size(), std::size_t(13));
    for (const uiskin::SkinFile& f : files) {
      // The file name doubles as the failure message, so a mismatch names the file that drifted.
      const QByteArray drawn(reinterpret_cast<const char*>(f.bytes.data()), static_cast<qsizetype>(f.bytes.size()));
      QVERIFY2(ReadAll(SourceSkin() + "/" + QString::fromStdString(f.name)) == drawn, f.name.c_str());
    }
  }

  void copiedBesideTheProgramAndBuiltIn() {
    for (const uiskin::SkinFile& f : uiskin::DrawTitaniumSkin()) {
      const QString name = QString::fromStdString(f.name);
      const QByteArray source = ReadAll(SourceSkin() + "/" + name);
      // The copy placed under the executable's directory and the copy built into the binary must
      // both equal the source file. A file that is not built in comes back as an empty optional
      // and fails the comparison.
      QCOMPARE(ReadAll(QCoreApplication::applicationDirPath() + "/Skins/Titanium/" + name), source);
      QCOMPARE(BuiltInFile("Skins/Titanium/" + f.name), std::optional<QByteArray>(source));
    }
  }

  void pictureSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("caption left") << "img_Caption_Left.bmp" << QSize(30, 48);
    QTest::newRow("caption centre: one 50 px tile") << "img_Caption_Center.bmp" << QSize(50, 48);
    QTest::newRow("caption right") << "img_Caption_Right.bmp" << QSize(90, 48);
    QTest::newRow("close") << "img_Button_Close.gif" << QSize(21, 21);
    QTest::newRow("restore") << "img_Button_Restore.gif" << QSize(21, 21);
    QTest::newRow("maximise") << "img_Button_Maximize.gif" << QSize(21, 21);
    QTest::newRow("minimise") << "img_Button_Minimize.gif" << QSize(21, 21);
    QTest::newRow("borders") << "img_Borders.bmp" << QSize(50, 10);
    QTest::newRow("push button") << "img_Buttons.bmp" << QSize(218, 24);
    QTest::newRow("panel") << "img_Panel.bmp" << QSize(73, 75);
    QTest::newRow("list menu") << "img_ListObject.bmp" << QSize(67, 120);
  }
  void pictureSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The expected sizes are the sizes the controls slice their tiles from, so a drawing that
    // changes size fails here before any control draws with it.
    QCOMPARE(SkinImage(name).size(), size);
  }

  // Tiles that repeat are uniform along their repetition, so any count joins without a seam,
  // and the two readings of the panel and list sheets give the same frame.
  void tilesJoinWithoutSeams() {
    const QImage borders = SkinImage("img_Borders.bmp");
    QVERIFY(ColumnsUniform(borders, 0, 9, 0, 9));    // left edge, repeated downwards
    QVERIFY(ColumnsUniform(borders, 30, 39, 0, 9));  // right edge
    // The bottom edge occupies columns 20..28, nine columns, and each row must keep one colour
    // across them.
    QVERIFY(RowsUniform(borders, 20, 28, 0, 9));     // bottom edge, 9 px
    const QImage buttons = SkinImage("img_Buttons.bmp");
    // The three button states each have a 15-column middle starting at 15, 83 and 159, and these
    // must be uniform along every row of all 24.
    for (int middle : {15, 83, 159}) QVERIFY(RowsUniform(buttons, middle, middle + 14, 0, 23));
    const QImage panel = SkinImage("img_Panel.bmp");
    // The panel edges must be uniform over columns 10..62. A 10 px and a 20 px reading of the edge
    // then copy identical pixels, and likewise for the side columns 0..19 and 63..72 down rows
    // 10..64.
    QVERIFY(RowsUniform(panel, 10, 62, 0, 9));
    QVERIFY(RowsUniform(panel, 10, 62, 65, 74));
    QVERIFY(ColumnsUniform(panel, 0, 19, 10, 64));
    QVERIFY(ColumnsUniform(panel, 63, 72, 10, 64));
    const QImage list = SkinImage("img_ListObject.bmp");
    QVERIFY(RowsUniform(list, 20, 42, 0, 119));
  }

  // The caption buttons are transparent outside their rounded shape.
  void captionButtonsAreTransparentAtTheCorners() {
    for (const char* name : {"img_Button_Close.gif", "img_Button_Restore.gif", "img_Button_Maximize.gif",
                             "img_Button_Minimize.gif"}) {
      // The image is converted to ARGB32 so that qAlpha reads the GIF's transparency. Opposite
      // corners must be fully clear and the centre fully opaque.
      const QImage b = SkinImage(name).convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(qAlpha(b.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(b.pixel(20, 20)), 0);
      QCOMPARE(qAlpha(b.pixel(10, 10)), 255);
    }
  }

  // The colours of "Settings.ini" and the polygon of "Transparency.ini" read as intended.
  void settingsAndPolygon() {
    const IniFile ini = IniFile::Load(SourceSkin() + "/Settings.ini");
    const QColor body = SkinImage("img_Caption_Center.bmp").pixelColor(25, 40);
    // value() throws when the key is missing. The stored integer holds red in the low byte, then
    // green, then blue, so 0x332211 reads as red 0x11, green 0x22, blue 0x33.
    const int backColor = static_cast<int>(LeadingNumber(ini.Value(u"SkinableForm", u"BackColor").value()));
    QCOMPARE(QColor(backColor & 255, (backColor >> 8) & 255, (backColor >> 16) & 255), body);
    QCOMPARE(ini.Value(u"SkinableForm", u"CaptionTop").value(), QString("120"));
    // For a 100 x 50 window the polygon cuts 3 px off each corner, which gives eight points.
    QCOMPARE(ShapedWindow::ReadPolygon(IniFile::Load(SourceSkin() + "/Transparency.ini"), QSize(100, 50)),
             QPolygon({QPoint(0, 3), QPoint(3, 0), QPoint(97, 0), QPoint(100, 3), QPoint(100, 47), QPoint(97, 50),
                       QPoint(3, 50), QPoint(0, 47)}));
  }

  // Every kit control draws with the built-in copy, and the logo is built in beside it.
  void everyControlDrawsWithIt() {
    const InterfaceSkin& skin = InterfaceSkin::BuiltIn();
    QWidget host;
    host.resize(267, 419);
    new SkinnedFrame(&host);
    auto* panel = new SkinnedPanel(&host);
    panel->setGeometry(16, 64, 233, 39);
    auto* menu = new ItemListMenu(&host);
    menu->setGeometry(100, 100, 145, 120);
    auto* button = new SkinnedButton(&host);
    button->setGeometry(88, 376, 89, 25);
    new ShapedWindow(&host);
    // Applying the built-in skin must succeed for the whole host, and the host must then have a
    // non-empty mask.
    QVERIFY(ApplyInterfaceSkin(&host, skin));
    QVERIFY(!host.mask().isEmpty());
    QCOMPARE(BuiltInImage("logo.bmp").size(), QSize(100, 65));
  }

  // ---- The GIF writer ----

  void gifRoundTrip_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::newRow("one colour") << QSize(5, 3) << 1;
    QTest::newRow("two colours") << QSize(7, 7) << 2;
    QTest::newRow("button sized") << QSize(21, 21) << 60;
    QTest::newRow("full table, table resets") << QSize(300, 200) << 256;
    QTest::newRow("wide and flat") << QSize(1000, 1) << 17;
  }
  void gifRoundTrip() {
    QFETCH(QSize, size);
    QFETCH(int, colours);
    // The fixed seed makes every run draw the same palette and pixels.
    std::mt19937 rng(42);
    std::vector<Color> palette;
    for (int i = 0; i < colours; ++i) palette.push_back(static_cast<Color>(rng() & 0xFFFFFF));
    std::vector<Color> px;
    for (int i = 0; i < size.width() * size.height(); ++i)
      px.push_back(palette[(i % 7 == 0 ? rng() : static_cast<unsigned>(i / 3)) % palette.size()]);
    const tarvel::Picture picture(size.width(), size.height(), px);
    const auto bytes = uiskin::EncodeGif(picture);
    QImage decoded;
    // Qt's own GIF reader must accept the bytes. Each pixel then has to come back with exactly its
    // colour and full alpha.
    QVERIFY(decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "GIF"));
    QCOMPARE(decoded.size(), size);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const Color c = picture.At(x, y);
        QCOMPARE(decoded.pixel(x, y), qRgb(Red(c), Green(c), Blue(c)));
      }
  }

  void gifTransparencyAndLimits() {
    const tarvel::Picture picture(2, 1, std::vector<Color>{ColorOf(255, 0, 255), ColorOf(1, 2, 3)});
    // Magenta is named as the transparent colour, so only the first pixel should decode with alpha
    // 0 and the second should stay opaque and unchanged.
    const auto bytes = uiskin::EncodeGif(picture, ColorOf(255, 0, 255));
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "GIF"));
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(decoded.pixel(0, 0)), 0);
    QCOMPARE(decoded.pixel(1, 0), qRgba(1, 2, 3, 255));
    std::vector<Color> many;
    // The values 0..256 are 257 distinct colours, one more than a GIF palette holds, so EncodeGif
    // must throw std::invalid_argument.
    for (int i = 0; i < 257; ++i) many.push_back(i);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, uiskin::EncodeGif(tarvel::Picture(257, 1, many)));
  }
};

// QTEST_MAIN creates the application object that the widgets need and runs each private slot as a
// test.
QTEST_MAIN(TitaniumSkinTest)
#include "TitaniumSkinTest.moc"
