#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/Language.h"
#include "core/Translate.h"

namespace tarvel {
namespace {

TEST(InterfaceLanguage, FollowsTheMessagesLocaleOfTheEnvironment) {
  using enum InterfaceLanguage;
  struct Case {
    LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    InterfaceLanguage expected;
  } cases[] = {
      {{"", "", "", ""}, Chinese},
      {{"", "", "", "C"}, Chinese},
      {{"", "", "", "C.UTF-8"}, Chinese},
      {{"", "", "", "POSIX"}, Chinese},
      {{"", "", "", "en_US.UTF-8"}, English},
      {{"", "", "", "en_GB"}, English},
      {{"", "", "", "en"}, English},
      {{"", "", "", "zh_CN.UTF-8"}, Chinese},
      {{"", "", "", "zh_TW.UTF-8"}, Chinese},
      {{"", "", "", "de_DE.UTF-8"}, Chinese},  // no German: the source language
      {{"", "", "", "eo.UTF-8"}, Chinese},     // "en" must be the whole language code
      {{"", "C", "", "en_US.UTF-8"}, Chinese},  // LC_ALL first
      {{"", "", "en_US.UTF-8", "zh_CN.UTF-8"}, English},  // then LC_MESSAGES
      {{"", "zh_CN.UTF-8", "en_US.UTF-8", ""}, Chinese},
      {{"de:en", "", "", "de_DE.UTF-8"}, English},  // the first known entry of LANGUAGE
      {{"zh_CN:en", "", "", "en_US.UTF-8"}, Chinese},
      {{"fr:de", "", "", "en_US.UTF-8"}, Chinese},
      {{"en", "", "", "C.UTF-8"}, Chinese},  // the C locale ignores LANGUAGE
      {{"en", "", "", ""}, Chinese},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOf(c.environment), c.expected)
        << c.environment.language << " / " << c.environment.lcAll << " / " << c.environment.lcMessages << " / "
        << c.environment.lang;
  }
}

TEST(InterfaceLanguage, ParsesTheOptionValues) {
  EXPECT_EQ(ParseLanguage("zh"), InterfaceLanguage::Chinese);
  EXPECT_EQ(ParseLanguage("zh_CN"), InterfaceLanguage::Chinese);
  EXPECT_EQ(ParseLanguage("en"), InterfaceLanguage::English);
  EXPECT_EQ(ParseLanguage("en-GB"), InterfaceLanguage::English);
  for (const char* bad : {"", "fr", "english", "e", "EN"}) EXPECT_FALSE(ParseLanguage(bad)) << bad;
}

TEST(InterfaceLanguage, SwitchesTheLibrarysTextsBothWays) {
  const std::string chinese = msg::LocateSkins();
  ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::English));
  EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::English);
  EXPECT_EQ(msg::LocateSkins(), "Please choose the player's skins folder first.");
  // Arguments keep their place in the translated sentence.
  EXPECT_EQ(msg::CannotReadPicture("a.jpg", "x"), "Cannot read the picture file \"a.jpg\": x");
  ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::Chinese));
  EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::Chinese);
  EXPECT_EQ(msg::LocateSkins(), chinese);
  EXPECT_EQ(chinese, "请先定位播放器的皮肤目录！");
}

TEST(InterfaceLanguage, FillPlacesEachArgumentOnce) {
  // A translation may reorder the arguments; a "%2" inside an argument (a file name) stays.
  EXPECT_EQ(Fill("%2 then %1", {"a%2", "b"}), "b then a%2");
  EXPECT_EQ(Fill("100% of %1, %3", {"x"}), "100% of x, %3");
  EXPECT_EQ(Fill("%1%1", {"ab"}), "abab");
}

}  // namespace
}  // namespace tarvel
