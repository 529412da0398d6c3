// The texts the library shows the user (build failures, the reasons a picture cannot be read,
// the folder-name rules) are written in Chinese, the interface's source language. The program
// installs the translation of the interface language once at start-up; until it does, and for
// a text without a translation, the Chinese text itself is used.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvel {

// The text `source` of `context` in the interface language, UTF-8. The translators' catalogue
// is collected from these calls, so context and source are literals at the call.
std::string Translate(const char* context, const char* source);

// `text` with %1, %2, ... replaced by args in order (a translation may reorder them).
std::string Fill(const std::string& text, std::initializer_list<std::string_view> args);

}  // namespace tarvel
