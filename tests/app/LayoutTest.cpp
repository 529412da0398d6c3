// The layout of every window, in both languages: no control hides another unless it is designed
// to lie over it, every control lies inside its window, and every text fits its control.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <filesystem>
#include <string>

#include "app/MainWindow.h"
#include "app/MainWindowLayout.h"
#include "app/ProgressWindow.h"
#include "messages/Language.h"
#include "core/PictureFile.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"
#include "uikit/KitLabel.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel::test {
namespace {

// Controls designed to lie over others: `over` covers every control named in `under` (all of
// them for "*") and lies above it. Besides these, any control may lie over a backdrop, as long
// as it lies above it: the skinned frame, which covers its window, and the panels, drawn
// beneath the controls they surround and the headings on their top edge. Two panels never
// overlap, except where this table says so.
struct DesignedOverlap {
  const char* over;
  const char* under;  // object names separated by blanks, or "*"
  const char* why;
};
constexpr DesignedOverlap kDesignedOverlaps[] = {
    {"windowOutline", "*", "the interface skin's outline is drawn along the window's edge, transparent to the mouse"},
    {"quickHelpPanel",
     "previewPanel mainPreview skinNameLabel skinNamePanel skinNameEdit folderNameLabel folderNamePanel folderNameEdit "
     "legibleStyle",
     "the quick help covers the preview and the name boxes while it is shown"},
    {"quickHelp",
     "previewPanel mainPreview skinNameLabel skinNamePanel skinNameEdit folderNameLabel folderNamePanel folderNameEdit "
     "legibleStyle",
     "the quick help's text, on its panel"},
    {"quickHelpPanel", "windowOutline", "raised when shown, inside the window's edge where the outline runs"},
    {"quickHelp", "windowOutline", "raised when shown, inside the window's edge where the outline runs"},
};

bool IsPlainContainer(const QWidget* w) { return w->metaObject() == &QWidget::staticMetaObject; }

bool IsBackdrop(const QWidget* w) {
  return qobject_cast<const uikit::SkinnedFrame*>(w) != nullptr || qobject_cast<const uikit::SkinnedPanel*>(w) != nullptr;
}

// Whether kDesignedOverlaps lets the control named `over` lie over the one named `under`.
bool DesignedOverByName(const QString& over, const QString& under) {
  for (const DesignedOverlap& d : kDesignedOverlaps) {
    if (over != QLatin1String(d.over)) continue;
    if (QLatin1String(d.under) == QLatin1String("*")) return true;
    if (QString::fromLatin1(d.under).split(QLatin1Char(' ')).contains(under)) return true;
  }
  return false;
}

bool DesignedOver(const QWidget* over, const QWidget* under) {
  if (DesignedOverByName(over->objectName(), under->objectName())) return true;
  if (!IsBackdrop(under)) return false;
  return !IsBackdrop(over) || qobject_cast<const uikit::SkinnedFrame*>(under) != nullptr;
}

// The window's rows of both heights lie on the window (object name mainWindow).
const char* WindowOf(const char* parent) {
  return QLatin1String(parent) == QLatin1String("mainWindowWithLinks") ? "mainWindow" : parent;
}

// Where a row's control shows something, as ShownArea does for the built window: an option
// group by the rows on it, any other row by its whole box.
QRect ShownAreaOf(const layout::Row& row) {
  QRect area;
  bool container = false;
  for (const layout::Row& on : layout::kMainWindowRows) {
    if (QLatin1String(on.parent) != QLatin1String(row.name)) continue;
    container = true;
    area |= on.Rect().translated(row.x, row.y);
  }
  return container ? area : row.Rect();
}

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls directly on a container that are shown, in stacking order (bottom first).
QList<QWidget*> ShownControls(const QWidget* container) {
  QList<QWidget*> shown;
  for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isWindow() && !w->isHidden()) shown << w;
  }
  return shown;
}

// Where a control shows something, in its parent's coordinates: a plain container (an option
// group, drawn as nothing itself) by the controls on it, any other control by its whole box.
QRect ShownArea(const QWidget* w) {
  if (!IsPlainContainer(w)) return w->geometry();
  QRect area;
  for (const QWidget* child : ShownControls(w)) area |= ShownArea(child).translated(w->pos());
  return area;
}

