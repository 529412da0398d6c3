// The main window: its controls and texts, start-up, the menu, the name boxes, picture loading
// and the scroll bars.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <fstream>

#include "app/AboutWindow.h"
#include "app/CanvasView.h"
#include "app/LocatorWindow.h"
#include "app/MainWindow.h"
#include "core/Errors.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel::test {

namespace {

// Every character of text has a glyph in the font (with the font's own fallbacks).
bool AllGlyphs(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  for (const uint ucs : text.toUcs4()) {
    if (QChar::isSpace(ucs)) continue;
    if (!metrics.inFontUcs4(ucs)) return false;
  }
  return true;
}

// The pixel at (x, y) of a widget's rendering, as a colour value.
Color GrabPixel(QWidget* widget, int x, int y) {
  const QImage image = widget->grab().toImage();
  const QRgb p = image.pixel(x, y);
  return ColorOf(qRed(p), qGreen(p), qBlue(p));
}

void HoverAndClick(uikit::ItemListMenu* list, int item) {
  const QPoint pos(list->width() / 2, uikit::ItemListMenu::kBandHeight + uikit::ItemListMenu::kBandHeight * item + 10);
  QMouseEvent move(QEvent::MouseMove, pos, list->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(list, &move);
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, pos);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsHaveTheirPlacesAndTexts_data();
  void controlsHaveTheirPlacesAndTexts();
  void chineseTextsHaveGlyphs();
  void startUpSelections();
  void text1IsCopiedToText2();
  void optionButtonsChangeTheRequest();
  void menuListsItsItemsAndReportsClicks();
  void menuItemShowsLocatorOnce();
  void menuItemOpenPictureAsksWithTheFilter();
  void menuItemPreviewHidesQuickHelpAndDraws();
  void menuItemQuickHelp();
  void menuItemAbout();
  void menuItemsHomePageAndMail();
  void unknownMenuIndexDoesNothing();
  void cancelledOpenKeepsPictureAndResetsScroll();
  void loadedPictureIsLaidOut();
  void unreadablePictureKeepsThePreviousOne_data();
  void unreadablePictureKeepsThePreviousOne();
  void scrollBarsMoveThePicture();
};

void MainWindowTest::controlsHaveTheirPlacesAndTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // width -1: the size is not fixed
  QTest::addColumn<QString>("text");
  const struct {
    const char* name;
    int x, y, w, h;
    const char* text;
  } rows[] = {
      {"picturePanel", 10, 56, 315, 385, nullptr},
      {"Picture1", 18, 64, 281, 350, nullptr},
      {"HScroll1", 18, 414, 281, 17, nullptr},
      {"VScroll1", 299, 64, 17, 350, nullptr},
      {"previewPanel", 328, 56, 297, 137, nullptr},
      {"Picture3", 337, 64, 279, 120, nullptr},
      {"Label3", 336, 200, 185, 17, "皮肤名称："},
      {"skinNamePanel", 328, 216, 297, 33, nullptr},
      {"Text1", 344, 224, 273, 21, ""},
      {"Label4", 336, 272, 225, 17, "Winamp皮肤目录下文件夹名称："},
      {"folderNamePanel", 328, 288, 297, 33, nullptr},
      {"Text2", 344, 296, 273, 21, ""},
      {"quickHelpPanel", 328, 56, 297, 265, nullptr},
      {"qhelp", 344, 72, 265, 233, nullptr},
      {"itemListMenu", 632, 56, 145, 265, nullptr},
      {"Label8", 336, 336, 129, 17, "重复播放等按钮样式："},
      {"buttonStylePanel", 326, 350, 145, 89, nullptr},
      {"Frame1", 336, 352, 127, 78, nullptr},
      {"Option1", 24, 24, -1, -1, nullptr},
      {"Label6", 48, 24, -1, -1, "样式1"},
      {"Option2", 24, 48, -1, -1, nullptr},
      {"Label7", 48, 48, -1, -1, "样式2"},
      {"Label5", 486, 336, 81, 17, "进度条样式："},
      {"positionBarStylePanel", 478, 350, 145, 89, nullptr},
      {"Frame2", 488, 352, 127, 78, nullptr},
      {"Option3", 24, 24, -1, -1, nullptr},
      {"Label1", 48, 24, -1, -1, "平面进度条"},
      {"Option4", 24, 48, -1, -1, nullptr},
      {"Label2", 48, 48, -1, -1, "立体进度条"},
      {"Label11", 640, 336, 121, 17, "均衡器拖放条："},
      {"equalizerSliderPanel", 630, 350, 145, 89, nullptr},
      {"Frame3", 640, 352, 127, 78, nullptr},
      {"Option5", 24, 24, -1, -1, nullptr},
      {"Label10", 48, 24, -1, -1, "显  示"},
      {"Option6", 24, 48, -1, -1, nullptr},
      {"Label9", 48, 48, -1, -1, "不显示"},
      {"linksPanel", 10, 456, 765, 81, nullptr},
  };
  for (const auto& r : rows) {
    QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.x, r.y, r.w, r.h)
                          << (r.text ? QString::fromUtf8(r.text) : QString());
  }
  for (int n = 0; n < 7; ++n) {
    const QString name = QStringLiteral("Link(%1)").arg(n);
    QTest::newRow(name.toLatin1()) << name << QRect(26 + 106 * n, 464, 100, 65) << QString();
  }
}

