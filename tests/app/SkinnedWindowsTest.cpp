// The tool's windows drawn by the interface skin kit: the main window through the start-up
// step that applies the skin's settings, the other windows loading their frame, panels and
// button themselves; skin folders with missing or broken files; moving and resizing the main
// window by its frame.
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
#include "uikit/KitLabel.h"
#include "uikit/ListObject.h"
#include "uikit/PictureStrip.h"
#include "uikit/SkinFiles.h"
#include "uikit/ctrl_Panel.h"
#include "uikit/ctrl_SkinableButton.h"
#include "uikit/ctrl_SkinableForm.h"
#include "uikit/mdul_Main.h"

namespace tarvel::test {

namespace {

const QString kBuiltIn = QStringLiteral(":/Skins/Titanium");

QImage SkinPicture(const QString& name) { return uikit::LoadSkinPicture(kBuiltIn + "/" + name).value_or(QImage()); }

// A panel is drawn when its top strip shows the skin's top edge tile.
bool PanelDrawn(uikit::ctrl_Panel* panel) {
  const auto* top = panel->findChild<uikit::PictureStrip*>(QStringLiteral("pic_UpBorder"));
  return top->width() == panel->width() && top->Image().pixel(30, 4) == SkinPicture("img_Panel.bmp").pixel(30, 4);
}

// A frame is drawn when it covers its window and its bottom border shows the skin's tiles.
bool FrameDrawn(uikit::ctrl_SkinableForm* frame, QWidget* window) {
  const auto* down = frame->findChild<uikit::PictureStrip*>(QStringLiteral("pic_DownBorder"));
  return frame->HostWindow() == window && frame->size() == window->size() && down->y() == window->height() - 10 &&
         down->Image().pixel(20, 5) == SkinPicture("img_Borders.bmp").pixel(22, 5);
}

bool ButtonDrawn(uikit::ctrl_SkinableButton* button) {
  const auto* face = button->findChild<uikit::PictureStrip*>(QStringLiteral("pic_Button"));
  return face->Image().pixel(20, 12) == SkinPicture("img_Buttons.bmp").pixel(20, 12);
}

// The main window's menu draws its top strip from the skin's list image.
bool MenuDrawn(ctrl_ListObject* list) {
  return list->grab().toImage().pixel(30, 12) == SkinPicture("img_ListObject.bmp").pixel(30, 12);
}

// A copy of the default skin beside the program, for a test to break.
QString CopySkinBeside(const Seams& seams) {
  const QString folder = seams.ProgramFolder() + "/Skins/Titanium";
  QDir().mkpath(folder);
  for (const QString& name : QDir(kBuiltIn).entryList(QDir::Files)) QFile::copy(kBuiltIn + "/" + name, folder + "/" + name);
  for (const QString& name : QDir(folder).entryList(QDir::Files))
    QFile(folder + "/" + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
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
    uikit::ctrl_SkinableForm* frame = window.ctrl_SkinableForm;
    QVERIFY(FrameDrawn(frame, &window));
    // The skin's settings reached the frame and the menu.
    QCOMPARE(frame->BackColor(), 14867673);
    QCOMPARE(frame->CaptionTop(), 120);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(217, 220, 226));
    QCOMPARE(frame->findChild<uikit::KitLabel*>(QStringLiteral("lbl_Caption"))->Text(), QStringLiteral("Tarvel"));
    QCOMPARE(window.ctrl_ListObject->ForeColor(), 2498074);
    QVERIFY(MenuDrawn(window.ctrl_ListObject));
    for (uikit::ctrl_Panel* panel : {window.ctrl_Panel1, window.ctrl_Panel2, window.ctrl_Panel3, window.ctrl_Panel4,
                                     window.ctrl_Panel5, window.ctrl_Panel6, window.ctrl_Panel7, window.ctrl_Panel8,
                                     window.ctrl_Panel9})
      QVERIFY2(PanelDrawn(panel), qPrintable(panel->objectName()));
    QVERIFY(uikit::ShapeSkinPath().isEmpty());
    QVERIFY(window.mask().isEmpty());
  }

  void secondaryWindowsAreSkinned() {
    Seams seams;
    MainWindow window;
    window.show();
    window.RunMenuItem(0);
    window.RunMenuItem(5);
    auto* locator = qobject_cast<LocatorWindow*>(window.Form2.data());
    auto* about = qobject_cast<AboutWindow*>(window.frmAbout.data());
    ProgressWindow progress;
    QVERIFY(FrameDrawn(locator->ctrl_SkinableForm, locator));
    QVERIFY(PanelDrawn(locator->ctrl_Panel) && PanelDrawn(locator->ctrl_Panel1));
    QVERIFY(ButtonDrawn(locator->Command1));
    QVERIFY(FrameDrawn(about->ctrl_SkinableForm, about));
    QVERIFY(PanelDrawn(about->ctrl_Panel));
    QVERIFY(ButtonDrawn(about->Command1));
    QVERIFY(FrameDrawn(progress.ctrl_SkinableForm, &progress));
    QVERIFY(PanelDrawn(progress.ctrl_Panel));
    for (QWidget* w : {static_cast<QWidget*>(locator), static_cast<QWidget*>(about), static_cast<QWidget*>(&progress)}) {
      QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
      auto* frame = w->findChild<uikit::ctrl_SkinableForm*>();
      QVERIFY(!frame->AllowResizing() && !frame->MaximizeBtn());
      QCOMPARE(frame->findChild<uikit::KitLabel*>(QStringLiteral("lbl_Caption"))->Text(), w->windowTitle());
    }
  }