// The overlap and containment rules for the controls on one container, then on the plain
// containers among them. Other controls, kit controls and Qt's own, are taken whole: their
// parts overlap by design.
void CheckPlacement(const QWidget* container, QStringList& faults) {
  const QList<QWidget*> controls = ShownControls(container);
  for (int i = 0; i < controls.size(); ++i) {
    const QWidget* a = controls[i];
    if (!container->rect().contains(a->geometry())) {
      faults << QStringLiteral("%1 lies outside %2").arg(Name(a), Name(container));
    }
    for (int j = i + 1; j < controls.size(); ++j) {
      const QWidget* b = controls[j];  // lies above a
      if (!ShownArea(a).intersects(ShownArea(b))) continue;
      if (DesignedOver(b, a)) continue;
      faults << (DesignedOver(a, b) ? QStringLiteral("%1 lies beneath %2, which it should cover")
                                    : QStringLiteral("%1 and %2 overlap"))
                    .arg(Name(a), Name(b));
    }
  }
  for (const QWidget* w : controls) {
    if (IsPlainContainer(w)) CheckPlacement(w, faults);
  }
}

// Texts that do not fit their control: labels by their lines (wrapped ones by their height),
// buttons and check boxes by their size hint, the kit's labels by their width, menu items
// inside the keyboard focus frame's 4-pixel inset.
void CheckTexts(const QWidget* window, QStringList& faults, int& texts) {
  const auto mine = [window](const QWidget* w) { return w->window() == window && w->isVisibleTo(window); };
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!mine(label) || label->text().isEmpty()) continue;
    ++texts;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect box = label->contentsRect();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const bool fits = label->wordWrap()
                          ? metrics.boundingRect(box, Qt::TextWordWrap, label->text()).height() <= box.height()
                          : width <= box.width() && metrics.height() * lines.size() <= box.height() + 1;
    if (!fits) faults << QStringLiteral("%1 does not hold its text \"%2\"").arg(Name(label), label->text());
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!mine(button) || button->text().isEmpty()) continue;
    ++texts;
    if (button->sizeHint().width() > button->width()) {
      faults << QStringLiteral("%1 does not hold its text \"%2\"").arg(Name(button), button->text());
    }
  }
  for (const uikit::KitLabel* label : window->findChildren<uikit::KitLabel*>()) {
    if (!mine(label) || label->Text().isEmpty()) continue;
    ++texts;
    if (label->fontMetrics().horizontalAdvance(label->Text()) > label->width()) {
      faults << QStringLiteral("%1 of %2 does not hold its text \"%3\"")
                    .arg(Name(label), Name(label->parentWidget()), label->Text());
    }
  }
  for (const uikit::ItemListMenu* menu : window->findChildren<uikit::ItemListMenu*>()) {
    if (!mine(menu)) continue;
    for (int i = 0; i < menu->ItemCount(); ++i) {
      ++texts;
      if (QFontMetrics(menu->font()).horizontalAdvance(menu->ItemText(i)) > menu->width() - 10) {
        faults << QStringLiteral("%1 does not hold its item \"%2\"").arg(Name(menu), menu->ItemText(i));
      }
    }
  }
}

// Tool tips that run off a 1024-pixel screen: a plain tip is one line per line of its text
// (Qt wraps only rich-text tips, at a reading width).
void CheckToolTips(const QWidget* window, QStringList& faults, int& texts) {
  constexpr int kScreenWidth = 1024, kTipFrame = 8;
  const QFontMetrics metrics(QApplication::font("QTipLabel"));
  QList<const QWidget*> widgets{window};
  for (const QWidget* w : window->findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    const QString tip = w->toolTip();
    if (w->window() != window || tip.isEmpty() || Qt::mightBeRichText(tip)) continue;
    ++texts;
    for (const QString& line : tip.split(QLatin1Char('\n'))) {
      if (metrics.horizontalAdvance(line) + kTipFrame > kScreenWidth) {
        faults << QStringLiteral("the tool tip of %1 runs off the screen: \"%2\"").arg(Name(w), line);
      }
    }
  }
}

