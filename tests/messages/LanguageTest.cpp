#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "messages/Language.h"
#include "messages/Messages.h"
#include "messages/Translate.h"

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

struct TsMessage {
  std::string context, source, translation;
  bool unfinished;
};

// The messages of the translators' file, read with Qt's XML reader (independently of the
// build's generator).
std::vector<TsMessage> ReadTranslatorsFile() {
  QFile file(qEnvironmentVariable("TARVEL_SOURCE_DIR") + "/resources/translations/tarvel_en.ts");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<TsMessage> messages;
  std::string context;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText().toStdString();
    if (xml.name() == u"source") message = {context, xml.readElementText().toStdString(), {}, false};
    if (xml.name() == u"translation") {
      message.unfinished = xml.attributes().value("type") == u"unfinished";
      message.translation = xml.readElementText().toStdString();
      messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// Every translated message of the translators' file is in the built-in catalogue with its
// English text, so the command line says what the desktop tool says; in Chinese the source
// shows.
TEST(InterfaceLanguage, CatalogueHoldsEveryMessageOfTheTranslatorsFile) {
  const std::vector<TsMessage> messages = ReadTranslatorsFile();
  ASSERT_GT(messages.size(), 100u);
  std::size_t translated = 0;
  for (const TsMessage& m : messages) {
    SCOPED_TRACE(m.context + ": " + m.source);
    const char* english = EnglishText(m.context, m.source);
    if (m.translation.empty()) {
      EXPECT_EQ(english, nullptr);
      continue;
    }
    ++translated;
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english, m.translation);
    UseInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(Translate(m.context.c_str(), m.source.c_str()), m.translation);
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(Translate(m.context.c_str(), m.source.c_str()), m.source);
  }
  EXPECT_EQ(translated, kEnglishCatalogueSize);
}

// A text the catalogue does not have (a new one not yet translated, or a context it does not
// know) is shown in its Chinese source.
TEST(InterfaceLanguage, UntranslatedTextsStayChinese) {
  ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::English));
  EXPECT_EQ(Translate("Errors", "一段没有翻译的新文字"), "一段没有翻译的新文字");
  EXPECT_EQ(Translate("NoSuchContext", "请先定位播放器的皮肤目录！"), "请先定位播放器的皮肤目录！");
  EXPECT_EQ(Translate("Errors", "请先定位播放器的皮肤目录！"), "Please choose the player's skins folder first.");
  ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::Chinese));
}

TEST(InterfaceLanguage, FillPlacesEachArgumentOnce) {
  // A translation may reorder the arguments; a "%2" inside an argument (a file name) stays.
  EXPECT_EQ(Fill("%2 then %1", {"a%2", "b"}), "b then a%2");
  EXPECT_EQ(Fill("100% of %1, %3", {"x"}), "100% of x, %3");
  EXPECT_EQ(Fill("%1%1", {"ab"}), "abab");
}

}  // namespace
}  // namespace tarvel