void MainWindowTest::controlsHaveTheirPlacesAndTexts() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  Seams seams;
  MainWindow window;
  QCOMPARE(window.objectName(), QStringLiteral("frm_Main"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Tarvel"));
  QCOMPARE(window.size(), QSize(788, 555));
  QWidget* control = window.findChild<QWidget*>(name);
  QVERIFY2(control != nullptr, qPrintable(name));
  QCOMPARE(control->pos(), geometry.topLeft());
  if (geometry.width() >= 0) QCOMPARE(control->size(), geometry.size());
  if (!text.isNull()) {
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), text);
  }
}

void MainWindowTest::chineseTextsHaveGlyphs() {
  Seams seams;
  MainWindow window;
  const QFontInfo info(window.Label3->font());
  QVERIFY2(info.family().startsWith(QStringLiteral("WenQuanYi")), qPrintable(info.family()));
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QVERIFY2(AllGlyphs(label->font(), label->text()), qPrintable(label->text()));
  }
  for (const char* item : kMenuItems) QVERIFY(AllGlyphs(window.menu->font(), QString::fromUtf8(item)));
  QVERIFY(AllGlyphs(window.qhelp->font(), window.qhelp->toPlainText()));
}

void MainWindowTest::startUpSelections() {
  Seams seams;
  MainWindow window;
  QVERIFY(window.Option1->isChecked() && window.Option3->isChecked() && window.Option5->isChecked());
  QVERIFY(!window.Option2->isChecked() && !window.Option4->isChecked() && !window.Option6->isChecked());
  const SkinRequest request = window.Request();
  QVERIFY(request.shuffleStyle == ShuffleStyle::One);
  QVERIFY(request.positionBarStyle == PositionBarStyle::Flat);
  QVERIFY(request.equalizerSliders == EqualizerSliders::Shown);
  QVERIFY(window.qhelp->isHidden() && window.panel6->isHidden());
  QCOMPARE(window.Text1->text(), QString());
  QCOMPARE(window.Text2->text(), QString());
  // The 469 x 450 sample picture laid out under the 277 x 346 frame.
  QCOMPARE(window.PictureCanvas().ScaleWidth(), 469);
  QCOMPARE(window.PictureCanvas().ScaleHeight(), 450);
  QCOMPARE(request.picture, window.PictureCanvas().GetPicture());
  QCOMPARE(window.HScroll1->maximum(), 469 - 277);
  QCOMPARE(window.VScroll1->maximum(), 450 - 346);
  QVERIFY(!window.HScroll1->isHidden() && !window.VScroll1->isHidden());
  QCOMPARE(window.HScroll1->value(), 0);
  QCOMPARE(window.Picture2->pos(), QPoint(0, 0));
  QCOMPARE(window.Picture2->size(), QSize(473, 454));
  // No skinsdoc.skn beside the program: the skins folder is still unknown.
  QCOMPARE(window.Skins().folder, std::string());
  QCOMPARE(request.skinsFolder, std::string());
}

