#include <gtest/gtest.h>

#include "core/Text.h"

namespace tarvel {
namespace {

TEST(Text, TrimsOnlyTheGivenCharactersAtEitherEnd) {
  const struct {
    const char* text;
    const char* blanks;
    const char* trimmed;
  } cases[] = {
      {"  Sunset  ", " ", "Sunset"},
      {"\t Sunset \t", " ", "\t Sunset \t"},  // folder names lose spaces only
      {" \tNormal = #FF0000\r\n", " \t\r\n", "Normal = #FF0000"},
      {"   ", " ", ""},
      {"", " ", ""},
      {" 我的 皮肤 ", " ", "我的 皮肤"},
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
}

TEST(Text, LowerCasesAsciiLettersOnly) {
  EXPECT_EQ(AsciiLower("MAIN.BMP"), "main.bmp");
  EXPECT_EQ(AsciiLower("[TeXt] NormalBG"), "[text] normalbg");
  EXPECT_EQ(AsciiLower("皮肤.BMP"), "皮肤.bmp");       // the bytes of other scripts stay
  EXPECT_EQ(AsciiLower("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");  // "ÉTÉ": only the T changes
}

}  // namespace
}  // namespace tarvel
