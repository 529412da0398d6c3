// Every typed failure of the libraries has words in both interface languages, with its
// arguments in place; a few are held to their exact texts.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Language.h"
#include "messages/Messages.h"

namespace tarvel {
namespace {

// Whether text holds a CJK ideograph or a full-width punctuation mark (U+3000..U+9FFF,
// U+FF00..U+FFEF), decoded from its UTF-8 independently of the code under test.
bool HasChinese(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    // Only a byte of the form 1110xxxx starts a three-byte UTF-8 sequence, and every code point in
    // the two ranges needs exactly three bytes, so two-byte and four-byte sequences are passed
    // over. The loop stops with two bytes still to come, so reading text[i + 2] stays in bounds.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if ((b0 & 0xF0) != 0xE0) continue;
    // Builds the code point from the lead byte's low four bits and the low six bits of each
    // following byte. For example, E4 B8 80 gives (0x4 << 12) | (0x38 << 6) | 0x00 = 0x4E00, which
    // lies in the ideograph range.
    const char32_t c = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                       (static_cast<unsigned char>(text[i + 2]) & 0x3F);
    if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

// The message of one failure, and the arguments it must show.
struct Case {
  // Names the case in SCOPED_TRACE output, so a failed expectation shows which failure kind and
  // number it came from.
  std::string label;
  // A callable rather than a string, so the text is built again after each change of interface
  // language.
  std::function<std::string()> message;
  // Substrings that must appear in both the Chinese and the English text.
  std::vector<std::string> shows;
};

template <typename Enum>
std::vector<Enum> EveryValue(Enum last) {
  std::vector<Enum> values;
  // Yields every value from 0 through last, so last must be the highest value for every failure to
  // be listed.
  for (int i = 0; i <= static_cast<int>(last); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

std::vector<Case> EveryFailure() {
  std::vector<Case> cases;
  // Picture failures carry the file, and some a library's words or numbers.
  for (PictureFailure f : EveryValue(kLastPictureFailure)) {
    // The three numbers differ from one another, so a check can tell which of them a message
    // shows.
    const PictureError e(f, "pic-file.bmp", {1234, 5678, 91011}, "lib-words");
    std::vector<std::string> shows = {"pic-file.bmp"};
    if (f == PictureFailure::CannotOpen || f == PictureFailure::DamagedData) shows.push_back("lib-words");
    if (f == PictureFailure::TooLarge) shows.insert(shows.end(), {"1234", "5678"});
    // A too-short file shows its byte count along with both header dimensions, as in the exact
    // "big.jpg" text below.
    if (f == PictureFailure::TooFewBytes) shows.insert(shows.end(), {"1234", "5678", "91011"});
    if (f == PictureFailure::BmpBitDepth || f == PictureFailure::JpegTooManyScans) shows.push_back("1234");
    // The lambda captures the error by value, so the case still holds it after this loop iteration
    // ends.
    cases.push_back({"picture " + std::to_string(static_cast<int>(f)), [e] { return MessageOf(e); }, shows});
  }
  // Build failures: the subject and the reason where the message names them.
  for (BuildFailure f : EveryValue(kLastBuildFailure)) {
    const BuildError e(f, "Skin?", "sys-reason");
    std::vector<std::string> shows;
    // Failures with no case here are only checked for having words in both languages.
    switch (f) {
      case BuildFailure::FolderExists: shows = {"Skin?", "sys-reason"}; break;
      case BuildFailure::BadFolderName: shows = {"Skin?"}; break;
      case BuildFailure::CannotWrite:
      case BuildFailure::ArchiveFailed: shows = {"Skin?", "sys-reason"}; break;
      case BuildFailure::Unexpected: shows = {"sys-reason"}; break;
      default: break;
    }
    cases.push_back({"build " + std::to_string(static_cast<int>(f)), [e] { return BuildMessage(e).text; }, shows});
  }
  // This error carries a cause instead of a reason string, so its message names the archive but
  // has no system words.
  const BuildError inside(BuildFailure::ArchiveFailed, "/out/x.wsz", BuildCause::ArchiveInsideSkinFolder);
  cases.push_back({"archive inside the skin", [inside] { return MessageOf(inside); }, {"/out/x.wsz"}});
  for (SkinReadFailure f : EveryValue(kLastSkinReadFailure)) {
    // 32 << 20 bytes is 33,554,432, which the message must show as "32 MiB".
    const SkinReadError e(f, "/skins/x.wsz", "sys-reason", std::uintmax_t{32} << 20);
    std::vector<std::string> shows = {"/skins/x.wsz"};
    if (f == SkinReadFailure::CannotReadFolder || f == SkinReadFailure::CannotReadFile ||
        f == SkinReadFailure::CannotReadArchive) {
      shows.push_back("sys-reason");
    }
    if (f == SkinReadFailure::TooLarge) shows.push_back("32 MiB");
    cases.push_back({"skin " + std::to_string(static_cast<int>(f)), [e] { return MessageOf(e); }, shows});
  }
  for (OutputRefusal r : EveryValue(kLastOutputRefusal)) {
    const OutputRefused e(r);
    cases.push_back({"output " + std::to_string(static_cast<int>(r)), [e] { return MessageOf(e); }, {}});
  }
  for (FolderNameRule rule : EveryValue(FolderNameRule::TooLong)) {
    // Valid has no text, which is checked on its own after the loop.
    if (rule == FolderNameRule::Valid) continue;
    cases.push_back({"folder rule " + std::to_string(static_cast<int>(rule)), [rule] { return FolderNameRuleText(rule); }, {}});
  }
  return cases;
}

TEST(Messages, EveryFailureHasWordsInBothLanguagesWithItsArguments) {
  for (const Case& c : EveryFailure()) {
    SCOPED_TRACE(c.label);
    // Both languages are read for each case, and the language is set back to Chinese afterwards,
    // so the next case and the next test start from Chinese.
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
    const std::string chinese = c.message();
    UseInterfaceLanguage(InterfaceLanguage::English);
    const std::string english = c.message();
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_TRUE(HasChinese(chinese)) << chinese;
    // Translated: no Chinese is left in the English text (the arguments are ASCII).
    EXPECT_FALSE(english.empty());
    // The arguments are ASCII, so any Chinese found here comes from an untranslated part of the
    // sentence.
    EXPECT_FALSE(HasChinese(english)) << english;
    for (const std::string& argument : c.shows) {
      // Each argument must show up in both languages, whatever order the translation puts them in.
      EXPECT_NE(chinese.find(argument), std::string::npos) << argument << " missing from " << chinese;
      EXPECT_NE(english.find(argument), std::string::npos) << argument << " missing from " << english;
    }
  }
  // Valid needs no explanation, so its text is empty.
  EXPECT_TRUE(FolderNameRuleText(FolderNameRule::Valid).empty());
}

TEST(Messages, RepresentativeFailuresKeepTheirExactTexts) {
  // Pairs a message with its exact Chinese and English texts.
  struct Exact {
    std::function<std::string()> message;
    std::string chinese, english;
  } cases[] = {
      {[] { return MessageOf(PictureError(PictureFailure::Missing, "gone.png")); },
       "无法读取图片文件 \"gone.png\"：文件不存在", "Cannot read the picture file \"gone.png\": the file does not exist"},
      {[] { return MessageOf(PictureError(PictureFailure::TooFewBytes, "big.jpg", {1234, 16383, 12207})); },
       "无法读取图片文件 \"big.jpg\"：文件已截断或已损坏（1234 字节容不下文件头声明的 16383 x 12207 像素）",
       "Cannot read the picture file \"big.jpg\": the file is truncated or damaged (1234 bytes cannot hold the "
       "16383 x 12207 pixels its header declares)"},
      {[] { return MessageOf(PictureError(PictureFailure::DamagedData, "cut.png", {}, "IDAT: CRC error")); },
       "无法读取图片文件 \"cut.png\"：文件已截断或已损坏（IDAT: CRC error）",
       "Cannot read the picture file \"cut.png\": the file is truncated or damaged (IDAT: CRC error)"},
      {[] { return MessageOf(BuildError(BuildFailure::NoSkinsFolder)); }, "请先定位播放器的皮肤目录！",
       "Please choose the player's skins folder first."},
      {[] { return MessageOf(BuildError(BuildFailure::FolderExists, "Existing")); },
       "已经有一个名为\"Existing\" 的皮肤存在！", "A skin named \"Existing\" already exists."},
      {[] { return MessageOf(BuildError(BuildFailure::BadFolderName, "con.txt")); },
       "皮肤文件夹名称\"con.txt\"无效：名称不能是Windows保留的设备名（CON、PRN、AUX、NUL、COM1至COM9、LPT1至LPT9，带或不带扩展名）！",
       "The skin folder name \"con.txt\" is not valid: the name must not be a device name reserved by Windows "
       "(CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension)."},
      {[] { return MessageOf(BuildError(BuildFailure::ArchiveFailed, "/out/x.wsz", BuildCause::ArchiveInsideSkinFolder)); },
       "无法写入皮肤包\"/out/x.wsz\"：皮肤包不能放在皮肤文件夹里面。皮肤没有生成。",
       "Cannot write the skin archive \"/out/x.wsz\": the archive cannot be placed inside the skin folder. The skin "
       "was not built."},
      {[] { return MessageOf(SkinReadError(SkinReadFailure::NotZip, "/s/x.wsz")); }, "/s/x.wsz 不是 zip 压缩包（.wsz）",
       "/s/x.wsz is not a zip archive (.wsz)"},
      {[] { return MessageOf(SkinReadError(SkinReadFailure::TooLarge, "/s/big", {}, std::uintmax_t{64} << 20)); },
       "/s/big：皮肤文件合计超过 64 MiB", "/s/big: the skin's files together exceed 64 MiB"},
      {[] { return MessageOf(OutputRefused(OutputRefusal::SymbolicLink)); }, "是一个符号链接，不会经由它写入",
       "is a symbolic link; nothing is written through it"},
  };
  for (const Exact& c : cases) {
    SCOPED_TRACE(c.chinese);
    // The Chinese text is read first, relying on Chinese being the language in force when the loop
    // starts and after each case.
    EXPECT_EQ(c.message(), c.chinese);
    UseInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(c.message(), c.english);
    UseInterfaceLanguage(InterfaceLanguage::Chinese);
  }
}

// A refused request is a warning; a build that could not be completed is an error with its
// title in the interface language.
TEST(Messages, BuildFailuresAreWarningsOrErrorsAsTheyArose) {
  // EmptyName is a refused request, so it comes back as a warning with no title.
  const Message refused = BuildMessage(BuildError(BuildFailure::EmptyName));
  EXPECT_EQ(refused.icon, MessageIcon::Warning);
  EXPECT_EQ(refused.title, "");
  EXPECT_EQ(refused.text, "请输入皮肤名称！");
  // CannotWrite is a build that could not be completed, so it is an error with a title.
  const Message failed = BuildMessage(BuildError(BuildFailure::CannotWrite, "/skins", "No space left on device"));
  EXPECT_EQ(failed.icon, MessageIcon::Error);
  EXPECT_EQ(failed.title, "错误");
  UseInterfaceLanguage(InterfaceLanguage::English);
  // The error's title follows the interface language.
  EXPECT_EQ(BuildMessage(BuildError(BuildFailure::OutOfMemory)).title, "Error");
  UseInterfaceLanguage(InterfaceLanguage::Chinese);
}

// Any exception caught at the edge is shown through the message of its kind; others keep
// their own description.
TEST(Messages, AnyFailureIsShownByItsKind) {
  const PictureError picture(PictureFailure::Empty, "e.png");
  const SkinReadError skin(SkinReadFailure::NotASkin, "/nowhere");
  const OutputRefused output(OutputRefusal::Folder);
  const BuildError build(BuildFailure::ArchiveFailed, "a.wsz", "disk full");
  const std::runtime_error plain("plain words");
  // FailureText picks the message by the exception's kind; the build error's reason appears inside
  // the Chinese sentence.
  EXPECT_EQ(FailureText(picture), "无法读取图片文件 \"e.png\"：文件为空");
  EXPECT_EQ(FailureText(skin), "/nowhere 既不是皮肤文件夹，也不是 .wsz 文件");
  EXPECT_EQ(FailureText(output), "是一个文件夹，不是文件");
  EXPECT_EQ(FailureText(build), "无法写入皮肤包\"a.wsz\"：disk full。皮肤没有生成。");
  // An exception of no typed kind keeps its own what() text.
  EXPECT_EQ(FailureText(plain), "plain words");
  // The libraries' own descriptions are for logs: never the interface language.
  for (const std::exception* e : std::initializer_list<const std::exception*>{&picture, &skin, &output, &build}) {
    // Chinese is the current language here, yet what() must still carry no Chinese.
    EXPECT_FALSE(HasChinese(e->what())) << e->what();
  }
}

}  // namespace
}  // namespace tarvel