void MainWindowTest::text1IsCopiedToText2() {
  Seams seams;
  MainWindow window;
  QTest::keyClicks(window.Text1, QStringLiteral("abc"));
  QCOMPARE(window.Text2->text(), QStringLiteral("abc"));
  window.Text2->clear();
  QTest::keyClicks(window.Text2, QStringLiteral("xyz"));
  QCOMPARE(window.Request().folderName, std::string("xyz"));
  QTest::keyClicks(window.Text1, QStringLiteral("d"));
  QCOMPARE(window.Text2->text(), QStringLiteral("abcd"));
  QCOMPARE(window.Request().name, std::string("abcd"));
  QCOMPARE(window.Request().folderName, std::string("abcd"));
  window.Text1->setText(QStringLiteral("皮肤"));
  QCOMPARE(window.Request().folderName, std::string("皮肤"));
}

void MainWindowTest::optionButtonsChangeTheRequest() {
  Seams seams;
  MainWindow window;
  QTest::mouseClick(window.Option4, Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Sunken && !window.Option3->isChecked());
  QTest::mouseClick(window.Option6, Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Hidden && !window.Option5->isChecked());
  QTest::mouseClick(window.Option2, Qt::LeftButton);
  QVERIFY(window.Request().shuffleStyle == ShuffleStyle::Two && !window.Option1->isChecked());
  QTest::mouseClick(window.Option5, Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Shown);
  QTest::mouseClick(window.Option3, Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Flat && !window.Option4->isChecked());
  QTest::mouseClick(window.Option1, Qt::LeftButton);
  QVERIFY(window.Request().shuffleStyle == ShuffleStyle::One);
}

void MainWindowTest::menuListsItsItemsAndReportsClicks() {
  Seams seams;
  MainWindow window;
  uikit::ItemListMenu* list = window.menu;
  QCOMPARE(list->itemCount(), 8);
  for (int i = 0; i < 8; ++i) QCOMPARE(list->itemText(i), QString::fromUtf8(kMenuItems[i]));
  // A click on the fifth item through the menu itself shows the quick help.
  HoverAndClick(list, 4);
  QVERIFY(window.qhelp->isVisibleTo(&window));
}

void MainWindowTest::menuItemShowsLocatorOnce() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(0);
  QWidget* locator = VisibleWindow(QStringLiteral("Form2"));
  QVERIFY(locator != nullptr);
  QCOMPARE(locator->windowTitle(), QStringLiteral("定位Skins目录"));
  QVERIFY(window.isVisible());  // the main window is not blocked or hidden
  window.RunMenuItem(0);
  QCOMPARE(VisibleWindow(QStringLiteral("Form2")), locator);
}

void MainWindowTest::menuItemOpenPictureAsksWithTheFilter() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(1);
  QCOMPARE(seams.dialogFilters, QStringList{QStringLiteral("Pictures (*.bmp *.jpg *.jpeg)")});
}

void MainWindowTest::menuItemPreviewHidesQuickHelpAndDraws() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "p.bmp";
  WriteBmp(PatternPicture(480, 460), file);
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  window.HScroll1->setValue(7);
  window.VScroll1->setValue(3);
  window.RunMenuItem(4);
  window.RunMenuItem(2);
  QVERIFY(window.qhelp->isHidden() && window.panel6->isHidden());
  // Interior pixel (x, y) of the preview, away from every bevel, is picture pixel
  // (7 + x, 3 + y); the view shows it 2 pixels in from its border.
  for (const QPoint p : {QPoint(5, 5), QPoint(60, 12), QPoint(200, 100)}) {
    QCOMPARE(window.MainBackgroundCanvas().Point(p.x(), p.y()), PatternColor(7 + p.x(), 3 + p.y()));
    QCOMPARE(GrabPixel(window.Picture3, p.x() + 2, p.y() + 2), PatternColor(7 + p.x(), 3 + p.y()));
  }
  // The outer ring is lightened at the top-left corner.
  QCOMPARE(window.MainBackgroundCanvas().Point(0, 0), RefShade(PatternColor(7, 3), 64));
}

