// The interface language: Chinese, the language the texts are written in, or English. Both
// programs choose it once at start-up, before any text is shown: from --lang when given,
// then (the desktop tool) from the settings, then from the locale of the environment.
#pragma once

#include <optional>
#include <string_view>

namespace tarvel {

enum class InterfaceLanguage { Chinese, English };

// The values the environment gives for the language of messages; unset is empty.
struct LocaleEnvironment {
  std::string_view language;    // LANGUAGE, a colon-separated list of preferences
  std::string_view lcAll;       // LC_ALL
  std::string_view lcMessages;  // LC_MESSAGES
  std::string_view lang;        // LANG
};

// The language for an environment, by the rule gettext programs follow: the messages locale is
// the first set of LC_ALL, LC_MESSAGES and LANG; the C and POSIX locales (and none) mean the
// source language, Chinese, whatever LANGUAGE says; otherwise the first entry of LANGUAGE (or
// the locale itself) that is English or Chinese decides, and any other language gets Chinese.
InterfaceLanguage LanguageOf(const LocaleEnvironment& environment);

// LanguageOf for this process's environment.
InterfaceLanguage LanguageFromEnvironment();

// "zh" or "en" (also with a region, "zh_CN", "en-GB"), as --lang and the settings give it.
std::optional<InterfaceLanguage> ParseLanguage(std::string_view code);

// Makes `language` the language of every text of Translate (messages/Translate.h) from now on; the
// desktop tool's widgets follow it through their translator (app/Application.h). The English
// catalogue is built into the program, so this always succeeds and returns true.
bool UseInterfaceLanguage(InterfaceLanguage language);

// The language last given to UseInterfaceLanguage; Chinese before.
InterfaceLanguage CurrentInterfaceLanguage();

}  // namespace tarvel
