// The desktop tool in either interface language: every text of its windows switches. (That
// every text fits its box, in both languages, is LayoutTest's.)
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/LocatorWindow.h"
#include "app/MainWindow.h"
#include "messages/Language.h"
#include "core/Errors.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"

namespace tarvel::test {
namespace {

// Counts a text as Chinese if any code point falls in the CJK Unified Ideographs block, the CJK
// Symbols and Punctuation block or the Halfwidth and Fullwidth Forms block. Working on UCS-4
// decodes surrogate pairs first.
bool HasChinese(const QString& text) {
  for (const uint c : text.toUcs4()) {
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

// Every text a window shows, "objectName: text": labels, buttons and check boxes, menu items,
// list items and placeholders.
QStringList TextsOf(QWidget* window) {
  // Each entry is prefixed with the widget's object name, so a failing check names the control.
  // Empty labels, buttons and placeholders are skipped, menu items are tagged "menu", and list
  // items are taken as they are.
  QStringList texts;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts << label->objectName() + QStringLiteral(": ") + label->text();
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts << button->objectName() + QStringLiteral(": ") + button->text();
  }
  for (uikit::ItemListMenu* menu : window->findChildren<uikit::ItemListMenu*>()) {
    for (int i = 0; i < menu->ItemCount(); ++i) texts << QStringLiteral("menu: ") + menu->ItemText(i);
  }
  for (QListWidget* list : window->findChildren<QListWidget*>()) {
    for (int i = 0; i < list->count(); ++i) texts << list->objectName() + QStringLiteral(": ") + list->item(i)->text();
  }
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (!edit->placeholderText().isEmpty()) texts << edit->objectName() + QStringLiteral(": ") + edit->placeholderText();
  }
  return texts;
}

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function and puts both the tool's language and Qt's translations back to
  // Chinese, so the next test starts in Chinese wherever this one stopped.
  void cleanup() {
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
    InstallQtTranslations(*qApp, InterfaceLanguage::Chinese);
  }

  // A Chinese window is checked first, in its own scope, so it is destroyed before the switch.
  void mainWindowTextsFollowTheLanguage() {
    Seams seams;
    {
      MainWindow window;
      QCOMPARE(Find<QLabel>(window, "skinNameLabel")->text(), QStringLiteral("皮肤名称："));
      QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->ItemText(3), QStringLiteral("生成皮肤"));
      QCOMPARE(Find<QCheckBox>(window, "legibleStyle")->text(), QStringLiteral("清晰模式"));
    }
    // Both the tool's own messages and Qt's translations change; the English window is built only
    // after both.
    QVERIFY(UseInterfaceLanguage(InterfaceLanguage::English));
    InstallQtTranslations(*qApp, InterfaceLanguage::English);
    MainWindow window;
    QCOMPARE(Find<QLabel>(window, "skinNameLabel")->text(), QStringLiteral("Skin name:"));
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->ItemText(3), QStringLiteral("Build skin"));
    QCOMPARE(Find<QCheckBox>(window, "legibleStyle")->text(), QStringLiteral("Legible"));
    QVERIFY(Find<QCheckBox>(window, "legibleStyle")->toolTip().startsWith(QStringLiteral("<p>Legible style:")));
    // Two sentences joined into one message keep a space between them.
    const std::string tooSmall = msg::PictureTooSmall("p.png", 300, 200);
    QVERIFY2(tooSmall.find("pixels. The picture") != std::string::npos, tooSmall.c_str());
    QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->toPlainText().startsWith(QStringLiteral("Quick help:\n\n1. First choose")));
    // Not one Chinese text is left in the windows, tool tips included. The locator offers a
    // player's folder, from a home with Audacious's data folder.
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/.local/share/audacious")));
    // HOME points at the temporary home only while the locator opens, and is restored at once, so
    // it no longer applies once the locator has been built.
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    window.RunMenuItem(0);  // the locator
    qputenv("HOME", realHome);
    auto* locator = qobject_cast<LocatorWindow*>(VisibleWindow(QStringLiteral("locatorWindow")));
    QVERIFY(locator != nullptr);
    QCOMPARE(locator->playerList->item(0)->text(),
             QStringLiteral("Audacious: ~/.local/share/audacious/Skins (created when chosen)"));
    // About is opened too, so its texts are included in the sweep below.
    window.RunMenuItem(5);  // About
    // Every visible top-level window counts: the main window, the locator and About. Their texts,
    // every descendant's tool tip and the window title are checked.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (!shown->isVisible()) continue;
      for (const QString& text : TextsOf(shown)) QVERIFY2(!HasChinese(text), qPrintable(text));
      for (QWidget* child : shown->findChildren<QWidget*>()) {
        QVERIFY2(!HasChinese(child->toolTip()), qPrintable(child->toolTip()));
      }
      QVERIFY2(!HasChinese(shown->windowTitle()), qPrintable(shown->windowTitle()));
    }
    // The quick help's body is checked on its own, because TextsOf does not collect the contents
    // of a plain text edit.
    QVERIFY(!HasChinese(Find<QPlainTextEdit>(window, "quickHelp")->toPlainText()));
    // The other windows are closed so that none stays open for later tests. The main window goes
    // when it leaves scope.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown != &window) shown->close();
    }
  }
};

}  // namespace

// Returns a new test object on the heap; the caller owns it.
QObject* NewLanguageTest() { return new LanguageTest; }

}  // namespace tarvel::test

#include "LanguageTest.moc"
