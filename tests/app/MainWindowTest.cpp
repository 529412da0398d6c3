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
  void skinNameIsCopiedToFolderName();
  void optionButtonsChangeTheRequest();
  void menuListsItsItemsAndReportsClicks();
  void menuItemShowsLocatorOnce();
  void menuItemOpenPictureAsksWithTheFilter();
  void menuItemPreviewHidesQuickHelpAndDraws();
  void menuItemQuickHelp();
  void menuItemAbout();
  void menuItemsHomePageAndMail();
  void unknownMenuIndexDoesNothing();
  void cancelledOpenKeepsPictureAndPosition();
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
      {"pictureFrame", 18, 64, 281, 350, nullptr},
      {"horizontalScroll", 18, 414, 281, 17, nullptr},
      {"verticalScroll", 299, 64, 17, 350, nullptr},
      {"previewPanel", 328, 56, 297, 137, nullptr},
      {"mainPreview", 337, 64, 279, 120, nullptr},
      {"skinNameLabel", 336, 200, 185, 17, "皮肤名称："},
      {"skinNamePanel", 328, 216, 297, 33, nullptr},
      {"skinNameEdit", 344, 224, 273, 21, ""},
      {"folderNameLabel", 336, 272, 225, 17, "Winamp皮肤目录下文件夹名称："},
      {"folderNamePanel", 328, 288, 297, 33, nullptr},
      {"folderNameEdit", 344, 296, 273, 21, ""},
      {"quickHelpPanel", 328, 56, 297, 265, nullptr},
      {"quickHelp", 344, 72, 265, 233, nullptr},
      {"itemListMenu", 632, 56, 145, 265, nullptr},
      {"shuffleStyleHeading", 336, 336, 129, 17, "重复播放等按钮样式："},
      {"buttonStylePanel", 326, 350, 145, 89, nullptr},
      {"shuffleStyleGroup", 336, 352, 127, 78, nullptr},
      {"shuffleStyle1", 24, 24, -1, -1, nullptr},
      {"shuffleStyle1Label", 48, 24, -1, -1, "样式1"},
      {"shuffleStyle2", 24, 48, -1, -1, nullptr},
      {"shuffleStyle2Label", 48, 48, -1, -1, "样式2"},
      {"positionBarHeading", 486, 336, 81, 17, "进度条样式："},
      {"positionBarStylePanel", 478, 350, 145, 89, nullptr},
      {"positionBarGroup", 488, 352, 127, 78, nullptr},
      {"flatPositionBar", 24, 24, -1, -1, nullptr},
      {"flatPositionBarLabel", 48, 24, -1, -1, "平面进度条"},
      {"sunkenPositionBar", 24, 48, -1, -1, nullptr},
      {"sunkenPositionBarLabel", 48, 48, -1, -1, "立体进度条"},
      {"equalizerSlidersHeading", 640, 336, 121, 17, "均衡器拖放条："},
      {"equalizerSliderPanel", 630, 350, 145, 89, nullptr},
      {"equalizerSlidersGroup", 640, 352, 127, 78, nullptr},
      {"showEqualizerSliders", 24, 24, -1, -1, nullptr},
      {"showSlidersLabel", 48, 24, -1, -1, "显  示"},
      {"hideEqualizerSliders", 24, 48, -1, -1, nullptr},
      {"hideSlidersLabel", 48, 48, -1, -1, "不显示"},
      {"linksPanel", 10, 456, 765, 81, nullptr},
  };
  for (const auto& r : rows) {
    QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.x, r.y, r.w, r.h)
                          << (r.text ? QString::fromUtf8(r.text) : QString());
  }
  for (int n = 0; n < 7; ++n) {
    const QString name = QStringLiteral("link%1").arg(n);
    QTest::newRow(name.toLatin1()) << name << QRect(26 + 106 * n, 464, 100, 65) << QString();
  }
}

