// The links strip: logos beside the program, tooltips and targets from the settings store.
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <fstream>

#include "app/LinkBox.h"
#include "app/MainWindow.h"
#include "messages/Language.h"
#include "core/PictureFile.h"
#include "uikit/SkinnedPanel.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

namespace {

namespace fs = std::filesystem;

// A logo whose pixel (x, y) has its own colour, so that clipping can be checked.
Color LogoColor(int n, int x, int y) { return ColorOf((x * 2) & 255, (y * 3) & 255, n * 40); }

// Writes logo<n>.bmp under the program's "link" folder, creating the folder first so that saving
// also works in a fresh program folder; the default 100 x 65 is the size a link shows.
void WriteLogo(const fs::path& program, int n, int w = 100, int h = 65) {
  fs::create_directories(program / "link");
  SavePicture(*MakePicture(w, h, [n](int x, int y) { return LogoColor(n, x, y); }),
              program / "link" / ("logo" + std::to_string(n) + ".bmp"));
}

// Drops Color to an opaque QRgb so it can be compared directly with QImage::pixel results.
QRgb Rgb(Color c) { return qRgb(Red(c), Green(c), Blue(c)); }

}  // namespace

// Each case writes logos, links.ini and settings first, then builds a MainWindow and checks the
// links it finds by index.
class LinksTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyConfiguredLinksAreShown();
  void tooltipsAndTargetsComeFromTheSettings();
  void largeLogoIsClipped();
  void ownLogoOpensTheHomePageOrTheGuide();
  void englishInterfaceOpensTheEnglishGuideAndTiles();
};

// Logos 1, 2 and 4 exist, but only links 2 and 3 get targets: a logo alone never shows a link, and
// a target alone does.
void LinksTest::onlyConfiguredLinksAreShown() {
  Seams seams;
  for (int n : {1, 2, 4}) WriteLogo(seams.ProgramDir(), n);
  {
    // Logos but no targets: no strip at all.
    MainWindow window;
    QVERIFY(Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden());
    // Indexes 0 to 6 cover all seven links, including link 0, which shows the program's own logo.
    for (int n = 0; n < 7; ++n) QVERIFY(Link(window, n)->isHidden());
  }
  QSettings settings;
  settings.setValue("link/link2", "https://two.example.org/");
  settings.setValue("link/link3", "https://three.example.org/");
  settings.setValue("link/tiptext3", "三");
  // Synced before the window is built, so the window's own QSettings reads these values.
  settings.sync();
  MainWindow window;
  QVERIFY(!Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden() && !Link(window, 0)->isHidden());
  for (int n : {1, 4, 5, 6}) QVERIFY(Link(window, n)->isHidden());
  // Worked example: LogoColor(2, 10, 20) is ColorOf(20, 60, 80), since x*2 = 20, y*3 = 60 and n*40
  // = 80.
  QCOMPARE(Link(window, 2)->GetPicture().pixel(10, 20), Rgb(LogoColor(2, 10, 20)));
  // A link whose logo is missing still shows what it opens.
  QVERIFY(Link(window, 3)->GetPicture().isNull());
  QCOMPARE(Link(window, 3)->Text(), QStringLiteral("三"));
  QCOMPARE(Link(window, 3)->cursor().shape(), Qt::PointingHandCursor);
}

// link6 is set in both links.ini and the user settings, and the user's value wins; link2 exists
// only in the settings.
void LinksTest::tooltipsAndTargetsComeFromTheSettings() {
  Seams seams;
  for (int n = 1; n <= 6; ++n) WriteLogo(seams.ProgramDir(), n);
  // The installation's links beside the program; the user's settings override them key by key.
  std::ofstream(seams.ProgramDir() / "link" / "links.ini")
      << "[link]\nlink1=https://one.example.org/\ntiptext1=甲方\nlink6=https://six.example.org/\n";
  QSettings settings;
  settings.setValue("link/link6", "https://own.example.org/");
  settings.setValue("link/link2", "https://two.example.org/");
  settings.sync();
  MainWindow window;
  QCOMPARE(Link(window, 1)->toolTip(), QStringLiteral("甲方\nhttps://one.example.org/"));
  // With no tiptext2, the tooltip's first line repeats the target.
  QCOMPARE(Link(window, 2)->toolTip(), QStringLiteral("https://two.example.org/\nhttps://two.example.org/"));
  QCOMPARE(Link(window, 6)->toolTip(), QStringLiteral("https://own.example.org/\nhttps://own.example.org/"));
  QTest::mouseClick(Link(window, 1), Qt::LeftButton);
  QTest::mouseClick(Link(window, 6), Qt::LeftButton);
  // The target is read at the moment of the click.
  settings.setValue("link/link2", "https://changed.example.org/");
  // Synced so that the click on link 2 sees the changed target, which the third entry of
  // seams.opened expects.
  settings.sync();
  QTest::mouseClick(Link(window, 2), Qt::LeftButton);
  // seams.opened records each target a click opened, in click order.
  QCOMPARE(seams.opened, (QStringList{QStringLiteral("https://one.example.org/"),
                                      QStringLiteral("https://own.example.org/"),
                                      QStringLiteral("https://changed.example.org/")}));
}

