// The rules a skin folder name must follow. The name must stay one path component inside the
// skins folder, and it must also be a valid name on Windows, where most skins end up: a skin
// shared as a folder or archive must unpack there.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

enum class FolderNameRule {
  Valid,
  PathComponent,       // "/" or "\", a drive prefix, "." or ".."
  ReservedName,        // CON, PRN, AUX, NUL, COM1..9, LPT1..9, with or without an extension
  ForbiddenCharacter,  // one of < > : " | ? *
  ControlCharacter,    // a character below U+0020 or DEL
  TrailingDotOrSpace,
  InvalidUtf8,
  TooLong,             // more than 255 bytes
};

inline constexpr std::size_t kMaxFolderNameBytes = 255;

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The first rule the (already trimmed, non-empty) name breaks, or Valid.
FolderNameRule CheckFolderName(std::string_view name);

// The name as the case-blind file systems where skins are mostly used compare names: Windows
// folds case letter by letter, and macOS also holds a composed accent ("é") and a decomposed
// one ("e" and U+0301) as one name. Two names with the same folded form are one folder there.
// Each character is folded on its own ("ß" stays, "ẞ" becomes "ß"). A name with bytes that
// are not UTF-8 is kept as it is but for ASCII letters, which are lowered.
std::string FoldedName(std::string_view name);

// The name as it can be printed on one line: control characters and bytes that are not UTF-8
// are shown as \n, \t or \xHH.
std::string PrintableName(std::string_view name);

}  // namespace tarvel
