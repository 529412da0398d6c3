// The links strip: logos beside the program, tooltips and targets from the settings store.
#include <QSettings>
#include <QTest>

#include "app/LinkBox.h"
#include "app/MainWindow.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

namespace {

namespace fs = std::filesystem;

// A logo whose pixel (x, y) has its own colour, so that clipping can be checked.
Color LogoColor(int n, int x, int y) { return ColorOf((x * 2) & 255, (y * 3) & 255, n * 40); }

void WriteLogo(const fs::path& program, int n, int w = 100, int h = 65) {
  fs::create_directories(program / "link");
  WriteBmp(MakePicture(w, h, [n](int x, int y) { return LogoColor(n, x, y); }),
           program / "link" / ("logo" + std::to_string(n) + ".bmp"));
}

QRgb Rgb(Color c) { return qRgb(Red(c), Green(c), Blue(c)); }

}  // namespace

class LinksTest : public QObject {
  Q_OBJECT

 private slots:
  void missingLogoEndsTheStrip();
  void tooltipsComeFromTheSettings();
  void largeLogoIsClipped();
  void clicksOpenTheirTargets();
  void makerLinkIsBuiltIn();
};

void LinksTest::missingLogoEndsTheStrip() {
  Seams seams;
  for (int n : {1, 2, 4}) WriteLogo(seams.ProgramDir(), n);
  QSettings().setValue("link/tiptext4", "四");
  MainWindow window;
  for (int n : {1, 2}) {
    QCOMPARE(window.links[n]->GetPicture().pixel(10, 20), Rgb(LogoColor(n, 10, 20)));
    QCOMPARE(window.links[n]->toolTip(), QStringLiteral("友情支持："));
  }
  for (int n = 3; n <= 6; ++n) {
    QVERIFY(window.links[n]->GetPicture().isNull());
    QCOMPARE(window.links[n]->toolTip(), QString());
  }
  QCOMPARE(window.links[3]->cursor().shape(), Qt::PointingHandCursor);
}

void LinksTest::tooltipsComeFromTheSettings() {
  Seams seams;
  for (int n = 1; n <= 6; ++n) WriteLogo(seams.ProgramDir(), n);
  QSettings settings;
  settings.setValue("link/tiptext1", "甲方");
  settings.setValue("link/tiptext6", "Partner six");
  settings.sync();
  MainWindow window;
  QCOMPARE(window.links[1]->toolTip(), QStringLiteral("友情支持：甲方"));
  QCOMPARE(window.links[6]->toolTip(), QStringLiteral("友情支持：Partner six"));
  for (int n = 2; n <= 5; ++n) QCOMPARE(window.links[n]->toolTip(), QStringLiteral("友情支持："));
}

void LinksTest::largeLogoIsClipped() {
  Seams seams;
  WriteLogo(seams.ProgramDir(), 1, 130, 90);
  MainWindow window;
  const QImage shown = window.links[1]->grab().toImage();
  QCOMPARE(shown.size(), QSize(100, 65));
  // The top-left 100 x 65 pixels, not a scaled picture.
  QCOMPARE(shown.pixel(99, 64), Rgb(LogoColor(1, 99, 64)));
  QCOMPARE(shown.pixel(0, 0), Rgb(LogoColor(1, 0, 0)));
}

void LinksTest::clicksOpenTheirTargets() {
  Seams seams;
  for (int n = 1; n <= 6; ++n) WriteLogo(seams.ProgramDir(), n);
  QSettings settings;
  settings.setValue("link/link2", "https://two.example.org/");
  settings.sync();
  MainWindow window;
  QTest::mouseClick(window.links[2], Qt::LeftButton);
  // The target is read at the moment of the click.
  settings.setValue("link/link2", "https://changed.example.org/");
  settings.sync();
  QTest::mouseClick(window.links[2], Qt::LeftButton);
  QTest::mouseClick(window.links[3], Qt::LeftButton);  // no setting: the empty target
  QTest::mouseClick(window.links[0], Qt::LeftButton);
  QCOMPARE(seams.opened, (QStringList{QStringLiteral("https://two.example.org/"),
                                      QStringLiteral("https://changed.example.org/"), QString(),
                                      QStringLiteral("https://tarvel.example.org/")}));
}

void LinksTest::makerLinkIsBuiltIn() {
  Seams seams;  // no logo files at all beside the program
  MainWindow window;
  QCOMPARE(window.links[0]->GetPicture().size(), QSize(100, 65));
  QCOMPARE(window.links[0]->toolTip(), QStringLiteral("友情支持：Tarvel"));
  QVERIFY(window.links[1]->GetPicture().isNull());
}

QObject* NewLinksTest() { return new LinksTest; }

}  // namespace tarvel::test

#include "LinksTest.moc"