  // The close button shows its hover look until the pointer moves over the window's frame.
  void closeButtonDropsItsHoverLook() {
    Seams seams;
    AboutWindow about;
    auto* face = about.Command1->findChild<QWidget*>(QStringLiteral("pic_Button"));
    QMouseEvent over(QEvent::MouseMove, QPointF(3, 20), QPointF(3, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(face, &over);
    QCOMPARE(about.Command1->CurrentLook(), uikit::ctrl_SkinableButton::Look::Hover);
    QMouseEvent away(QEvent::MouseMove, QPointF(30, 280), QPointF(30, 280), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(about.ctrl_SkinableForm, &away);
    QCOMPARE(about.Command1->CurrentLook(), uikit::ctrl_SkinableButton::Look::Normal);
  }

  // A skin folder beside the program with a missing or broken file: the windows open, what
  // can be drawn is drawn, and the main window keeps its menu and finishes its start-up.
  void brokenSkinFolder_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // empty: the file is removed
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("panels");
    QTest::addColumn<bool>("menu");
    QTest::newRow("caption image missing") << "img_Caption_Center.bmp" << QByteArray() << false << false << false;
    QTest::newRow("caption button broken") << "img_Button_Close.gif" << QByteArray("GIF89a?") << false << false << false;
    QTest::newRow("panel sheet missing") << "img_Panel.bmp" << QByteArray() << true << false << false;
    QTest::newRow("list image broken") << "img_ListObject.bmp" << QByteArray("BM") << true << true << false;
    QTest::newRow("button sheet missing") << "img_Buttons.bmp" << QByteArray() << true << true << true;
    QTest::newRow("settings missing") << "Settings.ini" << QByteArray() << true << true << true;
  }
  void brokenSkinFolder() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, frame);
    QFETCH(bool, panels);
    QFETCH(bool, menu);
    Seams seams;
    const QString folder = CopySkinBeside(seams);
    if (content.isEmpty())
      QFile::remove(folder + "/" + file);
    else
      Write(folder + "/" + file, content);
    MainWindow window;
    QCOMPARE(window.ctrl_SkinableForm->SkinPath(), folder);
    QCOMPARE(window.ctrl_ListObject->ItemCount(), 8);      // the menu keeps its commands
    QCOMPARE(window.HScroll1->maximum(), 192);  // later start-up steps ran
    QCOMPARE(FrameDrawn(window.ctrl_SkinableForm, &window), frame);
    QCOMPARE(PanelDrawn(window.ctrl_Panel1), panels);
    QCOMPARE(MenuDrawn(window.ctrl_ListObject), menu);
    window.show();
    window.RunMenuItem(5);
    auto* about = qobject_cast<AboutWindow*>(VisibleWindow(QStringLiteral("frmAbout")));
    QVERIFY(about != nullptr);
    ClickButton(about->Command1);  // the button works whether its face could be drawn or not
    QCOMPARE(VisibleWindow(QStringLiteral("frmAbout")), nullptr);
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
    QCOMPARE(window.ctrl_SkinableForm->BackColor(), 0);
    QCOMPARE(window.ctrl_SkinableForm->CaptionTop(), 0);
    QCOMPARE(window.ctrl_SkinableForm->CaptionColor(), 255);
    QCOMPARE(window.ctrl_ListObject->ForeColor(), 0);
    QVERIFY(FrameDrawn(window.ctrl_SkinableForm, &window));
    QVERIFY(MenuDrawn(window.ctrl_ListObject));
  }

  // The main window moves by its caption and resizes by its edges; its outline never changes.
  void mainWindowMovesAndResizes() {
    Seams seams;
    MainWindow window;
    window.move(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    auto* caption = window.ctrl_SkinableForm->findChild<QWidget*>(QStringLiteral("lbl_Caption"));
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(caption, QPoint(60, 25));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(60, 25));
    QCOMPARE(window.pos(), start + QPoint(50, 20));
    auto* right = window.ctrl_SkinableForm->findChild<QWidget*>(QStringLiteral("pic_RightBorder"));
    QTest::mousePress(right, Qt::LeftButton, {}, QPoint(5, 100));
    QTest::mouseMove(right, QPoint(45, 100));
    QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(45, 100));
    QCOMPARE(window.size(), QSize(828, 555));
    QCOMPARE(window.ctrl_SkinableForm->size(), QSize(828, 555));
    QVERIFY(window.mask().isEmpty());
  }
};

QObject* NewSkinnedWindowsTest() { return new SkinnedWindowsTest; }

}  // namespace tarvel::test

#include "SkinnedWindowsTest.moc"