void MainWindowTest::menuItemQuickHelp() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(4);
  QVERIFY(window.qhelp->isVisibleTo(&window) && window.panel6->isVisibleTo(&window));
  QVERIFY(window.qhelp->isReadOnly());
  const QString expected = QString::fromUtf8(kQuickHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(window.qhelp->toPlainText(), expected);
  QCOMPARE(expected.split(QLatin1Char('\n')).size(), 16);  // 15 lines and the final ending
  QVERIFY(expected.startsWith(QStringLiteral("快速帮助：\n一，首先请定位Winamp的皮肤目录，该目录是\n")));
  // A click on the text hides it again.
  QTest::mouseClick(window.qhelp->viewport(), Qt::LeftButton);
  QVERIFY(window.qhelp->isHidden() && window.panel6->isHidden());
}

void MainWindowTest::menuItemAbout() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(5);
  auto* about = qobject_cast<AboutWindow*>(VisibleWindow(QStringLiteral("frmAbout")));
  QVERIFY(about != nullptr);
  QCOMPARE(about->windowTitle(), QStringLiteral("关于Tarvel"));
  QCOMPARE(about->size(), QSize(339, 302));
  QCOMPARE(about->Text1->toPlainText(), QStringLiteral("Tarvel\n\n版本：0.2\n功能：Winamp皮肤制作"));
  QVERIFY(about->Text1->isReadOnly());
  QCOMPARE(about->Command1->caption(), QStringLiteral("关闭"));
  QCOMPARE(about->Command1->geometry(), QRect(128, 264, 81, 25));
  window.RunMenuItem(5);
  QCOMPARE(VisibleWindow(QStringLiteral("frmAbout")), about);
  ClickButton(about->Command1);
  QCOMPARE(VisibleWindow(QStringLiteral("frmAbout")), nullptr);
  QVERIFY(window.isVisible());
}

void MainWindowTest::menuItemsHomePageAndMail() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(6);
  window.RunMenuItem(7);
  QCOMPARE(seams.opened, (QStringList{QStringLiteral("https://tarvel.example.org/"),
                                      QStringLiteral("mailto:feedback@tarvel.example.org?subject=错误反馈")}));
  QSettings settings;
  settings.setValue("maker/homepage", "https://home.example.net/");
  settings.setValue("maker/mail", "x@example.net");
  settings.sync();
  seams.opened.clear();
  window.RunMenuItem(6);
  window.RunMenuItem(7);
  QCOMPARE(seams.opened, (QStringList{QStringLiteral("https://home.example.net/"),
                                      QStringLiteral("mailto:x@example.net?subject=错误反馈")}));
}

void MainWindowTest::unknownMenuIndexDoesNothing() {
  Seams seams;
  MainWindow window;
  window.show();
  for (int index : {-1, 8, 100}) window.RunMenuItem(index);
  QVERIFY(seams.opened.isEmpty() && seams.dialogFilters.isEmpty() && seams.presenter.shown.empty());
  QCOMPARE(VisibleWindow(QStringLiteral("Form2")), nullptr);
  QCOMPARE(VisibleWindow(QStringLiteral("frmAbout")), nullptr);
  QVERIFY(window.qhelp->isHidden());
}

void MainWindowTest::cancelledOpenKeepsPictureAndResetsScroll() {
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  window.HScroll1->setValue(40);
  window.VScroll1->setValue(25);
  QCOMPARE(window.Request().cropX, 40);
  seams.nextOpenFile.clear();
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(window.HScroll1->value(), 0);
  QCOMPARE(window.VScroll1->value(), 0);
  QCOMPARE(window.Request().cropX, 0);
  QCOMPARE(window.Request().cropY, 0);
  QCOMPARE(window.Picture2->pos(), QPoint(0, 0));
  QVERIFY(seams.presenter.shown.empty());
}

