// The skinned frame: layout and tiling for the window's size, caption buttons, properties,
// tolerant loading and the notification-area icon.
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/KitImage.h"
#include "uikit/KitLabel.h"
#include "uikit/PictureStrip.h"
#include "uikit/SkinFiles.h"
#include "uikit/ctrl_SkinableForm.h"

using namespace tarvel::uikit;
using namespace tarvel::uikit::test;

namespace {

// Owns the host window through the unique_ptr; the frame is a Qt child of the host, so it goes
// away with it. The frame pointer is not owned here.
struct Framed {
  std::unique_ptr<QWidget> host;
  ctrl_SkinableForm* frame;

  // Looks a part up by object name, as a PictureStrip unless another type is given. findChild
  // gives null when no child has that name or type, and Image does not check for that, so it needs
  // a name that exists.
  template <typename T = PictureStrip>
  T* Part(const char* name) const {
    return frame->findChild<T*>(QString::fromLatin1(name));
  }
  QImage Image(const char* name) const { return Part(name)->Image(); }
};

// The host is sized before the frame is made, so the frame is created inside a 300-by-200 window.
// The skinPath argument is set after the description is read, so the skin path in use is the one
// passed here. The struct is returned by move, because the unique_ptr cannot be copied.
Framed MakeFramed(int w, int h, const QString& skinPath, const QVariantMap& description = {}) {
  Framed f{std::make_unique<QWidget>(), nullptr};
  f.host->resize(w, h);
  f.frame = new ctrl_SkinableForm(f.host.get());
  f.frame->ReadProperties(description);
  f.frame->SetSkinPath(skinPath);
  return f;
}

// The colour a strip shows where no tile was drawn, as a QRgb so it can be compared with image
// pixels.
QRgb BackOf(const PictureStrip* s) { return s->BackColor().rgb(); }

}  // namespace

class SkinableFormTest : public QObject {
  Q_OBJECT

 private slots:
  // For 300 by 200 pixels, the centre caption takes whatever the two end captions leave. The side
  // borders are 10 px wide and start below the caption. The bottom border is 10 px high at y = 200
  // - 10 = 190. The caption label sits at y = 13, which is the 195-twip default at 15 twips a
  // pixel. The pic_Borders part only holds the border sheet and stays hidden.
  void layoutForTheWindowSize() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QCOMPARE(f.frame->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(f.Part("pic_LeftCaption")->geometry(), QRect(0, 0, kLeftW, kCaptionH));
    QCOMPARE(f.Part("pic_CenterCaption")->geometry(), QRect(kLeftW, 0, 300 - kLeftW - kRightW, kCaptionH));
    QCOMPARE(f.Part("pic_RightCaption")->geometry(), QRect(300 - kRightW, 0, kRightW, kCaptionH));
    QCOMPARE(f.Part<KitLabel>("lbl_Caption")->geometry(), QRect(0, 13, 300 - kLeftW - kRightW, 13));
    QCOMPARE(f.Part("pic_LeftBorder")->geometry(), QRect(0, kCaptionH, 10, 200 - kCaptionH));
    QCOMPARE(f.Part("pic_RightBorder")->geometry(), QRect(290, kCaptionH, 10, 200 - kCaptionH));
    QCOMPARE(f.Part("pic_DownBorder")->geometry(), QRect(0, 190, 300, 10));
    QVERIFY(f.Part("pic_DownBorder")->isVisibleTo(f.host.get()));
    QVERIFY(!f.Part("pic_Borders")->isVisibleTo(f.host.get()));
  }

  // Buttons stand edge to edge from the right, 5 px from the end and 3 px from the top;
  // restore and maximise share a slot, and minimise leaves room for it.
  void captionButtonPositions() {
    // Positions are relative to the right caption strip. For example, the close button's left edge
    // is that strip's width minus its own width minus 5.
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    const int R = kRightW;
    QCOMPARE(f.Part<KitImage>("img_CloseBtn")->geometry(), QRect(R - kCloseW - 5, 3, kCloseW, kButtonH));
    QCOMPARE(f.Part<KitImage>("img_RestoreBtn")->pos(), QPoint(R - kRestoreW - kCloseW - 5, 3));
    QCOMPARE(f.Part<KitImage>("img_MaximizeBtn")->pos(), QPoint(R - kMaximizeW - kCloseW - 5, 3));
    QCOMPARE(f.Part<KitImage>("img_MinimizeBtn")->pos(), QPoint(R - kMinimizeW - kMaximizeW - kCloseW - 5, 3));
    QVERIFY(f.Part<KitImage>("img_MaximizeBtn")->isVisibleTo(f.host.get()));
    QVERIFY(!f.Part<KitImage>("img_RestoreBtn")->isVisibleTo(f.host.get()));
    // The close button shows its own picture: Code(3, 4, kClose) is the value the synthetic image
    // holds at pixel (3, 4).
    QCOMPARE(f.Part<KitImage>("img_CloseBtn")->Picture().pixel(3, 4), Code(3, 4, kClose));
  }

