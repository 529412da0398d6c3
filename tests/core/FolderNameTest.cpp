#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "core/FolderName.h"

namespace tarvel {
namespace {

// Qt's normalisation and simple case folding, which the desktop tool's earlier folding was.
std::string QtFolded(const std::string& name) {
  return QString::fromStdString(name).normalized(QString::NormalizationForm_C).toCaseFolded().toStdString();
}

// Names that are one folder on a case-blind file system fold alike, and names that are two
// fold apart; for valid UTF-8 the folding is Qt's, character for character.
TEST(FolderName, FoldsAsNamesAreComparedOnCaseBlindFileSystems) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"Skin", "SKIN", true},
      {"Caf\xc3\xa9", "CAFE\xcc\x81", true},                          // é composed, É decomposed
      {"\xc3\x85ngstr\xc3\xb6m", "A\xcc\x8aNGSTRO\xcc\x88M", true},  // Å and ö, both ways
      {"Stra\xc3\x9f" "e", "STRASSE", false},                          // ß stays one letter
      {"Stra\xc3\x9f" "e", "STRA\xe1\xba\x9e" "E", true},              // capital ẞ folds to ß
      {"\xce\xa3\xce\x99\xce\xa3", "\xcf\x83\xce\xb9\xcf\x82", true},  // ΣΙΣ and σις: final sigma too
      {"\xc4\xb0stanbul", "istanbul", false},                          // Turkish İ has no simple folding
      {"\xc4\xb1", "I", false},                                        // nor dotless ı one to I
      {"\xe7\x9a\xae\xe8\x82\xa4", "\xe7\x9a\xae\xe8\x82\xa4", true},  // 皮肤
      {"\xef\xbc\xa1", "\xef\xbd\x81", true},                          // fullwidth Ａ and ａ
      {"\xe1\x8e\xa0", "\xea\xad\xb0", true},                          // Cherokee Ꭰ and ꭰ
      {"K", "\xe2\x84\xaa", true},                                     // Kelvin sign
      {"\xc2\xb5", "\xce\xbc", true},                                  // micro sign and mu
      {"\xef\xac\x81", "fi", false},                                   // the ligature ﬁ stays
      // Bytes that are not UTF-8: kept, but for ASCII letters.
      {"N\xff", "n\xff", true},
      {"N\xff", "N\xef\xbf\xbd", false},
      {"\xc3\x89\xff", "\xc3\xa9\xff", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(FoldedName(c.a) == FoldedName(c.b), c.same);
    for (const std::string& name : {c.a, c.b}) {
      if (IsValidUtf8(name)) {
        EXPECT_EQ(FoldedName(name), QtFolded(name)) << name;
      }
    }
  }
  EXPECT_EQ(FoldedName("N\xff"), "n\xff");
}

TEST(FolderName, RecognisesUtf8) {
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"\xe7\x9a\xae\xf0\x9f\x8e\xb5", true},  // 皮 and a four-byte character
      {"\xf4\x8f\xbf\xbf", true},              // U+10FFFF
      {"N\xff", false},
      {"\xc0\xaf", false},                     // overlong "/"
      {"\xe0\x80\xaf", false},                 // overlong "/" in three bytes
      {"\xed\xa0\x80", false},                 // a surrogate
      {"\xf4\x90\x80\x80", false},             // beyond U+10FFFF
      {"\xe7\x9a", false},                     // cut short
      {"\x80", false},                         // a lone continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace tarvel