void MainWindowTest::controlsHaveTheirPlacesAndTexts() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  Seams seams;
  MainWindow window;
  QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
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
  const QFontInfo info(window.skinNameLabel->font());
  QVERIFY2(info.family().startsWith(QStringLiteral("WenQuanYi")), qPrintable(info.family()));
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QVERIFY2(AllGlyphs(label->font(), label->text()), qPrintable(label->text()));
  }
  for (const char* item : kMenuItems) QVERIFY(AllGlyphs(window.menu->font(), QString::fromUtf8(item)));
  QVERIFY(AllGlyphs(window.quickHelp->font(), window.quickHelp->toPlainText()));
}

void MainWindowTest::startUpSelections() {
  Seams seams;
  MainWindow window;
  QVERIFY(window.shuffleStyle1->isChecked() && window.flatPositionBar->isChecked() && window.showEqualizerSliders->isChecked());
  QVERIFY(!window.shuffleStyle2->isChecked() && !window.sunkenPositionBar->isChecked() && !window.hideEqualizerSliders->isChecked());
  const SkinRequest request = window.Request();
  QVERIFY(request.shuffleStyle == ShuffleStyle::One);
  QVERIFY(request.positionBarStyle == PositionBarStyle::Flat);
  QVERIFY(request.equalizerSliders == EqualizerSliders::Shown);
  QVERIFY(window.quickHelp->isHidden() && window.quickHelpPanel->isHidden());
  QCOMPARE(window.skinNameEdit->text(), QString());
  QCOMPARE(window.folderNameEdit->text(), QString());
  // The 469 x 450 sample picture laid out under the 277 x 346 frame.
  QCOMPARE(window.PictureCanvas().ScaleWidth(), 469);
  QCOMPARE(window.PictureCanvas().ScaleHeight(), 450);
  QCOMPARE(request.picture, window.PictureCanvas().GetPicture());
  QCOMPARE(window.horizontalScroll->maximum(), 469 - 277);
  QCOMPARE(window.verticalScroll->maximum(), 450 - 346);
  QVERIFY(!window.horizontalScroll->isHidden() && !window.verticalScroll->isHidden());
  QCOMPARE(window.horizontalScroll->value(), 0);
  QCOMPARE(window.pictureView->pos(), QPoint(0, 0));
  QCOMPARE(window.pictureView->size(), QSize(473, 454));
  // No skinsdoc.skn beside the program: the skins folder is still unknown.
  QCOMPARE(window.Skins().folder, std::string());
  QCOMPARE(request.skinsFolder, std::string());
}

void MainWindowTest::skinNameIsCopiedToFolderName() {
  Seams seams;
  MainWindow window;
  QTest::keyClicks(window.skinNameEdit, QStringLiteral("abc"));
  QCOMPARE(window.folderNameEdit->text(), QStringLiteral("abc"));
  window.folderNameEdit->clear();
  QTest::keyClicks(window.folderNameEdit, QStringLiteral("xyz"));
  QCOMPARE(window.Request().folderName, std::string("xyz"));
  QTest::keyClicks(window.skinNameEdit, QStringLiteral("d"));
  QCOMPARE(window.folderNameEdit->text(), QStringLiteral("abcd"));
  QCOMPARE(window.Request().name, std::string("abcd"));
  QCOMPARE(window.Request().folderName, std::string("abcd"));
  window.skinNameEdit->setText(QStringLiteral("皮肤"));
  QCOMPARE(window.Request().folderName, std::string("皮肤"));
}

void MainWindowTest::optionButtonsChangeTheRequest() {
  Seams seams;
  MainWindow window;
  QTest::mouseClick(window.sunkenPositionBar, Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Sunken && !window.flatPositionBar->isChecked());
  QTest::mouseClick(window.hideEqualizerSliders, Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Hidden && !window.showEqualizerSliders->isChecked());
  QTest::mouseClick(window.shuffleStyle2, Qt::LeftButton);
  QVERIFY(window.Request().shuffleStyle == ShuffleStyle::Two && !window.shuffleStyle1->isChecked());
  QTest::mouseClick(window.showEqualizerSliders, Qt::LeftButton);
  QVERIFY(window.Request().equalizerSliders == EqualizerSliders::Shown);
  QTest::mouseClick(window.flatPositionBar, Qt::LeftButton);
  QVERIFY(window.Request().positionBarStyle == PositionBarStyle::Flat && !window.sunkenPositionBar->isChecked());
  QTest::mouseClick(window.shuffleStyle1, Qt::LeftButton);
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
  QVERIFY(window.quickHelp->isVisibleTo(&window));
}