  // Without a maximise button the minimise button first stands beside the close button; after
  // LoadSkin it leaves an empty slot one maximise-button width wide.
  void minimiseLeavesTheMaximiseSlot() {
    // Uses the skin built into the program, and takes widths from the parts themselves rather than
    // from the synthetic constants.
    const QString builtIn = QStringLiteral(":/Skins/Titanium");
    Framed f = MakeFramed(300, 200, builtIn, {{"MaximizeBtn", false}});
    auto* min = f.Part<KitImage>("img_MinimizeBtn");
    auto* max = f.Part<KitImage>("img_MaximizeBtn");
    auto* close = f.Part<KitImage>("img_CloseBtn");
    const int R = f.Part("pic_RightCaption")->width();
    QCOMPARE(min->x(), R - min->width() - close->width() - 5);
    QVERIFY(!max->isVisibleTo(f.host.get()));
    // The position before loading, so the shift that LoadSkin makes can be checked: exactly one
    // maximise-button width to the left.
    const int before = min->x();
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QCOMPARE(min->x(), before - max->width());
    QVERIFY(!max->isVisibleTo(f.host.get()));
  }

  // From x = 50 on, the centre strip repeats its first 50 columns.
  void centreStripRepeatsItsFirstFiftyColumns_data() {
    QTest::addColumn<int>("windowWidth");
    // The widths cover centre strips narrower than one 50-column repeat, the edge at 49 and 50,
    // and several repeats. The two caption widths are added back so that the centre strip gets
    // exactly that width.
    for (int centre : {25, 26, 49, 60, 120, 125, 206, 700})
      QTest::newRow(qPrintable(QString("centre %1").arg(centre))) << centre + kLeftW + kRightW;
  }
  void centreStripRepeatsItsFirstFiftyColumns() {
    QFETCH(int, windowWidth);
    SyntheticSkin skin;
    Framed f = MakeFramed(windowWidth, 120, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    const QImage img = f.Image("pic_CenterCaption");
    QCOMPARE(img.width(), windowWidth - kLeftW - kRightW);
    // Each pixel must come from sheet column x % 50; for x = 123 that is column 23. Rows 0, 20 and
    // 47 cover the strip from top to bottom.
    for (int x = 0; x < img.width(); ++x)
      for (int y : {0, 20, 47}) QCOMPARE(Decode(img.pixel(x, y)), (Source{x < 50 ? x : x % 50, y, kCenterCaption}));
  }

  // Bottom-edge tiles 9 px apart from x = 0, then the corners at 0 and W - 10.
  void bottomBorderTiles_data() {
    QTest::addColumn<int>("width");
    // For a width of 300 the tiles start at 0, 9, …, 297. A width of 301 shifts the last partial
    // tile, and 94 leaves only a few tiles between the corners.
    QTest::newRow("300: tiles at 0..297") << 300;
    QTest::newRow("301") << 301;
    QTest::newRow("94") << 94;
  }
  void bottomBorderTiles() {
    QFETCH(int, width);
    SyntheticSkin skin;
    Framed f = MakeFramed(width, 150, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    const QImage img = f.Image("pic_DownBorder");
    QCOMPARE(img.size(), QSize(width, 10));
    for (int x = 0; x < width; ++x)
      for (int y : {0, 9}) {
        // Later assignments take priority, which matches the corners being drawn over the tiles.
        // Middle pixels come from sheet columns 20 to 28, the first 10 pixels from columns 10 to
        // 19, and the last 10 from columns 40 to 49. For a width of 300, x = 295 reads column 40 +
        // 295 - 290 = 45.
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
    // The row names give the height below the caption. 152 / 10 = 15.2 rounds to 15. Halves go to
    // the even count: 15.5 rounds to 16 and 14.5 rounds to 14.
    QTest::newRow("152 rows: 15 tiles") << 200 << 15;
    QTest::newRow("155 rows: 15.5 goes to 16") << 203 << 16;
    QTest::newRow("145 rows: 14.5 goes to 14") << 193 << 14;
    QTest::newRow("158 rows: 16") << 206 << 16;
  }
  void sideBorderTiles() {
    QFETCH(int, height);
    QFETCH(int, tiles);
    SyntheticSkin skin;
    Framed f = MakeFramed(200, height, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    for (const char* name : {"pic_LeftBorder", "pic_RightBorder"}) {
      const PictureStrip* s = f.Part(name);
      // The left border's tiles come from sheet column 0 and the right border's from column 30.
      // Column 4 of each is sampled.
      const int tileX = QByteArray(name) == "pic_LeftBorder" ? 0 : 30;
      QCOMPARE(s->Image().height(), height - kCaptionH);
      for (int y = 0; y < s->Image().height(); ++y) {
        // Tiled rows repeat the 10 tile rows. With a height of 193 there are 145 rows but 14
        // tiles, so rows 140 to 144 keep the background colour.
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
    // Replaces the right caption with one 40 px high, so the right border begins at y = 40 while
    // the left caption stays at its usual height.
    SyntheticPicture(kRightW, 40, kRightCaption).save(skin.File("img_Caption_Right.bmp"), "BMP");
    Framed f = MakeFramed(200, 200, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    const PictureStrip* right = f.Part("pic_RightBorder");
    QCOMPARE(right->geometry(), QRect(190, 40, 10, 160));
    // The right border still has 15 tiles: its row 149 is the last row of the 15th tile, and row
    // 150 is background even though the strip is 160 rows tall.
    QCOMPARE(Decode(right->Image().pixel(0, 149)), (Source{30, 9, kBorders}));
    QCOMPARE(right->Image().pixel(0, 150), BackOf(right));  // 15 tiles, from 152 rows
  }

  // Checks the composed window after painting, not only the strips' images, so stacking order and
  // placement also count.
  void screenShowsTheStrips() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    const QImage screen = f.host->grab().toImage();
    QCOMPARE(Decode(screen.pixel(3, 40)), (Source{3, 40, kLeftCaption}));
    // kLeftW + 70 is centre-strip column 70, which repeats sheet column 70 % 50 = 20.
    QCOMPARE(Decode(screen.pixel(kLeftW + 70, 2)), (Source{20, 2, kCenterCaption}));
    QCOMPARE(Decode(screen.pixel(232, 45)), (Source{2, 45, kRightCaption}));
    // y = 100 falls two rows into a 10-row tile of the left border.
    QCOMPARE(Decode(screen.pixel(5, 100)), (Source{5, 2, kBorders}));
    QCOMPARE(Decode(screen.pixel(295, 195)), (Source{45, 5, kBorders}));  // bottom-right corner on top
    QCOMPARE(Decode(screen.pixel(300 - kRightW + 53, 3)), (Source{0, 0, kClose}));
  }

  void coloursAndCaptionTop() {
    SyntheticSkin skin;
    // Colours are stored with red in the low byte, so 0x0000FF shows as red and 0x00FF00 shows as
    // green.
    Framed f = MakeFramed(300, 200, skin.Path(), {{"CaptionColor", 0x0000FF}, {"BackColor", 0x00FF00}});
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QCOMPARE(f.host->palette().color(QPalette::Window), QColor(0, 255, 0));
    auto* label = f.Part<KitLabel>("lbl_Caption");
    QCOMPARE(label->Color(), QColor(255, 0, 0));
    QCOMPARE(label->y(), 13);  // the default 195 twips
    // Setting a property stores it; the screen changes at the next Refresh or LoadSkin.
    f.frame->SetBackColor(0xFFFFFF);
    f.frame->SetCaptionTop(90);
    // The setters only store the new values; the palette and label keep the old look until
    // Refresh.
    QCOMPARE(f.host->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(label->y(), 13);
    f.frame->Refresh();
    QCOMPARE(f.host->palette().color(QPalette::Window), QColor(255, 255, 255));
    // 90 twips at 15 twips a pixel gives 6 px.
    QCOMPARE(label->y(), 6);  // 90 twips
  }

  // The caption text is set once, at creation; later captions only title the window.
  void captionTitlesTheWindowAtLoad() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path(), {{"Caption", QString::fromUtf8("定位Skins目录")}});
    // The label text comes from the description at creation. LoadSkin copies the current Caption
    // only to the window title.
    auto* label = f.Part<KitLabel>("lbl_Caption");
    QCOMPARE(label->Text(), QString::fromUtf8("定位Skins目录"));
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QCOMPARE(f.host->windowTitle(), QString::fromUtf8("定位Skins目录"));
    f.frame->SetCaption("Other");
    QCOMPARE(f.host->windowTitle(), QString::fromUtf8("定位Skins目录"));
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QCOMPARE(f.host->windowTitle(), QString("Other"));
    QCOMPARE(label->Text(), QString::fromUtf8("定位Skins目录"));
  }

  void propertiesAndDefaults() {
    QWidget host;
    ctrl_SkinableForm bare(&host);
    // A frame that has not read a description has a CaptionTop of 0. Reading even an empty
    // description sets the 195-twip default, as the next frame shows.
    QCOMPARE(bare.CaptionTop(), 0);  // a frame without any description
    QCOMPARE(bare.Caption(), QString("Caption"));
    QVERIFY(bare.MaximizeBtn() && bare.MinimizeBtn() && bare.SystemIcon() && bare.AllowResizing());
    QCOMPARE(bare.SkinPath(), ctrl_SkinableForm::DefaultSkinPath());
    QVERIFY(bare.SkinPath().endsWith("/Titanium"));

    ctrl_SkinableForm restored(&host);
    restored.ReadProperties({});
    QCOMPARE(restored.CaptionTop(), 195);
    QVariantMap saved;
    restored.WriteProperties(saved);
    // WriteProperties leaves out every value that equals its default. A round trip of all ten
    // non-default values gives back exactly the same map.
    QVERIFY(saved.isEmpty());  // everything at its default is left out

    const QVariantMap d{{"MaximizeBtn", false}, {"MinimizeBtn", false}, {"Caption", "About"},
                        {"SkinPath", "/x"},     {"BackColor", 5},       {"ForeColor", 6},
                        {"CaptionTop", 30},     {"CaptionColor", 7},    {"SystemIcon", false},
                        {"AllowResizing", false}};
    ctrl_SkinableForm custom(&host);
    custom.ReadProperties(d);
    QVariantMap written;
    custom.WriteProperties(written);
    QCOMPARE(written, d);
    QVERIFY(!custom.findChild<KitImage*>("img_MinimizeBtn")->isVisibleTo(&host));
    QVERIFY(!custom.findChild<KitImage*>("img_Icon")->isVisibleTo(&host));

    // PropertyChanged carries the property's name as its first argument, once for each setter
    // call.
    QSignalSpy changed(&custom, &ctrl_SkinableForm::PropertyChanged);
    custom.SetAllowResizing(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString("AllowResizing"));
  }

  // A missing or undecodable image stops LoadSkin at that file; nothing is laid out, the
  // program goes on, and a later load from a complete folder works.
  void brokenSkinIsTolerated_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("missing");
    // Each name in kPictureFiles has its first character dropped to form the file name. Every file
    // gives two rows, one with the file removed and one with it unreadable.
    for (const char16_t* name : ctrl_SkinableForm::kPictureFiles) {
      const QString n = QString::fromUtf16(name).mid(1);
      QTest::newRow(qPrintable("missing " + n)) << n << true;
      QTest::newRow(qPrintable("broken " + n)) << n << false;
    }
  }
  void brokenSkinIsTolerated() {
    QFETCH(QString, file);
    QFETCH(bool, missing);
    SyntheticSkin broken;
    if (missing)
      broken.Remove(file);
    else
      broken.WriteBroken(file);
    Framed f = MakeFramed(300, 200, broken.Path(), {{"Caption", "Host"}});
    QVERIFY(!f.frame->LoadSkin(f.host.get()));
    // The title is set before any image is read, so it holds even when loading fails.
    QCOMPARE(f.host->windowTitle(), QString("Host"));        // done before the images
    QCOMPARE(f.Part("pic_DownBorder")->geometry().y(), 0);   // nothing laid out
    QCOMPARE(f.Part("pic_DownBorder")->width(), 0);
    // Refresh lays the parts out even though the load failed, so the bottom border gets its full
    // 300-by-10 place.
    f.frame->Refresh();  // lays out from whatever pictures the frame holds
    QCOMPARE(f.Part("pic_DownBorder")->geometry(), QRect(0, 190, 300, 10));

    SyntheticSkin good;
    f.frame->SetSkinPath(good.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    // A later load from a complete folder tiles normally: x = 20 reads column 20 + 20 % 9 = 22.
    QCOMPARE(Decode(f.Image("pic_DownBorder").pixel(20, 5)), (Source{22, 5, kBorders}));
  }

  void maximiseThenRestore() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    auto* max = f.Part<KitImage>("img_MaximizeBtn");
    auto* restore = f.Part<KitImage>("img_RestoreBtn");
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(f.host->isMaximized());
    QVERIFY(!max->isVisible());
    QVERIFY(restore->isVisible());
    // The window system gives the window its new size when it gets to it; the frame follows.
    QTRY_VERIFY(f.host->width() > 300);
    const QSize big = f.host->size();
    QCOMPARE(f.frame->size(), big);
    QCOMPARE(f.Part("pic_DownBorder")->geometry(), QRect(0, big.height() - 10, big.width(), 10));

    // Restoring reloads every image from disk.
    SyntheticPicture(kLeftW, kCaptionH, 99).save(skin.File("img_Caption_Left.bmp"), "BMP");
    QTest::mouseClick(restore, Qt::LeftButton);
    QVERIFY(!f.host->isMaximized());
    QVERIFY(max->isVisible());
    QVERIFY(!restore->isVisible());
    QTRY_COMPARE(f.host->size(), QSize(300, 200));
    QCOMPARE(f.frame->size(), QSize(300, 200));
    QCOMPARE(Decode(f.Image("pic_LeftCaption").pixel(1, 1)).tag, 99);
  }

  void closeAndMinimiseButtons() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QTest::mouseClick(f.Part<KitImage>("img_MinimizeBtn"), Qt::LeftButton);
    QVERIFY(f.host->isMinimized());
    // Brings the window back before the close click, so the close button can receive it.
    f.host->showNormal();
    QTest::mouseClick(f.Part<KitImage>("img_CloseBtn"), Qt::LeftButton);
    QVERIFY(!f.host->isVisible());
  }

  // The frame follows a size change the window system makes on its own.
  void followsTheHostsSize() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    f.host->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.host.get()));
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    // No waiting is needed: the frame has its new size right after the host's resize returns, and
    // the right border moves to 420 - 10.
    f.host->resize(420, 260);
    QCOMPARE(f.frame->size(), QSize(420, 260));
    QCOMPARE(f.Part("pic_RightBorder")->x(), 410);
  }

