/*
 * Exercises BuildSkin through a fixture that owns a temporary skins folder, a DisturbingObserver
 * and a request made from the pattern picture. Tests cover the thirteen sheets and their sizes,
 * refusals of bad names or folders, name clashes that differ only in case, and failures injected
 * at a chosen step. They also cover pictures too small for the frame, where the equalizer
 * background is cut, identical output for repeated builds, and a skins folder that cannot be
 * written. Each failing case expects exactly one message and checks that the skins folder holds
 * what it held before the build.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "skin/BuildSkin.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// Build sets both the display name and the folder name to its argument. It resets messages,
// failures, started and abandoned, but not succeeded, so succeeded counts every build in a test.
struct BuildFixture : ::testing::Test {
  test::TempDir skins;
  test::DisturbingObserver ui;
  SkinRequest request = test::RequestFor(test::PatternPicture());

  void SetUp() override { request.skinsFolder = skins.Path().string(); }
  BuildOutcome Build(const std::string& folder) {
    request.name = folder;
    request.folderName = folder;
    ui.messages.clear();
    ui.failures.clear();
    ui.started = ui.abandoned = 0;
    return BuildSkin(request, ui);
  }
};

TEST_F(BuildFixture, WritesExactlyTheThirteenSheetsAtTheirSizes) {
  // Hiding the equalizer sliders changes only the height of eqmain.bmp, 163 instead of 315.
  for (bool shortEqualizer : {false, true}) {
    request.equalizerSliders = shortEqualizer ? EqualizerSliders::Hidden : EqualizerSliders::Shown;
    const std::string name = shortEqualizer ? "short" : "tall";
    // The folder is the name with its surrounding blanks trimmed: "  tall " is written to
    // skins/tall.
    const BuildOutcome out = Build("  " + name + " ");
    ASSERT_TRUE(out.Built());
    EXPECT_EQ(out.folder, skins.Path() / name);
    EXPECT_EQ(test::FileNames(out.folder), test::kThirteenSheetFiles);
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"main.bmp", {275, 116}},    {"eqmain.bmp", {275, shortEqualizer ? 163 : 315}},
        {"posbar.bmp", {307, 10}},   {"cbuttons.bmp", {136, 36}},
        {"shufrep.bmp", {92, 85}},   {"titlebar.bmp", {344, 87}},
        {"monoster.bmp", {58, 24}},  {"balance.bmp", {47, 433}},
        {"pledit.bmp", {280, 190}},  {"numbers.bmp", {99, 13}},
        {"playpaus.bmp", {42, 9}},   {"eq_ex.bmp", {275, 82}},
        {"volume.bmp", {68, 418}},
    };
    for (const auto& [file, size] : sizes) {
      const PicturePtr p = LoadPicture(out.folder / file);
      EXPECT_EQ(p->Width(), size.first) << file;
      EXPECT_EQ(p->Height(), size.second) << file;
    }
  }
  // Two, one for each pass, because Build never resets succeeded.
  EXPECT_EQ(ui.succeeded, 2);
  EXPECT_EQ(ui.abandoned, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BuildFixture, FailuresShowTheirMessageAndLeaveNothingBehind) {
  // An existing skin for the FolderExists cases, and for the check after each case that it is left
  // untouched.
  ASSERT_TRUE(Build("Existing").Built());
  struct Case {
    std::string skinsFolder;  // empty: the fixture's folder
    std::string folder;
    BuildFailure failure;
    std::string text;
  } cases[] = {
      {"", "", BuildFailure::EmptyName, "请输入皮肤名称！"},
      {"", "    ", BuildFailure::EmptyName, "请输入皮肤名称！"},
      {"", "Existing", BuildFailure::FolderExists, "已经有一个名为\"Existing\" 的皮肤存在！"},
      {"", " Existing ", BuildFailure::FolderExists, "已经有一个名为\"Existing\" 的皮肤存在！"},
      {(skins.Path() / "gone").string(), "x", BuildFailure::NoSkinsFolder, "请先定位播放器的皮肤目录！"},
      {"-", "x", BuildFailure::NoSkinsFolder, "请先定位播放器的皮肤目录！"},
      {"", "../escape", BuildFailure::BadFolderName, msg::BadFolderName("../escape")},
      {"", "a/b", BuildFailure::BadFolderName, msg::BadFolderName("a/b")},
      {"", "a\\b", BuildFailure::BadFolderName, msg::BadFolderName("a\\b")},
      {"", "..", BuildFailure::BadFolderName, msg::BadFolderName("..")},
      {"", ".", BuildFailure::BadFolderName, msg::BadFolderName(".")},
      {"", "C:skin", BuildFailure::BadFolderName, msg::BadFolderName("C:skin")},
      // Names Windows cannot hold; the message names the rule.
      {"", "con.txt", BuildFailure::BadFolderName,
       "皮肤文件夹名称\"con.txt\"无效：名称不能是Windows保留的设备名（CON、PRN、AUX、NUL、COM1至COM9、LPT1至LPT9，带或不带扩展名）！"},
      {"", "a\nb", BuildFailure::BadFolderName, "皮肤文件夹名称\"a\\nb\"无效：名称不能包含控制字符（如换行或制表符）！"},
      {"", "what?", BuildFailure::BadFolderName, msg::BadFolderName("what?")},
      {"", "skin.", BuildFailure::BadFolderName, msg::BadFolderName("skin.")},
      {"", "\xFFskin", BuildFailure::BadFolderName, msg::BadFolderName("\xFFskin")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // An empty field means the fixture's folder, and "-" means no skins folder at all. Any other
    // value is a path that does not exist.
    request.skinsFolder = c.skinsFolder.empty() ? skins.Path().string() : (c.skinsFolder == "-" ? "" : c.skinsFolder);
    const BuildOutcome out = Build(c.folder);
    EXPECT_EQ(out.failure, c.failure);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.text);
    // Refusals before any work carry the Warning icon; failures during the build use Error.
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.abandoned, 1);
    // After every refusal the skins folder still holds only "Existing", with its thirteen sheets.
    EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{"Existing"});
    EXPECT_EQ(test::FileNames(skins.Path() / "Existing"), test::kThirteenSheetFiles);
  }
  // "../escape" must not have created a folder beside the skins folder.
  EXPECT_FALSE(fs::exists(skins.Path().parent_path() / "escape"));
}

// Windows and macOS hold names that differ only in case as one folder, accents included, and
// macOS holds a composed and a decomposed accent as one: such a name is taken.
TEST_F(BuildFixture, NamesThatDifferOnlyInCaseAreTaken) {
  // The skin whose name the cases below collide with.
  ASSERT_TRUE(Build("\xC3\x89t\xC3\xA9 Stra\xC3\x9F" "e").Built());  // "Été Straße"
  struct Case {
    std::string folder;
    bool taken;
  } cases[] = {
      {"\xC3\x89T\xC3\x89 STRA\xC3\x9F" "E", true},         // "ÉTÉ STRAßE"
      {"\xC3\xA9t\xC3\xA9 stra\xC3\x9F" "e", true},          // "été straße"
      {"E\xCC\x81t\xC3\xA9 Stra\xC3\x9F" "e", true},         // "Été Straße" with a decomposed É
      {"Ete Stra\xC3\x9F" "e", false},                         // no accent: another name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const BuildOutcome out = Build(c.folder);
    // A taken name is reported with the spelling of the folder already on disk, not the one typed.
    if (c.taken) {
      EXPECT_EQ(out.failure, BuildFailure::FolderExists);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(ui.messages[0].text.find("\xC3\x89t\xC3\xA9 Stra\xC3\x9F" "e"), std::string::npos) << ui.messages[0].text;
    } else {
      EXPECT_TRUE(out.Built());
    }
  }
}

TEST_F(BuildFixture, AFailingStepRemovesWhatTheBuildCreated) {
  struct Case {
    BuildStep when;
    std::function<void()> action;
    BuildFailure failure;
    std::string messageStart;
  } cases[] = {
      // An internal failure midway gets a plain message, without any number.
      {BuildStep::ControlButtons, [] { throw std::runtime_error("boom"); }, BuildFailure::Unexpected,
       "生成皮肤时发生意外错误：boom"},
      // A typed failure of another kind keeps its own words inside.
      {BuildStep::Numbers, [] { throw PictureError(PictureFailure::Empty, "t.bmp"); }, BuildFailure::Unexpected,
       "生成皮肤时发生意外错误：无法读取图片文件 \"t.bmp\"：文件为空。皮肤没有生成。"},
      // A folder in the way of a sheet in the staging folder: the skin folder and the file are
      // named with the reason.
      {BuildStep::FirstSheetsSaved, [&] { fs::create_directory(test::StagingFolderIn(skins.Path()) / "pledit.bmp"); },
       BuildFailure::CannotWrite,
       "无法在\"" + (skins.Path() / "Blocked").string() + "\"中创建或写入皮肤：pledit.bmp: "},
  };
  // Every case reuses the name "Blocked", which works only because each failure removes what it
  // created.
  for (const Case& c : cases) {
    ui.when = c.when;
    ui.action = c.action;
    const BuildOutcome out = Build("Blocked");
    EXPECT_EQ(out.failure, c.failure);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind(c.messageStart, 0), 0u) << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].title, "错误");
    // The staging folder is removed too, not only the skin folder.
    EXPECT_EQ(test::FileNames(skins.Path()), std::vector<std::string>{}) << "the staging folder is left";
  }
}

TEST_F(BuildFixture, APictureThatDoesNotFillTheFrameIsRefusedBeforeAnything) {
  // The picture must exceed 277 by 346 in both directions: 277 wide or 346 high is refused, and
  // 278 by 347 is the smallest size that builds.
  for (auto [w, h, ok] : {std::tuple{277, 400, false}, {400, 346, false}, {278, 347, true}}) {
    request.picture = test::PatternPicture(w, h);
    const std::string name = std::to_string(w) + "x" + std::to_string(h);
    const BuildOutcome out = Build(name);
    if (ok) {
      EXPECT_TRUE(out.Built());
      continue;
    }
    EXPECT_EQ(out.failure, BuildFailure::TooSmall);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "您调入的图片太小，图片尺寸必须大于277*346像素！");
    // The observer was never told that a build started, so the size check comes before any other
    // work.
    EXPECT_EQ(ui.started, 0);
    EXPECT_FALSE(fs::exists(skins.Path() / name));
  }
}

TEST_F(BuildFixture, TheEqualizerBackgroundIsCutBelowTheMainOne) {
  request.cropX = 11;
  request.cropY = 13;
  // Build("") clears both names, giving EmptyName. The second call keeps the display name empty
  // but sets a folder name, and it builds.
  ASSERT_TRUE(Build("").failure == BuildFailure::EmptyName);
  request.name.clear();
  request.folderName = "eq";
  ASSERT_TRUE(BuildSkin(request, ui).Built());
  const PicturePtr eq = LoadPicture(skins.Path() / "eq" / "eqmain.bmp");
  // Inside the window's double frame, where no sprite is cut and the unnamed title strip
  // stays plain.
  for (int y = 2; y < 114; y += 5)
    for (int x = 2; x < 273; x += 7) ASSERT_EQ(eq->At(x, y), test::PatternColor(11 + x, 13 + 116 + y)) << x << "," << y;
}

// Every build composes on fresh sheets: builds in a row with different pictures, names and
// options give the same files as the same builds made alone.
TEST_F(BuildFixture, BuildsInARowGiveTheSameFilesAsEachAlone) {
  // Two requests that differ in picture, offsets, name and every option, both complete skins.
  SkinRequest first = test::RequestFor(test::PatternPicture(480, 460), 203, 114);
  first.name = "第一 First";
  first.completeSkin = true;
  SkinRequest second = test::RequestFor(test::MakePicture(300, 400, [](int x, int y) { return ColorOf(x % 256, 255 - y % 256, 40); }), 13, 54);
  second.name = "Second";
  second.shuffleStyle = ShuffleStyle::Two;
  second.positionBarStyle = PositionBarStyle::Sunken;
  second.equalizerSliders = EqualizerSliders::Hidden;
  second.completeSkin = true;
  // Interleaved so that each build follows a different one; the folders are first0, second1,
  // first2, second3, second4 and first5.
  const SkinRequest* order[] = {&first, &second, &first, &second, &second, &first};
  int n = 0;
  for (const SkinRequest* r : order) {
    // A copy, so setting the folders does not alter the two requests reused later.
    SkinRequest build = *r;
    build.skinsFolder = skins.Path().string();
    build.folderName = (r == &first ? "first" : "second") + std::to_string(n++);
    ASSERT_TRUE(BuildSkin(build, ui).Built()) << build.folderName;
  }
  for (auto [a, b] : {std::pair{"first0", "first2"}, {"first0", "first5"}, {"second1", "second3"}, {"second1", "second4"}}) {
    SCOPED_TRACE(std::string(a) + " " + b);
    const std::vector<std::string> files = test::FileNames(skins.Path() / a);
    // Sixteen files, since both requests ask for a complete skin.
    ASSERT_EQ(files.size(), 16u);
    ASSERT_EQ(files, test::FileNames(skins.Path() / b));
    for (const std::string& file : files) {
      EXPECT_EQ(test::ReadBytes(skins.Path() / a / file), test::ReadBytes(skins.Path() / b / file)) << file;
    }
  }
  // The two requests give different eq_ex.bmp files, so matching pairs are not the result of every
  // build writing the same bytes.
  EXPECT_NE(test::ReadBytes(skins.Path() / "first0" / "eq_ex.bmp"), test::ReadBytes(skins.Path() / "second1" / "eq_ex.bmp"));
}

// A skins folder the build cannot write into says so, naming the folder and the system's
// reason, rather than claiming that a skin of that name exists.
TEST_F(BuildFixture, ASkinsFolderThatCannotBeWrittenSaysSo) {
  fs::path folder = skins.Path() / "readonly";
  fs::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // If the folder is still writable after chmod, the process ignores permissions and /sys is tried
  // instead.
  if (::access(folder.c_str(), W_OK) == 0) {
    // Running as root, the permission does not hold; the kernel's own folders refuse new
    // folders to root too, for a reason other than existence.
    folder = "/sys";
    const fs::path probe = folder / "tarvel-probe";
    std::error_code ec;
    // Skip unless /sys exists and creating a probe in it fails with an error other than a missing
    // path. A probe that was created is removed first.
    if (!fs::is_directory(folder, ec) || fs::create_directory(probe, ec) || !ec ||
        ec == std::errc::no_such_file_or_directory) {
      if (!ec) fs::remove(probe, ec);
      GTEST_SKIP() << "no folder that refuses writing is available to this user";
    }
  }
  request.skinsFolder = folder.string();
  const BuildOutcome out = Build("skin");
  ::chmod((skins.Path() / "readonly").c_str(), 0755);
  EXPECT_EQ(out.failure, BuildFailure::CannotWrite);
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  EXPECT_EQ(text.rfind("无法在\"" + folder.string() + "\"中创建或写入皮肤：", 0), 0u) << text;
  // The reason is the text after the first full-width colon. It must be longer than the closing
  // sentence alone, so a system reason is present.
  const std::string reason = text.substr(text.find("：") + std::string("：").size());
  EXPECT_GT(reason.size(), std::string("。皮肤没有生成。").size()) << "the reason is missing: " << text;
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  // The failed build leaves no skin folder in the refused folder.
  EXPECT_FALSE(fs::exists(folder / "skin"));
}

}  // namespace
}  // namespace tarvel
