/*
 * Picks the interface language from the locale variables in gettext's order and keeps the chosen
 * language in one atomic shared by every thread. LanguageOf judges a given environment and
 * LanguageFromEnvironment the process's own; UseInterfaceLanguage sets the value that
 * CurrentInterfaceLanguage returns.
 */
#include "messages/Language.h"

#include <atomic>
#include <cstdlib>

namespace tarvel {

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty, which is what LocaleEnvironment expects.
  return value ? std::string_view(value) : std::string_view();
}

bool StartsWithLanguage(std::string_view locale, std::string_view code) {
  // "en", "en_US.UTF-8", "en@euro": the language is the part before _ . @ or -.
  if (locale.substr(0, code.size()) != code) return false;
  // A prefix counts only when the end of the string or a separator follows it, so "eng" is not
  // English for the code "en".
  return locale.size() == code.size() || locale[code.size()] == '_' || locale[code.size()] == '.' ||
         locale[code.size()] == '@' || locale[code.size()] == '-';
}

std::optional<InterfaceLanguage> KnownLanguage(std::string_view locale) {
  if (StartsWithLanguage(locale, "en")) return InterfaceLanguage::English;
  if (StartsWithLanguage(locale, "zh")) return InterfaceLanguage::Chinese;
  return std::nullopt;
}

bool IsSourceLocale(std::string_view locale) {
  // "C.UTF-8" and similar names are the C locale too.
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

// Chinese until UseInterfaceLanguage is called; it is atomic so that readers on other threads see
// a whole value.
std::atomic<InterfaceLanguage> current{InterfaceLanguage::Chinese};

}  // namespace

InterfaceLanguage LanguageOf(const LocaleEnvironment& environment) {
  std::string_view locale = environment.lcAll;
  if (locale.empty()) locale = environment.lcMessages;
  if (locale.empty()) locale = environment.lang;
  if (IsSourceLocale(locale)) return InterfaceLanguage::Chinese;
  // Example: LANG=de_DE with LANGUAGE=fr:en:zh gives English, the first known entry. With LANGUAGE
  // empty, only the locale itself is checked, so de_DE falls through to Chinese.
  std::string_view list = environment.language.empty() ? locale : environment.language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (const auto known = KnownLanguage(entry)) return *known;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return InterfaceLanguage::Chinese;
}

InterfaceLanguage LanguageFromEnvironment() {
  return LanguageOf({Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")});
}

std::optional<InterfaceLanguage> ParseLanguage(std::string_view code) { return KnownLanguage(code); }

bool UseInterfaceLanguage(InterfaceLanguage language) {
  // The English catalogue is part of the program (messages/Translate.h): every language is ready.
  current = language;
  return true;
}

InterfaceLanguage CurrentInterfaceLanguage() { return current; }

}  // namespace tarvel
