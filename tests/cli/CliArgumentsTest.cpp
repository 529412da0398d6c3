#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <variant>
#include <string>
#include <vector>

#include "cli/CliArguments.h"

namespace tarvel {
namespace {

struct Parsed {
  bool help;
  std::set<std::string> switches;
  std::map<std::string, std::string> values;
  std::vector<std::string> positional;
};

// The words of a subcommand with options --out FILE, --scale N and the switch --shade, and at
// most one positional word.
std::variant<Parsed, std::string> Parse(const std::vector<std::string>& words) {
  try {
    const CliArguments a = ParseCliArguments(words, {{"out", "FILE"}, {"scale", "N"}, {"shade", nullptr}}, 1);
    return Parsed{a.help, a.switches, a.values, a.positional};
  } catch (const CliUsageError& e) {
    return e.text;
  }
}

TEST(CliArguments, WordsAreSplitAsTheHelpDescribes) {
  struct Case {
    std::vector<std::string> words;
    bool help;
    std::set<std::string> switches;
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
  } cases[] = {
      {{"skin", "--out", "a.png"}, false, {}, {{"out", "a.png"}}, {"skin"}},
      {{"--out=a.png", "skin"}, false, {}, {{"out", "a.png"}}, {"skin"}},
      // The value is the next word whatever it looks like, and "=" may be followed by nothing.
      {{"--out", "--shade"}, false, {}, {{"out", "--shade"}}, {}},
      {{"--out", "-"}, false, {}, {{"out", "-"}}, {}},
      {{"--out="}, false, {}, {{"out", ""}}, {}},
      {{"--out=a=b"}, false, {}, {{"out", "a=b"}}, {}},
      // The last value given wins.
      {{"--scale", "1", "--scale=2"}, false, {}, {{"scale", "2"}}, {}},
      // One dash names a long option too.
      {{"-out", "a.png", "-shade"}, false, {"shade"}, {{"out", "a.png"}}, {}},
      // "-" alone is a word, and after "--" every word is one.
      {{"-"}, false, {}, {}, {"-"}},
      {{"--", "--shade"}, false, {}, {}, {"--shade"}},
      {{"--shade", "--", "-x"}, false, {"shade"}, {}, {"-x"}},
      {{""}, false, {}, {}, {""}},
      // Help allows surplus words, so that "preview a b --help" still helps.
      {{"-h", "a", "b"}, true, {}, {}, {"a", "b"}},
      {{"a", "--help"}, true, {}, {}, {"a"}},
      // Bytes that are not UTF-8 pass through unchanged.
      {{"o\xff.png", "--out", "p\xff\xfe.png"}, false, {}, {{"out", "p\xff\xfe.png"}}, {"o\xff.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const auto result = Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Parsed>(result)) << std::get<std::string>(result);
    const Parsed& p = std::get<Parsed>(result);
    EXPECT_EQ(p.help, c.help);
    EXPECT_EQ(p.switches, c.switches);
    EXPECT_EQ(p.values, c.values);
    EXPECT_EQ(p.positional, c.positional);
  }
}

TEST(CliArguments, MistakesAreNamedAsTyped) {
  struct Case {
    std::vector<std::string> words;
    std::string message;  // in Chinese, the source language
  } cases[] = {
      {{"--bogus"}, "未知选项 --bogus"},
      {{"-x"}, "未知选项 -x"},
      {{"-bogus=1"}, "未知选项 --bogus"},
      {{"--out"}, "--out 后缺少值"},
      {{"-out"}, "-out 后缺少值"},
      {{"--shade=yes"}, "--shade 不带值"},
      {{"--help=yes"}, "--help 不带值"},
      {{"a", "b"}, "多余的参数 b"},
      {{"a", "--", "b"}, "多余的参数 b"},
      // An unknown option is reported before any other mistake, wherever it stands.
      {{"a", "b", "--shade=1", "--bogus", "--out"}, "未知选项 --bogus"},
      // Otherwise the first mistake in order.
      {{"--shade=1", "--out"}, "--shade 不带值"},
      {{"a", "b", "--out"}, "--out 后缺少值"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const auto result = Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), c.message);
  }
}

}  // namespace
}  // namespace tarvel