void MainWindowTest::menuItemShowsLocatorOnce() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(0);
  QWidget* locator = VisibleWindow(QStringLiteral("locatorWindow"));
  QVERIFY(locator != nullptr);
  QCOMPARE(locator->windowTitle(), QStringLiteral("定位Skins目录"));
  QVERIFY(window.isVisible());  // the main window is not blocked or hidden
  window.RunMenuItem(0);
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), locator);
}

void MainWindowTest::menuItemOpenPictureAsksWithTheFilter() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(1);
  QCOMPARE(seams.dialogFilters.size(), 1);
  QVERIFY(seams.dialogFilters[0].startsWith(QStringLiteral("图片 (*.bmp *.jpg *.jpeg *.png *.webp *.gif *.tif *.tiff ")));
}

void MainWindowTest::menuItemPreviewHidesQuickHelpAndDraws() {
  Seams seams;
  MainWindow window;
  const std::filesystem::path file = seams.ProgramDir() / "p.bmp";
  WriteBmp(PatternPicture(480, 460), file);
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  window.horizontalScroll->setValue(7);
  window.verticalScroll->setValue(3);
  window.RunMenuItem(4);
  window.RunMenuItem(2);
  QVERIFY(window.quickHelp->isHidden() && window.quickHelpPanel->isHidden());
  // Interior pixel (x, y) of the preview, away from every bevel, is picture pixel
  // (7 + x, 3 + y); the view shows it 2 pixels in from its border.
  for (const QPoint p : {QPoint(5, 5), QPoint(60, 12), QPoint(200, 100)}) {
    QCOMPARE(window.MainBackgroundCanvas().Point(p.x(), p.y()), PatternColor(7 + p.x(), 3 + p.y()));
    QCOMPARE(GrabPixel(window.mainPreview, p.x() + 2, p.y() + 2), PatternColor(7 + p.x(), 3 + p.y()));
  }
  // The outer ring is lightened at the top-left corner.
  QCOMPARE(window.MainBackgroundCanvas().Point(0, 0), RefShade(PatternColor(7, 3), 64));
}

void MainWindowTest::menuItemQuickHelp() {
  Seams seams;
  MainWindow window;
  window.RunMenuItem(4);
  QVERIFY(window.quickHelp->isVisibleTo(&window) && window.quickHelpPanel->isVisibleTo(&window));
  QVERIFY(window.quickHelp->isReadOnly());
  const QString expected = QString::fromUtf8(kQuickHelpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QCOMPARE(window.quickHelp->toPlainText(), expected);
  QCOMPARE(expected.split(QLatin1Char('\n')).size(), 16);  // 15 lines and the final ending
  QVERIFY(expected.startsWith(QStringLiteral("快速帮助：\n一，首先请定位Winamp的皮肤目录，该目录是\n")));
  // A click on the text hides it again.
  QTest::mouseClick(window.quickHelp->viewport(), Qt::LeftButton);
  QVERIFY(window.quickHelp->isHidden() && window.quickHelpPanel->isHidden());
}

void MainWindowTest::menuItemAbout() {
  Seams seams;
  MainWindow window;
  window.show();
  window.RunMenuItem(5);
  auto* about = qobject_cast<AboutWindow*>(VisibleWindow(QStringLiteral("aboutWindow")));
  QVERIFY(about != nullptr);
  QCOMPARE(about->windowTitle(), QStringLiteral("关于Tarvel"));
  QCOMPARE(about->size(), QSize(339, 302));
  QCOMPARE(about->aboutText->toPlainText(), QStringLiteral("Tarvel\n\n版本：0.2\n功能：Winamp皮肤制作"));
  QVERIFY(about->aboutText->isReadOnly());
  QCOMPARE(about->closeButton->caption(), QStringLiteral("关闭"));
  QCOMPARE(about->closeButton->geometry(), QRect(128, 264, 81, 25));
  window.RunMenuItem(5);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), about);
  ClickButton(about->closeButton);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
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
  QCOMPARE(VisibleWindow(QStringLiteral("locatorWindow")), nullptr);
  QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
  QVERIFY(window.quickHelp->isHidden());
}

