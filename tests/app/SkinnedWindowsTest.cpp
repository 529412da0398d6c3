// The tool's windows drawn by the interface skin kit: every window takes the installed skin
// through the one applier; skin folders with missing or broken files; moving and resizing the
// main window by its frame, and its outline.
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "app/AboutWindow.h"
#include "app/LocatorWindow.h"
#include "app/MainWindow.h"
#include "app/ProgressWindow.h"
#include "tests/app/AppTests.h"
#include "uikit/BuiltInFiles.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/ShapedWindow.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel::test {

namespace {

const char* const kSkinFiles[] = {
    "Settings.ini",           "Transparency.ini",      "img_Caption_Left.bmp",    "img_Caption_Center.bmp",
    "img_Caption_Right.bmp",  "img_Button_Close.gif",  "img_Button_Restore.gif",  "img_Button_Maximize.gif",
    "img_Button_Minimize.gif", "img_Borders.bmp",      "img_Buttons.bmp",         "img_Panel.bmp",
    "img_ListObject.bmp",
};

QImage SkinPicture(const char* name) { return uikit::BuiltInImage(std::string("Skins/Titanium/") + name); }

// A panel is drawn when its top strip shows the skin's top edge tile.
bool PanelDrawn(uikit::SkinnedPanel* panel) {
  const auto* top = panel->findChild<uikit::PictureStrip*>(QStringLiteral("topBorder"));
  return top->width() == panel->width() && top->Image().pixel(30, 4) == SkinPicture("img_Panel.bmp").pixel(30, 4);
}

// A frame is drawn when it covers its window and its bottom border shows the skin's tiles.
bool FrameDrawn(uikit::SkinnedFrame* frame, QWidget* window) {
  const auto* down = frame->findChild<uikit::PictureStrip*>(QStringLiteral("bottomBorder"));
  return frame->Host() == window && frame->size() == window->size() && down->y() == window->height() - 10 &&
         down->Image().pixel(20, 5) == SkinPicture("img_Borders.bmp").pixel(22, 5);
}

bool ButtonDrawn(uikit::SkinnedButton* button) {
  const auto* face = button->findChild<uikit::PictureStrip*>(QStringLiteral("face"));
  return face->Image().pixel(20, 12) == SkinPicture("img_Buttons.bmp").pixel(20, 12);
}

// The main window's menu draws its top strip from the skin's list image.
bool MenuDrawn(uikit::ItemListMenu* list) {
  return list->grab().toImage().pixel(30, 12) == SkinPicture("img_ListObject.bmp").pixel(30, 12);
}

// A copy of the default skin beside the program, for a test to break.
QString CopySkinBeside(const Seams& seams) {
  const QString folder = seams.ProgramFolder() + "/Skins/Titanium";
  QDir().mkpath(folder);
  for (const char* name : kSkinFiles) {
    QFile file(folder + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(*uikit::BuiltInFile(std::string("Skins/Titanium/") + name));
  }
  return folder;
}

void Write(const QString& file, const QByteArray& text) {
  QFile f(file);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text);
}

}  // namespace

class SkinnedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowIsSkinned() {
    Seams seams;
    MainWindow window;
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    uikit::SkinnedFrame* frame = Find<uikit::SkinnedFrame>(window, "skinnedFrame");
    QVERIFY(FrameDrawn(frame, &window));
    // The skin's settings reached the frame and the menu.
    QCOMPARE(frame->WindowColor(), QColor(217, 220, 226));
    QCOMPARE(frame->CaptionTop(), 8);  // 120 twips
    QCOMPARE(window.palette().color(QPalette::Window), QColor(217, 220, 226));
    QCOMPARE(frame->findChild<uikit::KitLabel*>(QStringLiteral("captionText"))->Text(), QStringLiteral("Tarvel"));
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->TextColor(), QColor(26, 30, 38));
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->HoverTextColor(), QColor(18, 62, 138));  // 9059858
    QVERIFY(MenuDrawn(Find<uikit::ItemListMenu>(window, "itemListMenu")));
    for (uikit::SkinnedPanel* panel : {Find<uikit::SkinnedPanel>(window, "picturePanel"), Find<uikit::SkinnedPanel>(window, "previewPanel"), Find<uikit::SkinnedPanel>(window, "positionBarStylePanel"), Find<uikit::SkinnedPanel>(window, "skinNamePanel"), Find<uikit::SkinnedPanel>(window, "folderNamePanel"),
                                       Find<uikit::SkinnedPanel>(window, "quickHelpPanel"), Find<uikit::SkinnedPanel>(window, "buttonStylePanel"), Find<uikit::SkinnedPanel>(window, "linksPanel"), Find<uikit::SkinnedPanel>(window, "equalizerSliderPanel")})
      QVERIFY2(PanelDrawn(panel), qPrintable(panel->objectName()));
    // The skin's outline file cuts the window's corners 3 px deep.
    QVERIFY(!window.mask().contains(QPoint(0, 0)) && !window.mask().contains(QPoint(787, 567)));
    QVERIFY(window.mask().contains(QPoint(3, 3)) && window.mask().contains(QPoint(784, 564)));
    QCOMPARE(window.mask().boundingRect(), QRect(0, 0, 788, 568));
    // and draws its outline, 2 px of black, along the edges over the frame.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.pixel(400, 0), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(0, 300), qRgb(0, 0, 0));
    QVERIFY(shown.pixel(400, 2) != qRgb(0, 0, 0));
  }

  void secondaryWindowsAreSkinned() {
    Seams seams;
    MainWindow window;
    window.show();
    window.RunMenuItem(0);
    window.RunMenuItem(5);
    auto* locator = window.findChild<LocatorWindow*>();
    auto* about = window.findChild<AboutWindow*>();
    ProgressWindow progress;
    QVERIFY(FrameDrawn(locator->frame, locator));
    QVERIFY(PanelDrawn(locator->drivePanel) && PanelDrawn(locator->folderPanel));
    QVERIFY(ButtonDrawn(locator->closeButton));
    QVERIFY(FrameDrawn(about->frame, about));
    QVERIFY(PanelDrawn(about->textPanel));
    QVERIFY(ButtonDrawn(about->closeButton));
    QVERIFY(FrameDrawn(progress.frame, &progress));
    QVERIFY(PanelDrawn(progress.progressPanel));
    for (QWidget* w : {static_cast<QWidget*>(locator), static_cast<QWidget*>(about), static_cast<QWidget*>(&progress)}) {
      QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
      auto* frame = w->findChild<uikit::SkinnedFrame*>();
      QVERIFY(!frame->AllowResizing() && !frame->HasMaximizeButton());
      QCOMPARE(frame->WindowColor(), QColor(217, 220, 226));
      QCOMPARE(frame->findChild<uikit::KitLabel*>(QStringLiteral("captionText"))->Text(), w->windowTitle());
      // Only the main window takes the skin's outline.
      QVERIFY(w->mask().isEmpty());
    }
  }

  // The close button shows its hover look until the pointer moves over the window's frame.
  void closeButtonDropsItsHoverLook() {
    Seams seams;
    AboutWindow about;
    auto* face = about.closeButton->findChild<QWidget*>(QStringLiteral("face"));
    QMouseEvent over(QEvent::MouseMove, QPointF(3, 20), QPointF(3, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(face, &over);
    QCOMPARE(about.closeButton->CurrentLook(), uikit::SkinnedButton::Look::Hover);
    QMouseEvent away(QEvent::MouseMove, QPointF(30, 280), QPointF(30, 280), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(about.frame, &away);
    QCOMPARE(about.closeButton->CurrentLook(), uikit::SkinnedButton::Look::Normal);
  }

  // A skin folder beside the program with a missing or broken file: the windows open and the
  // main window keeps its menu and finishes its start-up. A picture missing or broken makes
  // the built-in skin the one used, as a whole: the window is never skinned by halves. A
  // missing settings file keeps the folder's pictures.
  void brokenSkinFolder_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // empty: the file is removed
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("caption image missing") << "img_Caption_Center.bmp" << QByteArray() << true;
    QTest::newRow("caption button broken") << "img_Button_Close.gif" << QByteArray("GIF89a?") << true;
    QTest::newRow("panel sheet missing") << "img_Panel.bmp" << QByteArray() << true;
    QTest::newRow("list image broken") << "img_ListObject.bmp" << QByteArray("BM") << true;
    QTest::newRow("button sheet missing") << "img_Buttons.bmp" << QByteArray() << true;
    QTest::newRow("settings missing") << "Settings.ini" << QByteArray() << false;
  }
  void brokenSkinFolder() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, builtIn);
    Seams seams;
    const QString folder = CopySkinBeside(seams);
    if (content.isEmpty())
      QFile::remove(folder + "/" + file);
    else
      Write(folder + "/" + file, content);
    MainWindow window;
    QCOMPARE(uikit::InstalledInterfaceSkin().folder, builtIn ? QString() : folder);
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->ItemCount(), 8);      // the menu keeps its commands
    QCOMPARE(Find<QScrollBar>(window, "horizontalScroll")->maximum(), 192);  // later start-up steps ran
    QVERIFY(FrameDrawn(Find<uikit::SkinnedFrame>(window, "skinnedFrame"), &window));
    QVERIFY(PanelDrawn(Find<uikit::SkinnedPanel>(window, "picturePanel")));
    QVERIFY(MenuDrawn(Find<uikit::ItemListMenu>(window, "itemListMenu")));
    window.show();
    window.RunMenuItem(5);
    auto* about = qobject_cast<AboutWindow*>(VisibleWindow(QStringLiteral("aboutWindow")));
    QVERIFY(about != nullptr);
    ClickButton(about->closeButton);
    QCOMPARE(VisibleWindow(QStringLiteral("aboutWindow")), nullptr);
  }

  // A skin without an outline file leaves the main window rectangular.
  void skinWithoutOutline() {
    Seams seams;
    const QString folder = CopySkinBeside(seams);
    QFile::remove(folder + "/Transparency.ini");
    MainWindow window;
    QVERIFY(FrameDrawn(Find<uikit::SkinnedFrame>(window, "skinnedFrame"), &window));
    QVERIFY(window.mask().isEmpty());
    window.resize(700, 500);
    QVERIFY(window.mask().isEmpty());
  }

  // Odd values in "Settings.ini" read as the Part says: no number reads as 0, a number that
  // does not fit its field too.
  void oddSettings() {
    Seams seams;
    const QString folder = CopySkinBeside(seams);
    Write(folder + "/Settings.ini",
          "[SkinableForm]\r\nBackColor=white\r\nCaptionTop=99999\r\nCaptionColor=2 55\r\n"
          "[ListObject]\r\nForeColor=-1e999\r\n");
    MainWindow window;
    QCOMPARE(Find<uikit::SkinnedFrame>(window, "skinnedFrame")->WindowColor(), QColor(Qt::black));
    QCOMPARE(Find<uikit::SkinnedFrame>(window, "skinnedFrame")->CaptionTop(), 0);
    QCOMPARE(Find<uikit::SkinnedFrame>(window, "skinnedFrame")->CaptionColor(), QColor(255, 0, 0));
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->TextColor(), QColor(Qt::black));
    QVERIFY(FrameDrawn(Find<uikit::SkinnedFrame>(window, "skinnedFrame"), &window));
    QVERIFY(MenuDrawn(Find<uikit::ItemListMenu>(window, "itemListMenu")));
  }

  // The main window moves by its caption; its size is fixed, so its edges do not resize it.
  void mainWindowMovesAndResizes() {
    Seams seams;
    MainWindow window;
    window.move(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    auto* caption = Find<uikit::SkinnedFrame>(window, "skinnedFrame")->findChild<QWidget*>(QStringLiteral("captionText"));
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(caption, QPoint(60, 25));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(60, 25));
    QCOMPARE(window.pos(), start + QPoint(50, 20));
    auto* right = Find<uikit::SkinnedFrame>(window, "skinnedFrame")->findChild<QWidget*>(QStringLiteral("rightBorder"));
    QTest::mousePress(right, Qt::LeftButton, {}, QPoint(5, 100));
    QTest::mouseMove(right, QPoint(45, 100));
    QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(45, 100));
    QCOMPARE(window.size(), QSize(788, 568));
    QCOMPARE(Find<uikit::SkinnedFrame>(window, "skinnedFrame")->size(), QSize(788, 568));
    QCOMPARE(window.mask().boundingRect(), QRect(0, 0, 788, 568));
  }
};

QObject* NewSkinnedWindowsTest() { return new SkinnedWindowsTest; }

}  // namespace tarvel::test

#include "SkinnedWindowsTest.moc"
