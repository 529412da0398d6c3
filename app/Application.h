// Process-wide set-up of the desktop tool: the names the settings store is addressed by, the
// interface font, and the folders beside the program.
#pragma once

#include <QFont>
#include <QString>

#include "messages/Language.h"

class QApplication;
class QWidget;

namespace tarvel {

// Organisation and application name "Tarvel" (the settings store's address), the interface
// font, and the interface language (ChooseInterfaceLanguage) for the program's texts and Qt's
// own. Called once, right after the application object is made; returns the language.
InterfaceLanguage ConfigureApplication(QApplication& app, const QString& languageOption = {});

// Makes the tool's own texts (UiText and every QCoreApplication::translate of its contexts)
// follow the interface language (UseInterfaceLanguage), from the English catalogue the
// library carries: one translator for the life of the application, installed once.
void InstallInterfaceTranslator();

// Installs Qt's translations of its own dialogs and buttons (the file dialog, message box
// buttons, context menus) for the interface language, replacing earlier ones: for Chinese
// qtbase_zh_CN.qm from Qt's translations folder (Debian's qt6-translations-l10n); for English
// none, Qt's own texts are English. Where a file is missing Qt's English stays, without a
// message. Returns whether a translation was installed.
bool InstallQtTranslations(QApplication& app, InterfaceLanguage language);

// The settings key that fixes the interface language, "zh" or "en"; absent, the locale decides.
inline constexpr const char* kLanguageKey = "interface/language";

// The language the desktop tool starts in: the --lang option's value when it names one, else
// the setting kLanguageKey, else the locale of the environment (LanguageFromEnvironment).
InterfaceLanguage ChooseInterfaceLanguage(const QString& option);

// A font that covers Chinese, picked by name so that no text falls back to empty boxes:
// WenQuanYi Zen Hei, then WenQuanYi Bitmap Song. pixelSize 12 is the 9-point size at 96 dpi.
QFont InterfaceFont(int pixelSize = 12);

// The folder holding the program file. Tests point it at a temporary folder; the interface
// skin is then looked up there too.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);  // empty: the program file's folder again
// A data file of the program, by its path relative to the data folder: beside the program
// (a build folder, or a copied program), else in the installed data folder
// <prefix>/share/tarvel next to <prefix>/bin. Returns the first path that exists, or the one
// beside the program when neither does.
QString DataFile(const QString& relative);

// DataFile in the interface language: in English, the English version that ships beside the
// file, named with ".en" before its extension ("guide/index.en.html" for "guide/index.html"),
// when there is one; otherwise the file itself.
QString LocalizedDataFile(const QString& relative);

// Centres a window on the available area of the screen it is on, its top-left corner never
// off that area.
void CentreOnScreen(QWidget* window);

}  // namespace tarvel
