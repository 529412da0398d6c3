#include "app/Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

#include "messages/Language.h"
#include "messages/Translate.h"
#include "uikit/BuiltInFiles.h"
#include "uikit/InterfaceSkin.h"

namespace tarvel {

namespace {

QString& ProgramFolderOverride() {
  static QString folder;
  return folder;
}

// The tool's texts in the interface language of the moment: the English catalogue's text
// while it is English, none (so the Chinese source shows) otherwise.
class InterfaceTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
    (void)n;
    if (context == nullptr || sourceText == nullptr || (disambiguation != nullptr && *disambiguation != '\0')) return {};
    if (CurrentInterfaceLanguage() != InterfaceLanguage::English) return {};
    const char* english = EnglishText(context, sourceText);
    return english != nullptr ? QString::fromUtf8(english) : QString();
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

void InstallInterfaceTranslator() {
  static QTranslator* translator = nullptr;
  if (translator != nullptr) return;
  translator = new InterfaceTranslator(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator);
}

InterfaceLanguage ConfigureApplication(QApplication& app, const QString& languageOption) {
  QCoreApplication::setOrganizationName(QStringLiteral("Tarvel"));
  QCoreApplication::setApplicationName(QStringLiteral("Tarvel"));
  QApplication::setFont(InterfaceFont());
  // The language is read from the settings, so it is chosen once their address is set.
  const InterfaceLanguage language = ChooseInterfaceLanguage(languageOption);
  UseInterfaceLanguage(language);
  InstallInterfaceTranslator();
  InstallQtTranslations(app, language);
  // The tool's logo fills the icon box of every skinned caption and the task bar entry.
  app.setWindowIcon(QIcon(QPixmap::fromImage(uikit::BuiltInImage("logo.bmp"))));
  return language;
}

bool InstallQtTranslations(QApplication& app, InterfaceLanguage language) {
  // The one place that picks the language of Qt's own texts. Qt speaks English by itself.
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == InterfaceLanguage::English) return false;
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator)) {
    installed = translator;
    return true;
  }
  delete translator;
  return false;
}

InterfaceLanguage ChooseInterfaceLanguage(const QString& option) {
  if (!option.isEmpty()) {
    if (const auto chosen = ParseLanguage(option.toStdString())) return *chosen;
  }
  const QString setting = QSettings().value(QString::fromLatin1(kLanguageKey)).toString().trimmed();
  if (!setting.isEmpty()) {
    if (const auto chosen = ParseLanguage(setting.toStdString())) return *chosen;
  }
  return LanguageFromEnvironment();
}

QFont InterfaceFont(int pixelSize) {
  QFont font(QStringLiteral("WenQuanYi Zen Hei"));
  font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Bitmap Song"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(pixelSize);
  return font;
}

QString ProgramFolder() {
  const QString& folder = ProgramFolderOverride();
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString DataFile(const QString& relative) {
  const QString beside = ProgramFolder() + QLatin1Char('/') + relative;
  if (QFileInfo::exists(beside)) return beside;
  const QString installed =
      QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/tarvel/") + relative);
  return QFileInfo::exists(installed) ? installed : beside;
}

void SetProgramFolder(const QString& folder) {
  ProgramFolderOverride() = folder;
  // The interface skin is looked up beside the program too.
  uikit::SetInterfaceSkinsRoot(folder.isEmpty() ? QString() : folder + QStringLiteral("/Skins"));
}

QString LocalizedDataFile(const QString& relative) {
  if (CurrentInterfaceLanguage() == InterfaceLanguage::English) {
    qsizetype dot = relative.lastIndexOf(u'.');
    if (dot <= relative.lastIndexOf(u'/')) dot = relative.size();  // no extension
    const QString english = relative.left(dot) + QStringLiteral(".en") + relative.mid(dot);
    const QString file = DataFile(english);
    if (QFileInfo(file).isFile()) return file;
  }
  return DataFile(relative);
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  frame.moveCenter(area.center());
  // A window larger than the screen (a small screen at a large scale factor) keeps its
  // caption and left edge on the screen, where they can be reached: it overhangs only at
  // the right and the bottom.
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  window->move(frame.topLeft());
}

}  // namespace tarvel