// A 130 x 90 logo is shown as 100 x 65 by cutting it, not by scaling it.
void LinksTest::largeLogoIsClipped() {
  Seams seams;
  WriteLogo(seams.ProgramDir(), 1, 130, 90);
  QSettings().setValue("link/link1", "https://one.example.org/");
  MainWindow window;
  const QImage shown = Link(window, 1)->grab().toImage();
  QCOMPARE(shown.size(), QSize(100, 65));
  // The top-left 100 x 65 pixels, not a scaled picture.
  QCOMPARE(shown.pixel(99, 64), Rgb(LogoColor(1, 99, 64)));
  QCOMPARE(shown.pixel(0, 0), Rgb(LogoColor(1, 0, 0)));
}

// Without maker/homepage, link 0 opens the local guide as a file URL; once the homepage is set, it
// opens that page instead.
void LinksTest::ownLogoOpensTheHomePageOrTheGuide() {
  Seams seams;
  std::filesystem::create_directories(seams.ProgramDir() / "guide");
  std::ofstream(seams.ProgramDir() / "guide" / "index.html") << "<html></html>";
  {
    MainWindow window;
    // No logo0.bmp is written, yet link 0 still has a 100 x 65 picture.
    QCOMPARE(Link(window, 0)->GetPicture().size(), QSize(100, 65));
    QCOMPARE(Link(window, 0)->toolTip(), QStringLiteral("Tarvel 使用指南"));
    QTest::mouseClick(Link(window, 0), Qt::LeftButton);
  }
  QSettings().setValue("maker/homepage", "https://home.example.net/");
  MainWindow window;
  QCOMPARE(Link(window, 0)->toolTip(), QStringLiteral("Tarvel 主页：https://home.example.net/"));
  QTest::mouseClick(Link(window, 0), Qt::LeftButton);
  QCOMPARE(seams.opened,
           (QStringList{QUrl::fromLocalFile(QString::fromStdString((seams.ProgramDir() / "guide" / "index.html").string()))
                            .toString(),
                        QStringLiteral("https://home.example.net/")}));
}

// The English interface takes tiptext1_en, logo1.en.bmp and index.en.html; Chinese takes the plain
// names.
void LinksTest::englishInterfaceOpensTheEnglishGuideAndTiles() {
  Seams seams;
  const std::filesystem::path program = seams.ProgramDir();
  std::filesystem::create_directories(program / "guide");
  std::ofstream(program / "guide" / "index.html") << "<html></html>";
  std::ofstream(program / "guide" / "index.en.html") << "<html></html>";
  WriteLogo(program, 1);
  // A flat (1, 2, 3) logo, so the English picture is told apart from LogoColor(1, 50, 30) = (100,
  // 90, 40).
  SavePicture(*MakePicture(100, 65, [](int, int) { return ColorOf(1, 2, 3); }), program / "link" / "logo1.en.bmp");
  // A tooltip keeps its ';' and ',' (the English Webamp tile has both); a line starting with ';' is a comment.
  std::ofstream(program / "link" / "links.ini")
      << "; the links\n[link]\nlink1=https://a.example/\ntiptext1=中文\ntiptext1_en=English; in a browser, free\n;tiptext2=no\n";
  // The language is switched back to Chinese before the second window is built, so each window
  // reads its own language.
  QVERIFY(UseInterfaceLanguage(InterfaceLanguage::English));
  MainWindow english;
  QCOMPARE(Link(english, 1)->toolTip(), QStringLiteral("English; in a browser, free\nhttps://a.example/"));
  QCOMPARE(Link(english, 1)->GetPicture().pixel(50, 30), qRgb(1, 2, 3));
  QTest::mouseClick(Link(english, 0), Qt::LeftButton);
  QVERIFY(UseInterfaceLanguage(InterfaceLanguage::Chinese));
  MainWindow chinese;
  QCOMPARE(Link(chinese, 1)->toolTip(), QStringLiteral("中文\nhttps://a.example/"));
  QCOMPARE(Link(chinese, 1)->GetPicture().pixel(50, 30), Rgb(LogoColor(1, 50, 30)));
  QTest::mouseClick(Link(chinese, 0), Qt::LeftButton);
  // Builds the expected file URLs the same way the guide path is turned into a URL above.
  auto url = [&](const char* page) {
    return QUrl::fromLocalFile(QString::fromStdString((program / "guide" / page).string())).toString();
  };
  QCOMPARE(seams.opened, (QStringList{url("index.en.html"), url("index.html")}));
}

// Returns a new heap object that the caller then owns.
QObject* NewLinksTest() { return new LinksTest; }

}  // namespace tarvel::test

#include "LinksTest.moc"
