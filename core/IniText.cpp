/*
 * Splits INI text into section and entry tokens, one per meaningful line, each carrying its line
 * number.
 */
#include "core/IniText.h"

namespace tarvel {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<IniToken> TokenizeIni(std::string_view text) {
  // Drops a UTF-8 byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<IniToken> tokens;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++lineNumber;
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimBlanks(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    // Blank lines and ';' comments are still counted.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // Without ']', the rest of the line is the name. Text after ']' is ignored.
      const std::string_view name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
      tokens.push_back({IniToken::Kind::Section, TrimBlanks(name), {}, false, lineNumber});
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      // A line without '=' is an entry with no value and the flag false. Otherwise the line is
      // split at the first '='.
      tokens.push_back({IniToken::Kind::Entry, line, {}, false, lineNumber});
    } else {
      tokens.push_back(
          {IniToken::Kind::Entry, TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)), true, lineNumber});
    }
  }
  return tokens;
}

}  // namespace tarvel