void MainWindowTest::cancelledOpenKeepsPictureAndPosition() {
  Seams seams;
  MainWindow window;
  const PicturePtr sample = window.PictureCanvas().GetPicture();
  window.horizontalScroll->setValue(40);
  window.verticalScroll->setValue(25);
  QCOMPARE(window.Request().cropX, 40);
  seams.nextOpenFile.clear();
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(window.Request().cropX, 40);
  QCOMPARE(window.Request().cropY, 25);
  QCOMPARE(window.pictureView->pos(), QPoint(-40, -25));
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
  // Every picture that is loaded is larger than the 277 x 346 interior (smaller ones are
  // refused), so both bars show.
  const Case cases[] = {{278, 347, true, true, 1, 1}, {277 + 23, 346 + 154, true, true, 23, 154}};
  for (const Case& c : cases) {
    const std::filesystem::path file = seams.ProgramDir() / ("p" + std::to_string(c.w) + ".bmp");
    WriteBmp(PatternPicture(c.w, c.h), file);
    seams.nextOpenFile = QString::fromStdString(file.string());
    window.RunMenuItem(1);
    QCOMPARE(window.PictureCanvas().ScaleWidth(), c.w);
    QCOMPARE(window.pictureView->size(), QSize(c.w + 4, c.h + 4));
    QCOMPARE(!window.horizontalScroll->isHidden(), c.hVisible);
    QCOMPARE(!window.verticalScroll->isHidden(), c.vVisible);
    QCOMPARE(window.horizontalScroll->maximum(), c.hMax);
    QCOMPARE(window.verticalScroll->maximum(), c.vMax);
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
  window.horizontalScroll->setValue(12);
  const std::filesystem::path file = seams.ProgramDir() / "坏图片.bmp";
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
  seams.nextOpenFile = QString::fromStdString(file.string());
  window.RunMenuItem(1);
  QCOMPARE(window.PictureCanvas().GetPicture(), sample);
  QCOMPARE(window.pictureView->size(), QSize(473, 454));
  QCOMPARE(window.horizontalScroll->value(), 12);
  QCOMPARE(window.pictureView->pos(), QPoint(-12, 0));
  QCOMPARE(window.horizontalScroll->maximum(), 192);
  QCOMPARE(seams.presenter.shown.size(), std::size_t{1});
  const Message& m = seams.presenter.shown[0].message;
  QVERIFY2(QString::fromStdString(m.text).contains(QString::fromStdString(file.string())), m.text.c_str());
  QCOMPARE(m.icon, MessageIcon::Warning);
}

void MainWindowTest::scrollBarsMoveThePicture() {
  Seams seams;
  MainWindow window;
  window.horizontalScroll->setValue(30);
  QCOMPARE(window.pictureView->pos(), QPoint(-30, 0));
  window.verticalScroll->setValue(104);
  QCOMPARE(window.pictureView->pos(), QPoint(-30, -104));
  QCOMPARE(window.Request().cropX, 30);
  QCOMPARE(window.Request().cropY, 104);
  // A thumb drag moves the picture while it goes on.
  QVERIFY(window.horizontalScroll->hasTracking());
  window.horizontalScroll->setSliderDown(true);
  window.horizontalScroll->setSliderPosition(50);
  QCOMPARE(window.pictureView->pos().x(), -50);
  window.horizontalScroll->setSliderDown(false);
  QCOMPARE(window.pictureView->pos().x(), -50);
}

QObject* NewMainWindowTest() { return new MainWindowTest; }

}  // namespace tarvel::test

#include "MainWindowTest.moc"
