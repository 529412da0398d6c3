// The lines of the INI-like text files skins carry (pledit.txt, region.txt, the interface
// skin's files), split the one way all of them are read:
//   - a UTF-8 byte order mark at the start is dropped;
//   - lines end at "\r\n", "\n" or a lone "\r";
//   - spaces and tabs around a line, a section name, a key and a value are dropped;
//   - blank lines and lines starting with ';' are skipped;
//   - a line starting with '[' names a section: the text up to the first ']', or to the end of
//     the line when there is none;
//   - any other line is an entry: the key before the first '=', the value after it (a line
//     without '=' is a key alone).
// Names keep their case and values their quotes. What a file does with a section or key given
// twice is the reader's rule, stated where each file is read.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tarvel {

// The largest INI file read whole (interface skin files; a skin's files have the budget of
// the skin).
inline constexpr std::size_t kMaxIniFileBytes = 1u << 20;

struct IniToken {
  enum class Kind { Section, Entry };
  Kind kind;
  std::string_view name;   // the section's name or the entry's key
  std::string_view value;  // the entry's value; empty for a section or a key alone
  bool hasValue = false;   // the entry had an '='
  std::size_t line = 0;    // counted from 1
};

// The sections and entries of text, in order. The tokens point into text.
std::vector<IniToken> TokenizeIni(std::string_view text);

}  // namespace tarvel