  void eventsOfTheFrameSurface() {
    SyntheticSkin skin;
    Framed f = MakeFramed(300, 200, skin.Path());
    QVERIFY(f.frame->LoadSkin(f.host.get()));
    QSignalSpy down(f.frame, &ctrl_SkinableForm::MouseDown);
    QSignalSpy move(f.frame, &ctrl_SkinableForm::MouseMove);
    QSignalSpy up(f.frame, &ctrl_SkinableForm::MouseUp);
    QSignalSpy click(f.frame, &ctrl_SkinableForm::Click);
    QSignalSpy icon(f.frame, &ctrl_SkinableForm::SysIconClick);
    Press(f.frame, QPoint(100, 100));
    Move(f.frame, QPoint(101, 102), Qt::LeftButton);
    Release(f.frame, QPoint(101, 102));
    QCOMPARE(down.count(), 1);
    // The first argument is 1 for this left-button press. Positions are in twips: y = 100 px gives
    // 1500, and y = 102 px gives 1530.
    QCOMPARE(down.at(0).at(0).toInt(), 1);
    QCOMPARE(down.at(0).at(2).toDouble(), 1500.0);  // twips
    QCOMPARE(move.at(0).at(3).toDouble(), 1530.0);
    QCOMPARE(up.count(), 1);
    QCOMPARE(click.count(), 1);
    QTest::mouseClick(f.Part<KitImage>("img_Icon"), Qt::LeftButton);
    QCOMPARE(icon.count(), 1);
  }