// The faults of a window's layout; `texts` counts the texts checked.
QStringList LayoutFaults(const QWidget* window, int& texts) {
  QStringList faults;
  CheckPlacement(window, faults);
  CheckTexts(window, faults, texts);
  CheckToolTips(window, faults, texts);
  for (QString& fault : faults) fault.prepend(Name(window) + QStringLiteral(": "));
  return faults;
}

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseInterfaceLanguage(InterfaceLanguage::Chinese); }

  // The table alone: every row lies inside the control it lies on, the controls of the short
  // window above the links strip, and no two rows overlap unless they are designed to (a
  // control over a panel, or an overlap of kDesignedOverlaps).
  void rowsKeepTheirPlaces() {
    QStringList faults;
    QSet<QString> names;
    for (const layout::Row& row : layout::kMainWindowRows) {
      if (names.contains(QLatin1String(row.name))) faults << QStringLiteral("%1 has two rows").arg(row.name);
      names << QLatin1String(row.name);
      if (row.layer == layout::Layer::Window) continue;
      const layout::Row* parent = layout::FindRow(row.parent);
      if (parent == nullptr) {
        faults << QStringLiteral("%1 lies on %2, which has no row").arg(row.name, row.parent);
      } else if (!QRect(QPoint(), parent->Size()).contains(row.Rect())) {
        faults << QStringLiteral("%1 lies outside %2").arg(row.name, row.parent);
      }
    }
    const QList<const layout::Row*> placed = [] {
      QList<const layout::Row*> rows;
      for (const layout::Row& row : layout::kMainWindowRows) {
        if (row.layer != layout::Layer::Window) rows << &row;
      }
      return rows;
    }();
    for (int i = 0; i < placed.size(); ++i) {
      for (int j = i + 1; j < placed.size(); ++j) {
        const layout::Row& a = *placed[i];
        const layout::Row& b = *placed[j];
        if (WindowOf(a.parent) != WindowOf(b.parent)) continue;
        if (a.layer != b.layer) continue;  // a control over a panel
        if (!ShownAreaOf(a).intersects(ShownAreaOf(b))) continue;
        if (DesignedOverByName(QLatin1String(a.name), QLatin1String(b.name)) ||
            DesignedOverByName(QLatin1String(b.name), QLatin1String(a.name))) {
          continue;
        }
        faults << QStringLiteral("%1 and %2 overlap").arg(a.name, b.name);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void everyControlStandsAtItsRow_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("withLinks");
    QTest::newRow("Chinese, no links") << false << false;
    QTest::newRow("Chinese, links strip") << false << true;
    QTest::newRow("English, no links") << true << false;
    QTest::newRow("English, links strip") << true << true;
  }

  // The window built from the table: each control with a row at its row, on the control the
  // row names, the window at the height of its links strip; and each named control on the
  // window or an option group has a row, but for those that follow the picture frame's edges
  // and the backdrops that cover the window.
  void everyControlStandsAtItsRow() {
    QFETCH(bool, english);
    QFETCH(bool, withLinks);
    Seams seams;
    QVERIFY(UseInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Chinese));
    if (withLinks) {
      std::filesystem::create_directories(seams.ProgramDir() / "link");
      SavePicture(*MakePicture(100, 65, [](int, int) { return ColorOf(1, 2, 3); }),
                  seams.ProgramDir() / "link" / "logo1.bmp");
      QSettings settings;
      settings.setValue(QStringLiteral("link/link1"), QStringLiteral("https://example.org/"));
      settings.sync();
    }
    MainWindow window;
    window.show();
    QCOMPARE(Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden(), !withLinks);
    QCOMPARE(window.size(), withLinks ? layout::RowOf("mainWindowWithLinks").Size() : layout::RowOf("mainWindow").Size());
    QStringList faults;
    for (const layout::Row& row : layout::kMainWindowRows) {
      if (row.layer == layout::Layer::Window) continue;
      const QWidget* control = window.findChild<QWidget*>(QLatin1String(row.name));
      if (control == nullptr) {
        faults << QStringLiteral("%1 has a row but no control").arg(row.name);
        continue;
      }
      const QString parent = QLatin1String(WindowOf(row.parent));
      if (control->parentWidget()->objectName() != parent) {
        faults << QStringLiteral("%1 lies on %2, not %3").arg(row.name, control->parentWidget()->objectName(), parent);
      }
      if (control->geometry() != row.Rect()) {
        faults << QStringLiteral("%1 stands at %2,%3 %4x%5, its row at %6,%7 %8x%9")
                      .arg(row.name)
                      .arg(control->x()).arg(control->y()).arg(control->width()).arg(control->height())
                      .arg(row.x).arg(row.y).arg(row.width).arg(row.height);
      }
    }
    const QStringList followers{QStringLiteral("horizontalScroll"), QStringLiteral("verticalScroll"),
                                QStringLiteral("pictureZoom"), QStringLiteral("windowOutline"),
                                QStringLiteral("skinnedFrame")};
    QList<const QWidget*> containers{&window};
    for (const layout::Row& row : layout::kMainWindowRows) {
      if (row.layer == layout::Layer::Window) continue;
      for (const layout::Row& on : layout::kMainWindowRows) {
        if (QLatin1String(on.parent) == QLatin1String(row.name)) {
          containers << window.findChild<QWidget*>(QLatin1String(row.name));
          break;
        }
      }
    }
    for (const QWidget* container : containers) {
      QVERIFY(container != nullptr);
      for (const QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->objectName().isEmpty() || followers.contains(w->objectName())) continue;
        if (layout::FindRow(w->objectName().toStdString()) == nullptr) {
          faults << QStringLiteral("%1 on %2 has no row").arg(w->objectName(), Name(container));
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void windowsKeepTheirLayoutRules_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
  }

  void windowsKeepTheirLayoutRules() {
    QFETCH(bool, english);
    Seams seams;
    QVERIFY(UseInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Chinese));
    // Every link configured, with its logo, so that the links strip is shown; and a build's
    // result line.
    // The shipped links and their tooltips, in the language under test.
    std::filesystem::create_directories(seams.ProgramDir() / "link");
    std::filesystem::copy_file(std::filesystem::path(TARVEL_SOURCE_DIR) / "resources" / "link" / "links.ini",
                               seams.ProgramDir() / "link" / "links.ini");
    QSettings settings;
    for (int n = 1; n <= 6; ++n) {
      SavePicture(*MakePicture(100, 65, [](int, int) { return ColorOf(1, 2, 3); }),
                  seams.ProgramDir() / "link" / ("logo" + std::to_string(n) + ".bmp"));
      if (n == 6) settings.setValue(QStringLiteral("link/link%1").arg(n), QStringLiteral("https://example.org/"));
    }
    settings.sync();
    MainWindow window;
    window.show();
    QVERIFY(!Find<uikit::SkinnedPanel>(window, "linksPanel")->isHidden());
    Find<QLabel>(window, "resultLabel")->show();
    Find<QPushButton>(window, "openFolderButton")->show();
    // A name with characters Windows refuses: the hint below the folder box says so.
    Find<QLineEdit>(window, "skinNameEdit")->setText(QStringLiteral("Lake: Evening?"));
    QVERIFY(Find<QLabel>(window, "folderNameHint")->isVisible());
    int texts = 0;
    QStringList faults = LayoutFaults(&window, texts);
    window.RunMenuItem(4);  // the quick help, over the preview and the name boxes
    faults << LayoutFaults(&window, texts);

    window.RunMenuItem(0);  // the locator
    window.RunMenuItem(5);  // About
    window.RunMenuItem(2);  // the player preview
    ProgressWindow progress;
    progress.show();
    const char* const secondary[] = {"locatorWindow", "aboutWindow", "playerPreviewWindow", "progressWindow"};
    for (const char* name : secondary) {
      const QWidget* shown = VisibleWindow(QString::fromLatin1(name));
      QVERIFY2(shown != nullptr, name);
      faults << LayoutFaults(shown, texts);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(texts > 60);  // the main window twice, the locator, About, the preview and progress
    for (QWidget* shown : QApplication::topLevelWidgets()) shown->close();
  }
};

}  // namespace

QObject* NewLayoutTest() { return new LayoutTest; }

}  // namespace tarvel::test

#include "LayoutTest.moc"
