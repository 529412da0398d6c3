/*
 * Checks TokenizeIni against a table of small texts, each labelled with what it tests. Tokens
 * flattens each token into one string holding its kind, its trimmed name and value, and its line
 * number, so a whole text's result compares as a single list. The cases cover byte order marks,
 * the three line endings, blanks, comments, keys without values and odd bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IniText.h"

namespace tarvel {
namespace {

// A token written as "[name]" for a section, "key=value" for an entry, "key" for a key alone,
// each followed by "@line".
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  for (const IniToken& t : TokenizeIni(text)) {
    // A section prints its name in brackets; an entry adds "=value" only when hasValue is set, so
    // "A=" (empty value) and "A" (key alone) stay apart.
    std::string s = t.kind == IniToken::Kind::Section ? "[" + std::string(t.name) + "]"
                                                      : std::string(t.name) + (t.hasValue ? "=" + std::string(t.value) : "");
    out.push_back(s + "@" + std::to_string(t.line));
  }
  return out;
}

TEST(IniText, SplitsLinesSectionsAndEntries) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> tokens;
  } cases[] = {
      {"plain", "[Text]\nNormal=#00FF00\n", {"[Text]@1", "Normal=#00FF00@2"}},
      {"byte order mark", "\xEF\xBB\xBF[Text]\r\nA=1", {"[Text]@1", "A=1@2"}},
      {"mark only at the start", "A=1\n\xEF\xBB\xBF" "B=2", {"A=1@1", "\xEF\xBB\xBF" "B=2@2"}},
      {"CR LF, LF and lone CR end lines", "A=1\r\nB=2\nC=3\rD=4", {"A=1@1", "B=2@2", "C=3@3", "D=4@4"}},
      {"blank lines count", "\n\r\n \t \nA=1", {"A=1@4"}},
      {"blanks around names and values", " \t[ Text ] \t\n  Key \t=\t value  \n", {"[Text]@1", "Key=value@2"}},
      {"comments", "; [Text]\n  ;A=1\nB=2 ; not a comment", {"B=2 ; not a comment@3"}},
      {"the first '=' splits", "A==b=c", {"A==b=c@1"}},
      {"empty key and value", "=\nA=", {"=@1", "A=@2"}},
      {"key alone", "NoEquals\n", {"NoEquals@1"}},
      {"text after ']' is dropped", "[Normal] ; shape\n", {"[Normal]@1"}},
      {"unclosed section runs to the line's end", "[Normal \n", {"[Normal]@1"}},
      {"empty section", "[]\n[ ]", {"[]@1", "[]@2"}},
      {"quotes kept", "A=\"x\"", {"A=\"x\"@1"}},
      {"bytes that are not UTF-8 kept", "[\xff]\nk\xfe=v\xfd", {"[\xff]@1", "k\xfe=v\xfd@2"}},
      {"NUL is an ordinary byte", std::string("A=x\0y", 5), {std::string("A=x\0y@1", 7)}},
      {"nothing", "", {}},
  };
  // The case's label goes into the failure message, so a mismatch names its case.
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.what;
}

}  // namespace
}  // namespace tarvel