void MainWindowTest::loadedPictureIsLaidOut() {
  Seams seams;
  MainWindow window;
  struct Case {
    int w, h;
    bool hVisible, vVisible;
    int hMax, vMax;
  };
  // The bars show when the picture is larger than the 277 x 346 interior.
  const Case cases[] = {{278, 347, true, true, 1, 1}, {277, 500, false, true, 0, 154}, {300, 200, true, false, 23, 0}};
  for (const Case& c : cases) {
    const std::filesystem::path file = seams.ProgramDir() / ("p" + std::to_string(c.w) + ".bmp");
    WriteBmp(PatternPicture(c.w, c.h), file);
    seams.nextOpenFile = QString::fromStdString(file.string());
    window.RunMenuItem(1);
    QCOMPARE(window.PictureCanvas().ScaleWidth(), c.w);
    QCOMPARE(window.Picture2->size(), QSize(c.w + 4, c.h + 4));
    QCOMPARE(!window.HScroll1->isHidden(), c.hVisible);
    QCOMPARE(!window.VScroll1->isHidden(), c.vVisible);
    QCOMPARE(window.HScroll1->maximum(), c.hMax);
    QCOMPARE(window.VScroll1->maximum(), c.vMax);
  }
  QVERIFY(seams.presenter.shown.empty());
}

void MainWindowTest::unreadablePictureKeepsThePreviousOne_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("not a picture") << QByteArray("this is no picture at all");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("truncated bmp") << QByteArray("BM\x10\x00\x00\x00", 6);
  // A BMP header claiming 40000 x 10 pixels, wider than the scroll bars can reach.
  QByteArray wide(54, '\0');
  wide[0] = 'B';
  wide[1] = 'M';
  auto put32 = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) wide[at + i] = static_cast<char>((v >> (8 * i)) & 255);
  };
  put32(2, 54 + 40000 * 3 * 10);
  put32(10, 54);
  put32(14, 40);
  put32(18, 40000);
  put32(22, 10);
  wide[26] = 1;
  wide[28] = 24;
  wide.append(QByteArray(40000 * 3 * 10, '\x7f'));
  QTest::newRow("too wide for the scroll range") << wide;
}

void MainWindowTest::unreadablePictureKeepsThePreviousOne() {
  QFETCH(QByteArray, bytes);
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  window.HScroll1->setValue(12);
  const std::filesystem::path file = seams.ProgramDir() / "坏图片.bmp";
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(window.Picture2->size(), QSize(473, 454));
  QCOMPARE(window.HScroll1->value(), 0);
  QCOMPARE(window.HScroll1->maximum(), 192);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  const Message& m = seams.presenter.shown[0].message;
  QVERIFY2(QString::fromStdString(m.text).contains(QString::fromStdString(file.string())), m.text.c_str());
  QCOMPARE(m.icon, MessageIcon::Warning);
}

void MainWindowTest::scrollBarsMoveThePicture() {
  Seams seams;
  MainWindow window;
  window.HScroll1->setValue(30);
  QCOMPARE(window.Picture2->pos(), QPoint(-30, 0));
  window.VScroll1->setValue(104);
  QCOMPARE(window.Picture2->pos(), QPoint(-30, -104));
  QCOMPARE(window.Request().cropX, 30);
  QCOMPARE(window.Request().cropY, 104);
  // A thumb drag moves the picture only when it ends.
  QVERIFY(!window.HScroll1->hasTracking());
  window.HScroll1->setSliderDown(true);
  window.HScroll1->setSliderPosition(50);
  QCOMPARE(window.Picture2->pos().x(), -30);
  window.HScroll1->setSliderDown(false);
  QCOMPARE(window.Picture2->pos().x(), -50);
}

QObject* NewMainWindowTest() { return new MainWindowTest; }

}  // namespace tarvel::test

#include "MainWindowTest.moc"
