// The skinned frame: layout and tiling for the window's size, caption buttons, options, a skin
// lacking pictures, and the notification-area icon.
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitImage.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/SkinnedFrame.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

struct Framed {
  std::unique_ptr<QWidget> host;
  SkinnedFrame* frame;

  template <typename T = PictureStrip>
  T* Part(const char* name) const {
    return frame->findChild<T*>(QString::fromLatin1(name));
  }
  QImage Image(const char* name) const { return Part(name)->Image(); }
};

Framed MakeFramed(int w, int h) {
  Framed f{std::make_unique<QWidget>(), nullptr};
  f.host->resize(w, h);
  f.frame = new SkinnedFrame(f.host.get());
  return f;
}

InterfaceSkin Loaded(const SyntheticSkin& skin) { return InterfaceSkin::Load(skin.Path()); }

QRgb BackOf(const PictureStrip* s) { return s->BackColor().rgb(); }

}  // namespace

class SkinnedFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutForTheWindowSize() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    QCOMPARE(f.frame->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(f.Part("leftCaption")->geometry(), QRect(0, 0, kLeftW, kCaptionH));
    QCOMPARE(f.Part("centerCaption")->geometry(), QRect(kLeftW, 0, 300 - kLeftW - kRightW, kCaptionH));
    QCOMPARE(f.Part("rightCaption")->geometry(), QRect(300 - kRightW, 0, kRightW, kCaptionH));
    QCOMPARE(f.Part<KitLabel>("captionText")->geometry(), QRect(0, 0, 300 - kLeftW - kRightW, 13));
    QCOMPARE(f.Part("leftBorder")->geometry(), QRect(0, kCaptionH, 10, 200 - kCaptionH));
    QCOMPARE(f.Part("rightBorder")->geometry(), QRect(290, kCaptionH, 10, 200 - kCaptionH));
    QCOMPARE(f.Part("bottomBorder")->geometry(), QRect(0, 190, 300, 10));
    QVERIFY(f.Part("bottomBorder")->isVisibleTo(f.host.get()));
    QVERIFY(!f.Part("borderTiles")->isVisibleTo(f.host.get()));
  }

  // Buttons stand edge to edge from the right, 5 px from the end and 3 px from the top;
  // restore and maximise share a slot, and minimise leaves room for it.
  void captionButtonPositions() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    const int R = kRightW;
    QCOMPARE(f.Part<KitImage>("closeButton")->geometry(), QRect(R - kCloseW - 5, 3, kCloseW, kButtonH));
    QCOMPARE(f.Part<KitImage>("restoreButton")->pos(), QPoint(R - kRestoreW - kCloseW - 5, 3));
    QCOMPARE(f.Part<KitImage>("maximizeButton")->pos(), QPoint(R - kMaximizeW - kCloseW - 5, 3));
    QCOMPARE(f.Part<KitImage>("minimizeButton")->pos(), QPoint(R - kMinimizeW - kMaximizeW - kCloseW - 5, 3));
    QVERIFY(f.Part<KitImage>("maximizeButton")->isVisibleTo(f.host.get()));
    QVERIFY(!f.Part<KitImage>("restoreButton")->isVisibleTo(f.host.get()));
    QCOMPARE(f.Part<KitImage>("closeButton")->Picture().pixel(3, 4), Code(3, 4, kClose));
  }

  // Without a maximise button the minimise button first stands beside the close button; after
  // a layout it leaves an empty slot one maximise-button width wide.
  void minimiseLeavesTheMaximiseSlot() {
    Framed f = MakeFramed(300, 200);
    f.frame->SetMaximizeButton(false);
    auto* min = f.Part<KitImage>("minimizeButton");
    auto* max = f.Part<KitImage>("maximizeButton");
    auto* close = f.Part<KitImage>("closeButton");
    const int R = f.Part("rightCaption")->width();
    QCOMPARE(min->x(), R - min->width() - close->width() - 5);
    QVERIFY(!max->isVisibleTo(f.host.get()));
    const int before = min->x();
    QVERIFY(f.frame->Apply(InterfaceSkin::BuiltIn()));
    QCOMPARE(min->x(), before - max->width());
    QVERIFY(!max->isVisibleTo(f.host.get()));
  }

  // From x = 50 on, the centre strip repeats its first 50 columns.
  void centreStripRepeatsItsFirstFiftyColumns_data() {
    QTest::addColumn<int>("windowWidth");
    for (int centre : {25, 26, 49, 60, 120, 125, 206, 700})
      QTest::newRow(qPrintable(QString("centre %1").arg(centre))) << centre + kLeftW + kRightW;
  }
  void centreStripRepeatsItsFirstFiftyColumns() {
    QFETCH(int, windowWidth);
    SyntheticSkin skin;
    Framed f = MakeFramed(windowWidth, 120);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    const QImage img = f.Image("centerCaption");
    QCOMPARE(img.width(), windowWidth - kLeftW - kRightW);
    for (int x = 0; x < img.width(); ++x)
      for (int y : {0, 20, 47}) QCOMPARE(Decode(img.pixel(x, y)), (Source{x < 50 ? x : x % 50, y, kCenterCaption}));
  }

  // Bottom-edge tiles 9 px apart from x = 0, then the corners at 0 and W - 10.
  void bottomBorderTiles_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("300: tiles at 0..297") << 300;
    QTest::newRow("301") << 301;
    QTest::newRow("94") << 94;
  }
  void bottomBorderTiles() {
    QFETCH(int, width);
    SyntheticSkin skin;
    Framed f = MakeFramed(width, 150);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    const QImage img = f.Image("bottomBorder");
    QCOMPARE(img.size(), QSize(width, 10));
    for (int x = 0; x < width; ++x)
      for (int y : {0, 9}) {
        Source expected{20 + x % 9, y, kBorders};
        if (x < 10) expected = {10 + x, y, kBorders};
        if (x >= width - 10) expected = {40 + x - (width - 10), y, kBorders};
        QCOMPARE(Decode(img.pixel(x, y)), expected);
      }
  }

  // n = round((H - left caption height) / 10) tiles from y = 0 in both side borders; rows
  // beyond them keep the strip's background (the bottom border covers them).
  void sideBorderTiles_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tiles");
    QTest::newRow("152 rows: 15 tiles") << 200 << 15;
    QTest::newRow("155 rows: 15.5 goes to 16") << 203 << 16;
    QTest::newRow("145 rows: 14.5 goes to 14") << 193 << 14;
    QTest::newRow("158 rows: 16") << 206 << 16;
  }
  void sideBorderTiles() {
    QFETCH(int, height);
    QFETCH(int, tiles);
    SyntheticSkin skin;
    Framed f = MakeFramed(200, height);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    for (const char* name : {"leftBorder", "rightBorder"}) {
      const PictureStrip* s = f.Part(name);
      const int tileX = QByteArray(name) == "leftBorder" ? 0 : 30;
      QCOMPARE(s->Image().height(), height - kCaptionH);
      for (int y = 0; y < s->Image().height(); ++y) {
        if (y < 10 * tiles)
          QCOMPARE(Decode(s->Image().pixel(4, y)), (Source{tileX + 4, y % 10, kBorders}));
        else
          QCOMPARE(s->Image().pixel(4, y), BackOf(s));
      }
    }
  }

  // The right border starts below the right caption but takes its tile count from the left one.
  void rightBorderCountsFromTheLeftCaption() {
    SyntheticSkin skin;
    SyntheticPicture(kRightW, 40, kRightCaption).save(skin.File("img_Caption_Right.bmp"), "BMP");
    Framed f = MakeFramed(200, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    const PictureStrip* right = f.Part("rightBorder");
    QCOMPARE(right->geometry(), QRect(190, 40, 10, 160));
    QCOMPARE(Decode(right->Image().pixel(0, 149)), (Source{30, 9, kBorders}));
    QCOMPARE(right->Image().pixel(0, 150), BackOf(right));  // 15 tiles, from 152 rows
  }

  void screenShowsTheStrips() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    const QImage screen = f.host->grab().toImage();
    QCOMPARE(Decode(screen.pixel(3, 40)), (Source{3, 40, kLeftCaption}));
    QCOMPARE(Decode(screen.pixel(kLeftW + 70, 2)), (Source{20, 2, kCenterCaption}));
    QCOMPARE(Decode(screen.pixel(232, 45)), (Source{2, 45, kRightCaption}));
    QCOMPARE(Decode(screen.pixel(5, 100)), (Source{5, 2, kBorders}));
    QCOMPARE(Decode(screen.pixel(295, 195)), (Source{45, 5, kBorders}));  // bottom-right corner on top
    QCOMPARE(Decode(screen.pixel(300 - kRightW + 53, 3)), (Source{0, 0, kClose}));
  }

  // The window colour, caption colour and caption offset come from the skin's settings.
  void coloursAndCaptionTop() {
    SyntheticSkin skin;
    skin.WriteText("Settings.ini", "[SkinableForm]\r\nBackColor=65280\r\nCaptionTop=195\r\nCaptionColor=255\r\n");
    Framed f = MakeFramed(300, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    QCOMPARE(f.host->palette().color(QPalette::Window), QColor(0, 255, 0));
    auto* label = f.Part<KitLabel>("captionText");
    QCOMPARE(label->Color(), QColor(255, 0, 0));
    QCOMPARE(label->y(), 13);  // 195 twips
    QCOMPARE(f.frame->WindowColor(), QColor(0, 255, 0));
    // A refresh keeps the skin's colours.
    f.host->resize(320, 200);
    f.frame->Refresh();
    QCOMPARE(f.host->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(label->y(), 13);
  }

  // The caption is drawn in the caption bar and titles the window at every apply.
  void captionTitlesTheWindow() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    auto* label = f.Part<KitLabel>("captionText");
    QCOMPARE(label->Text(), QString("Caption"));
    f.frame->SetCaption(QString::fromUtf8("定位Skins目录"));
    QCOMPARE(label->Text(), QString::fromUtf8("定位Skins目录"));
    QVERIFY(f.frame->Apply(Loaded(skin)));
    QCOMPARE(f.host->windowTitle(), QString::fromUtf8("定位Skins目录"));
  }

  void options() {
    QWidget host;
    SkinnedFrame frame(&host);
    QCOMPARE(frame.objectName(), QString("skinnedFrame"));
    QCOMPARE(frame.CaptionTop(), 0);
    QVERIFY(frame.HasMaximizeButton() && frame.AllowResizing());
    frame.SetMinimizeButton(false);
    frame.SetSystemIcon(false);
    frame.SetAllowResizing(false);
    QVERIFY(!frame.findChild<KitImage*>("minimizeButton")->isVisibleTo(&host));
    QVERIFY(!frame.findChild<KitImage*>("icon")->isVisibleTo(&host));
    QVERIFY(!frame.AllowResizing());
  }

  // A skin lacking one of the frame's pictures lays nothing out, but the window already has
  // its colour and title; a later apply of a complete skin works.
  void skinLackingAPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("missing");
    for (const char* name : {"img_Caption_Left.bmp", "img_Caption_Center.bmp", "img_Caption_Right.bmp",
                             "img_Button_Close.gif", "img_Button_Restore.gif", "img_Button_Maximize.gif",
                             "img_Button_Minimize.gif", "img_Borders.bmp"}) {
      QTest::newRow(qPrintable(QString("missing ") + name)) << QString(name) << true;
      QTest::newRow(qPrintable(QString("broken ") + name)) << QString(name) << false;
    }
  }
  void skinLackingAPicture() {
    QFETCH(QString, file);
    QFETCH(bool, missing);
    SyntheticSkin broken;
    if (missing)
      broken.Remove(file);
    else
      broken.WriteBroken(file);
    Framed f = MakeFramed(300, 200);
    f.frame->SetCaption("Host");
    QVERIFY(!f.frame->Apply(Loaded(broken)));
    QCOMPARE(f.host->windowTitle(), QString("Host"));        // done before the pictures
    QCOMPARE(f.Part("bottomBorder")->geometry().y(), 0);     // nothing laid out
    QCOMPARE(f.Part("bottomBorder")->width(), 0);
    f.frame->Refresh();  // lays out from the pictures the frame holds: the built-in ones
    QCOMPARE(f.Part("bottomBorder")->geometry(), QRect(0, 190, 300, 10));

    SyntheticSkin good;
    QVERIFY(f.frame->Apply(Loaded(good)));
    QCOMPARE(Decode(f.Image("bottomBorder").pixel(20, 5)), (Source{22, 5, kBorders}));
  }

  void maximiseThenRestore() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->Apply(Loaded(skin)));
    f.Part("leftCaption")->CopyArea(0, 0, 5, 5, *f.Part("borderTiles"), 0, 0);  // drawn over
    auto* max = f.Part<KitImage>("maximizeButton");
    auto* restore = f.Part<KitImage>("restoreButton");
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(f.host->isMaximized());
    QVERIFY(!max->isVisible());
    QVERIFY(restore->isVisible());
    // The window system gives the window its new size when it gets to it; the frame follows.
    QTRY_VERIFY(f.host->width() > 300);
    const QSize big = f.host->size();
    QCOMPARE(f.frame->size(), big);
    QCOMPARE(f.Part("bottomBorder")->geometry(), QRect(0, big.height() - 10, big.width(), 10));

    // Restoring draws the whole frame afresh from its pictures.
    QTest::mouseClick(restore, Qt::LeftButton);
    QVERIFY(!f.host->isMaximized());
    QVERIFY(max->isVisible());
    QVERIFY(!restore->isVisible());
    QTRY_COMPARE(f.host->size(), QSize(300, 200));
    QCOMPARE(f.frame->size(), QSize(300, 200));
    QCOMPARE(Decode(f.Image("leftCaption").pixel(1, 1)), (Source{1, 1, kLeftCaption}));
  }

  void closeAndMinimiseButtons() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->Apply(Loaded(skin)));
    QTest::mouseClick(f.Part<KitImage>("minimizeButton"), Qt::LeftButton);
    QVERIFY(f.host->isMinimized());
    f.host->showNormal();
    QTest::mouseClick(f.Part<KitImage>("closeButton"), Qt::LeftButton);
    QVERIFY(!f.host->isVisible());
  }

  // Caption buttons are lighter under the pointer, darker while pressed, plain once it left.
  void captionButtonsShowHoverAndPress() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->Apply(Loaded(skin)));
    auto* button = f.Part<KitImage>("maximizeButton");
    const QPoint inside(button->width() / 2, button->height() / 2);
    const QRgb plain = button->grab().toImage().pixel(inside);
    QEnterEvent enter(inside, button->mapTo(f.host.get(), inside), button->mapToGlobal(inside));
    QApplication::sendEvent(button, &enter);
    QVERIFY(button->Hovered() && !button->Pressed());
    const QRgb hovered = button->grab().toImage().pixel(inside);
    QVERIFY(qGray(hovered) > qGray(plain));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(button->Pressed());
    QVERIFY(qGray(button->grab().toImage().pixel(inside)) < qGray(hovered));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QVERIFY(!button->Hovered() && !button->Pressed());
    QCOMPARE(button->grab().toImage().pixel(inside), plain);
  }

  // The frame follows a size change the window system makes on its own.
  void followsTheHostsSize() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->Apply(Loaded(skin)));
    f.host->resize(420, 260);
    QCOMPARE(f.frame->size(), QSize(420, 260));
    QCOMPARE(f.Part("rightBorder")->x(), 410);
  }

  void eventsOfTheFrameSurface() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200);
    QVERIFY(f.frame->Apply(Loaded(skin)));
    QSignalSpy move(f.frame, &SkinnedFrame::SurfaceMouseMoved);
    QSignalSpy icon(f.frame, &SkinnedFrame::IconClicked);
    Move(f.frame, QPoint(101, 102), Qt::LeftButton);
    QCOMPARE(move.count(), 1);
    QCOMPARE(move.at(0).at(0).toPoint(), QPoint(101, 102));
    QCOMPARE(move.at(0).at(1).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    QTest::mouseClick(f.Part<KitImage>("icon"), Qt::LeftButton);
    QCOMPARE(icon.count(), 1);
  }

  // The tip holds 63 bytes and its terminator; it is cut at a whole character.
  void notificationAreaIcon_data() {
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "Tarvel" << "Tarvel";
    QTest::newRow("70 letters") << QString(70, 'a') << QString(63, 'a');
    QTest::newRow("22 Chinese characters, 3 bytes each")
        << QString(22, QChar(0x76AE)) << QString(21, QChar(0x76AE));
  }
  void notificationAreaIcon() {
    QFETCH(QString, tooltip);
    QFETCH(QString, shown);
    QWidget host;
    SkinnedFrame frame(&host);
    frame.ShowTrayIcon(tooltip);
    auto* icon = frame.findChild<QSystemTrayIcon*>();
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->toolTip(), shown);
    frame.HideTrayIcon();
    QVERIFY(frame.findChild<QSystemTrayIcon*>() == nullptr);
    frame.HideTrayIcon();  // nothing left to remove
  }
};

QTEST_MAIN(SkinnedFrameTest)
#include "SkinnedFrameTest.moc"