  // The tip holds 63 bytes and its terminator; it is cut at a whole character.
  void notificationAreaIcon_data() {
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "Tarvel" << "Tarvel";
    // 70 one-byte letters are cut to 63. 22 three-byte characters make 66 bytes, so 21 characters
    // (63 bytes) are kept rather than splitting the 22nd.
    QTest::newRow("70 letters") << QString(70, 'a') << QString(63, 'a');
    QTest::newRow("22 Chinese characters, 3 bytes each")
        << QString(22, QChar(0x76AE)) << QString(21, QChar(0x76AE));
  }
  void notificationAreaIcon() {
    QFETCH(QString, tooltip);
    QFETCH(QString, shown);
    QWidget host;
    ctrl_SkinableForm frame(&host);
    frame.AddSystemTrayIcon(&host, tooltip);
    // The icon is created as a child of the frame, which is why findChild can find it and why
    // removing it leaves no such child.
    auto* icon = frame.findChild<QSystemTrayIcon*>();
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->toolTip(), shown);
    frame.RemoveSystemTrayIcon(&host);
    QVERIFY(frame.findChild<QSystemTrayIcon*>() == nullptr);
    frame.RemoveSystemTrayIcon(&host);  // nothing left to remove
  }
};

QTEST_MAIN(SkinableFormTest)
#include "SkinableFormTest.moc"
