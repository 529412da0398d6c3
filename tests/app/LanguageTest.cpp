// The desktop tool in either interface language: every text of its windows switches, and no
// text is cut off by the box it is laid out in.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFontMetrics>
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
#include "app/PlayerPreviewWindow.h"
#include "app/ProgressWindow.h"
#include "core/Language.h"
#include "tests/app/AppTests.h"
#include "uikit/ItemListMenu.h"

namespace tarvel::test {
namespace {

bool HasChinese(const QString& text) {
  for (const uint c : text.toUcs4()) {
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

// The widgets of a window that show a text: labels, buttons and check boxes.
struct Texts {
  QStringList texts;    // "objectName: text"
  QStringList clipped;  // the ones whose text is wider or taller than their box
};

Texts TextsOf(QWidget* window) {
  Texts result;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    result.texts << label->objectName() + QStringLiteral(": ") + label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect box = label->contentsRect();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const bool fits = label->wordWrap() ? metrics.boundingRect(box, Qt::TextWordWrap, label->text()).height() <= box.height()
                                        : width <= box.width() && metrics.height() * lines.size() <= box.height() + 1;
    if (!fits) result.clipped << label->objectName() + QStringLiteral(": ") + label->text();
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    result.texts << button->objectName() + QStringLiteral(": ") + button->text();
    if (button->sizeHint().width() > button->width()) {
      result.clipped << button->objectName() + QStringLiteral(": ") + button->text();
    }
  }
  for (uikit::ItemListMenu* menu : window->findChildren<uikit::ItemListMenu*>()) {
    for (int i = 0; i < menu->ItemCount(); ++i) {
      result.texts << QStringLiteral("menu: ") + menu->ItemText(i);
      // Items are centred in the menu, inside the keyboard focus frame's 4-pixel inset.
      if (QFontMetrics(menu->font()).horizontalAdvance(menu->ItemText(i)) > menu->width() - 10) {
        result.clipped << QStringLiteral("menu: ") + menu->ItemText(i);
      }
    }
  }
  for (QListWidget* list : window->findChildren<QListWidget*>()) {
    for (int i = 0; i < list->count(); ++i) result.texts << list->objectName() + QStringLiteral(": ") + list->item(i)->text();
  }
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (!edit->placeholderText().isEmpty()) result.texts << edit->objectName() + QStringLiteral(": ") + edit->placeholderText();
  }
  return result;
}

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
    InstallQtTranslations(*qApp, InterfaceLanguage::Chinese);
  }

  void mainWindowTextsFollowTheLanguage() {
    Seams seams;
    {
      MainWindow window;
      QCOMPARE(Find<QLabel>(window, "skinNameLabel")->text(), QStringLiteral("皮肤名称："));
      QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->ItemText(3), QStringLiteral("生成皮肤"));
      QCOMPARE(Find<QCheckBox>(window, "legibleStyle")->text(), QStringLiteral("清晰模式"));
    }
    QVERIFY(UseInterfaceLanguage(InterfaceLanguage::English));
    InstallQtTranslations(*qApp, InterfaceLanguage::English);
    MainWindow window;
    QCOMPARE(Find<QLabel>(window, "skinNameLabel")->text(), QStringLiteral("Skin name:"));
    QCOMPARE(Find<uikit::ItemListMenu>(window, "itemListMenu")->ItemText(3), QStringLiteral("Build skin"));
    QCOMPARE(Find<QCheckBox>(window, "legibleStyle")->text(), QStringLiteral("Legible"));
    QVERIFY(Find<QCheckBox>(window, "legibleStyle")->toolTip().startsWith(QStringLiteral("Legible style:")));
    QVERIFY(Find<QPlainTextEdit>(window, "quickHelp")->toPlainText().startsWith(QStringLiteral("Quick help:\n\n1. First choose")));
    // Not one Chinese text is left in the windows, tool tips included. The locator offers a
    // player's folder, from a home with Audacious's data folder.
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/.local/share/audacious")));
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    window.RunMenuItem(0);  // the locator
    qputenv("HOME", realHome);
    auto* locator = qobject_cast<LocatorWindow*>(VisibleWindow(QStringLiteral("locatorWindow")));
    QVERIFY(locator != nullptr);
    QCOMPARE(locator->playerList->item(0)->text(),
             QStringLiteral("Audacious: ~/.local/share/audacious/Skins (created when chosen)"));
    window.RunMenuItem(5);  // About
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (!shown->isVisible()) continue;
      for (const QString& text : TextsOf(shown).texts) QVERIFY2(!HasChinese(text), qPrintable(text));
      for (QWidget* child : shown->findChildren<QWidget*>()) {
        QVERIFY2(!HasChinese(child->toolTip()), qPrintable(child->toolTip()));
      }
      QVERIFY2(!HasChinese(shown->windowTitle()), qPrintable(shown->windowTitle()));
    }
    QVERIFY(!HasChinese(Find<QPlainTextEdit>(window, "quickHelp")->toPlainText()));
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown != &window) shown->close();
    }
  }

  void noTextIsClippedInEitherLanguage() {
    for (const InterfaceLanguage language : {InterfaceLanguage::Chinese, InterfaceLanguage::English}) {
      Seams seams;
      QVERIFY(UseInterfaceLanguage(language));
      MainWindow window;
      window.show();
      window.RunMenuItem(0);
      window.RunMenuItem(5);
      ProgressWindow progress;
      progress.show();
      PlayerPreviewWindow preview;
      preview.show();
      QStringList clipped;
      int checked = 0;
      for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible()) continue;
        const Texts texts = TextsOf(shown);
        checked += static_cast<int>(texts.texts.size());
        clipped << texts.clipped;
      }
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
      QVERIFY(checked > 30);  // the main window, the locator, About, progress and the preview
      for (QWidget* shown : QApplication::topLevelWidgets()) shown->close();
    }
  }
};

}  // namespace

QObject* NewLanguageTest() { return new LanguageTest; }

}  // namespace tarvel::test

#include "LanguageTest.moc"
