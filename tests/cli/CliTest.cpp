/*
 * Exercises tarvel-cli end to end through RunCli. It checks build's sheets against reference
 * computations, the exit status and message for each kind of failure, the help and version text,
 * language switching with --lang, and the refusal of outputs, pictures and names the build must
 * not use. Before each test the fixture writes a 500 x 470 pattern picture and an empty skins
 * folder into a fresh temporary folder. After each test it sets the interface language back to
 * Chinese, because --lang changes a setting that outlives the call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "cli/Cli.h"
#include "messages/Language.h"
#include "core/PictureFile.h"
#include "core/Templates.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel {
namespace {

using test::Cli;
using test::CliRun;

struct CliFixture : ::testing::Test {
  test::TempDir dir;
  std::filesystem::path picture;
  // pic is kept in memory as well as being saved to picture. Tests compute expected pixels and
  // bytes from it without loading the file again.
  PicturePtr pic = test::PatternPicture(500, 470);
  void SetUp() override {
    picture = dir.Path() / "picture.bmp";
    SavePicture(*pic, picture);
    std::filesystem::create_directory(dir.Path() / "skins");
  }
  // A --lang of one test does not carry over to the next: the tests read Chinese, the default.
  void TearDown() override { UseInterfaceLanguage(InterfaceLanguage::Chinese); }
  std::string Skins() const { return (dir.Path() / "skins").string(); }
};

// A skins folder that cannot be written: exit status 1 and a message naming the folder and
// the reason, not the one of an existing skin.
TEST_F(CliFixture, AnUnwritableSkinsFolderFailsWithItsReason) {
  // Mode 0555 makes the folder read-only. access() then shows whether that is enforced for this
  // user. If it is not, the test uses /sys instead. It skips unless creating a probe folder there
  // fails with an error other than "no such file or directory", and it removes a probe that was
  // created before skipping.
  std::filesystem::path folder = dir.Path() / "readonly";
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  if (::access(folder.c_str(), W_OK) == 0) {
    // As root the permission does not hold; the kernel's folder refuses root too.
    folder = "/sys";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) || std::filesystem::create_directory(folder / "tarvel-probe", ec) ||
        !ec || ec == std::errc::no_such_file_or_directory) {
      if (!ec) std::filesystem::remove(folder / "tarvel-probe", ec);
      GTEST_SKIP() << "no folder that refuses writing is available to this user";
    }
  }
  // The build must fail with status 1. The message must start with the folder's name and the
  // reason, must not be the existing-skin message, and no X folder may appear.
  const CliRun r = Cli({"build", "--skins-dir", folder.string(), "--name", "X"});
  ::chmod((dir.Path() / "readonly").c_str(), 0755);
  EXPECT_EQ(r.status, 1);
  // rfind with position 0 tests that the error output starts with this text.
  EXPECT_EQ(r.err.rfind("无法在\"" + folder.string() + "\"中创建或写入皮肤：", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find("已经有"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "X"));
}

// Four pixels, at x 73 or 74 and y 30 or 34, which the main.bmp comparison skips.
bool IsColonPixel(int x, int y) { return (x == 73 || x == 74) && (y == 30 || y == 34); }

// main.bmp and cbuttons.bmp are what the main background and the control buttons make of the
// picture at the offset, for both position-bar styles.
TEST_F(CliFixture, BuildsMainAndButtonSheetsFromThePictureAtTheOffset) {
  struct Case {
    std::string posbar;
    int h, v;
  } cases[] = {{"flat", 0, 0}, {"3d", 17, 9}, {"flat", 223, 124}, {"3d", 223, 124}};
  const PicturePtr buttons = LoadTemplate(TemplateId::ControlButtons);
  for (const Case& c : cases) {
    // The folder name encodes the case, for example "3d17_9", so every case builds its own skin.
    // An empty --name is accepted here because --folder is given.
    const std::string folder = c.posbar + std::to_string(c.h) + "_" + std::to_string(c.v);
    SCOPED_TRACE(folder);
    const CliRun r = Cli({"build", "--picture", picture.string(), "--skins-dir", Skins(), "--folder", folder,
                       "--name", "", "--offset", std::to_string(c.h) + "," + std::to_string(c.v),
                       "--posbar", c.posbar});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto skin = dir.Path() / "skins" / folder;
    EXPECT_EQ(r.out, skin.string() + "\n");
    EXPECT_EQ(test::FileNames(skin).size(), 13u);

    // The reference is 275 wide and stored by rows, so pixel (x, y) is main[y * 275 + x]. Only its
    // top 116 rows are compared.
    const std::vector<Color> main = test::RefMainBackground(*pic, c.h, c.v, c.posbar == "3d");
    const PicturePtr gotMain = LoadPicture(skin / "main.bmp");
    for (int y = 0; y < 116; ++y) {
      for (int x = 0; x < 275; ++x) {
        if (!IsColonPixel(x, y)) {
          ASSERT_EQ(gotMain->At(x, y), main[y * 275 + x]) << x << "," << y;
        }
      }
    }

    // The cbuttons reference is 136 x 36 and starts filled with kControlFace before parts of the
    // main background are copied in.
    std::vector<Color> cb(136 * 36, kControlFace);
    // copy moves a w x h block from main at (sx, sy) to cb at (dx, dy) and does no bounds check.
    // The blocks below fit because 114 + 22 = 136 wide and 18 + 18 = 36 high.
    auto copy = [&](int sx, int sy, int w, int h, int dx, int dy) {
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) cb[(dy + j) * 136 + dx + i] = main[(sy + j) * 275 + sx + i];
    };
    // The 114 x 18 strip at (16, 88) goes in twice, at rows 0 and 18. The 22 x 16 piece at (136,
    // 89) goes to (114, 0) and (114, 16). Then the control-button template is embossed over the
    // whole sheet.
    copy(16, 88, 114, 18, 0, 0);
    copy(16, 88, 114, 18, 0, 18);
    copy(136, 89, 22, 16, 114, 0);
    copy(136, 89, 22, 16, 114, 16);
    test::RefEmboss(*buttons, cb, 136, 36, 0, 0, 96);
    EXPECT_EQ(LoadPicture(skin / "cbuttons.bmp")->Pixels(), cb);
  }
}

TEST_F(CliFixture, FailuresExitWithTheirStatusAndMessage) {
  // A skin named Taken exists before the cases run, so clashes by name, by case alone and by
  // folder can be tested.
  ASSERT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "Taken"}).status, 0);
  // narrow.bmp is 277 wide, and a case below shows that this width is already refused, with status
  // 3.
  SavePicture(*test::PatternPicture(277, 400), dir.Path() / "narrow.bmp");
  std::ofstream(dir.Path() / "broken.jpg") << "not a picture";
  struct Case {
    std::vector<std::string> args;
    int status;
    // The status depends on the failure: 75 for a name clash or an empty name, 76 for a missing
    // skins folder, 3 for a picture that is too small, 2 for usage errors and unreadable pictures,
    // and 1 for errors from the system.
    std::string err;  // a part of the error output
  } cases[] = {
      {{"build", "--skins-dir", Skins(), "--name", "Taken"}, 75, "已经有一个名为\"Taken\" 的皮肤存在！"},
      {{"build", "--skins-dir", Skins(), "--name", "TAKEN"}, 75, "已经有一个名为\"Taken\"的皮肤，与\"TAKEN\"只是大小写不同"},
      {{"build", "--skins-dir", Skins(), "--name", "x", "--folder", "taken"}, 75, "\"Taken\""},
      // A path longer than the system takes is reported as such, not as a missing folder.
      {{"build", "--skins-dir", Skins() + "/" + std::string(300, 'l') + "/" + std::string(300, 'l') + "/x", "--name", "X"},
       1, "File name too long"},
      {{"build", "--skins-dir", Skins()}, 75, "请输入皮肤名称！"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--folder", "   "}, 75, "请输入皮肤名称！"},
      {{"build", "--skins-dir", Skins() + "/missing", "--name", "X"}, 76, "请先定位播放器的皮肤目录！"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--picture", (dir.Path() / "narrow.bmp").string()},
       3, "您调入的图片太小，图片尺寸必须大于277*346像素！"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--picture", (dir.Path() / "broken.jpg").string()},
       2, "broken.jpg"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--picture", (dir.Path() / "none.bmp").string()},
       2, "none.bmp"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--folder", "../out"}, 1, "../out"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--offset", "193,0"}, 2, "--offset"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--offset", "-1,0"}, 2, "--offset"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--offset", "1;2"}, 2, "--offset"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--shufrep", "3"}, 2, "--shufrep"},
      // 500 x 470 fills the frame at 74 % (347 / 470, rounded up); offsets count zoomed pixels.
      {{"build", "--skins-dir", Skins(), "--name", "X", "--picture", picture.string(), "--zoom", "73"}, 2, "74..100"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--zoom", "0"}, 2, "--zoom"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--zoom", "101"}, 2, "--zoom"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--zoom", "half"}, 2, "--zoom"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--picture", picture.string(), "--zoom", "fill", "--offset", "93,0"},
       2, "0..92,0..1"},
      {{"build", "--skins-dir", Skins(), "--name", "X", "--offset", "automatic"}, 2, "--offset"},
      {{"build", "--name", "X"}, 2, "--skins-dir"},
      {{"build", "--skins-dir", Skins(), "--bogus", "1"}, 2, "--bogus"},
      {{"frobnicate"}, 2, "build"},
  };
  // Every case must show its status and message fragment, print nothing to stdout and leave only
  // Taken in skins. So each failure stops before anything is created.
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.err << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(test::FileNames(dir.Path() / "skins"), std::vector<std::string>{"Taken"});
  }
  // The case with --folder ../out must not have created a folder outside skins.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out"));
}

TEST_F(CliFixture, HelpDocumentsTheContract) {
  const CliRun r = Cli({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"--skins-dir", "--picture", "--name", "--folder", "--zoom", "fill", "--offset", "auto", "--shufrep",
                           "--posbar", "--eq-sliders", "75", "76"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

TEST_F(CliFixture, UsageErrorsNameTheirCauseInEitherLanguage) {
  struct Case {
    std::vector<std::string> args;
    std::string chinese, english;  // the first line of the error output
  } cases[] = {
      {{"build", "--skins-dir", Skins(), "--bogus"}, "tarvel-cli: 未知选项 --bogus", "tarvel-cli: unknown option --bogus"},
      {{"build", "--skins-dir", Skins(), "-x"}, "tarvel-cli: 未知选项 -x", "tarvel-cli: unknown option -x"},
      {{"build", "--skins-dir", Skins(), "--name"}, "tarvel-cli: --name 后缺少值",
       "tarvel-cli: missing value after --name"},
      {{"build", "--skins-dir", Skins(), "--complete=yes"}, "tarvel-cli: --complete 不带值",
       "tarvel-cli: --complete takes no value"},
      {{"build", "--skins-dir", Skins(), "stray"}, "tarvel-cli: 多余的参数 stray", "tarvel-cli: unexpected argument stray"},
      {{"preview", "a", "b", "--out", "x.png"}, "tarvel-cli: 多余的参数 b", "tarvel-cli: unexpected argument b"},
      {{"preview", "a", "--bogus"}, "tarvel-cli: 未知选项 --bogus", "tarvel-cli: unknown option --bogus"},
      {{"lint", "a", "--bogus"}, "tarvel-cli: 未知选项 --bogus", "tarvel-cli: unknown option --bogus"},
      {{"lint"}, "tarvel-cli: lint 需要一个皮肤文件夹或 .wsz 文件", "tarvel-cli: lint takes one skin folder or .wsz file"},
      {{"build", "--lang", "fr"}, "tarvel-cli: --lang 的值只能是 zh 或 en：fr", "tarvel-cli: --lang takes zh or en: fr"},
  };
  for (const Case& c : cases) {
    // Every case runs twice, with --lang zh and with --lang en put in front of its words. Only the
    // first line of the error output is compared.
    for (const auto& [lang, expected] : {std::pair{"zh", c.chinese}, std::pair{"en", c.english}}) {
      // --lang comes first for the bad --lang value's case, so that the language is known.
      std::vector<std::string> args{"--lang", lang};
      args.insert(args.end(), c.args.begin(), c.args.end());
      const CliRun r = Cli(args);
      EXPECT_EQ(r.status, 2) << expected;
      EXPECT_EQ(r.err.substr(0, r.err.find('\n')), expected);
      EXPECT_TRUE(r.out.empty());
    }
  }
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
}

TEST_F(CliFixture, LangMayStandAnywhereAndSwitchesTheHelp) {
  // 9 bytes is the UTF-8 length of the three-character Chinese prefix, at 3 bytes per character.
  // Chinese is the default when no --lang is given.
  EXPECT_EQ(Cli({"--help"}).out.substr(0, 9), "用法：");
  const CliRun english = Cli({"build", "--help", "--lang=en"});
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.out.substr(0, 6), "Usage:");
  for (const std::string command : {"preview", "lint"}) {
    // --lang takes effect after the command name and after -h alike.
    EXPECT_EQ(Cli({command, "--lang", "en", "-h"}).out.substr(0, 6), "Usage:") << command;
    EXPECT_EQ(Cli({command, "-h", "--lang", "zh"}).out.substr(0, 9), "用法：") << command;
  }
  // --lang with no value is a usage error.
  EXPECT_EQ(Cli({"build", "--lang"}).status, 2);
}

TEST_F(CliFixture, EachCommandHasItsHelpAndTheProgramItsVersion) {
  for (const std::string command : {"build", "preview", "lint"}) {
    for (const std::string flag : {"--help", "-h"}) {
      // Both spellings of help exit 0, and each help names "tarvel-cli" followed by its command.
      const CliRun r = Cli({command, flag});
      EXPECT_EQ(r.status, 0) << command << ' ' << flag;
      EXPECT_NE(r.out.find("tarvel-cli " + command), std::string::npos) << command << ' ' << flag;
    }
  }
  const CliRun version = Cli({"--version"});
  EXPECT_EQ(version.status, 0);
  // TARVEL_VERSION is a macro set when the program is built. The version line is the program name,
  // a space, that value and a newline.
  EXPECT_EQ(version.out, std::string("tarvel-cli ") + TARVEL_VERSION + "\n");
}

TEST_F(CliFixture, ValuesMayFollowAnEqualsSign) {
  // The "=" form works for each option. --eq-sliders=hide makes eqmain.bmp 163 pixels high.
  ASSERT_EQ(Cli({"build", "--skins-dir=" + Skins(), "--name=Equals", "--eq-sliders=hide"}).status, 0);
  EXPECT_EQ(LoadPicture(dir.Path() / "skins" / "Equals" / "eqmain.bmp")->Height(), 163);
}

TEST_F(CliFixture, OptionsReachTheSheets) {
  ASSERT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "Short", "--eq-sliders", "hide"}).status, 0);
  EXPECT_EQ(LoadPicture(dir.Path() / "skins" / "Short" / "eqmain.bmp")->Height(), 163);
  // A skin name in Chinese becomes a folder of that name.
  ASSERT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "我的皮肤"}).status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "skins" / "我的皮肤" / "main.bmp"));
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

// --wsz and --preview never replace what is not a regular file, the picture the skin is made
// from, each other or a file of the new skin; they are refused before any work. A picture
// that is a FIFO is refused at once instead of waiting for a writer.
TEST_F(CliFixture, HostileTargetsAndPicturesAreRefused) {
  namespace fs = std::filesystem;
  // outside.txt holds "keep", and link.wsz is a link to it. folder.wsz is a directory in place of
  // an archive name. The empty folder lets a path with ".." lead back to the picture. fifo.bmp is
  // a named pipe.
  const fs::path outside = dir.Path() / "outside.txt";
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, dir.Path() / "link.wsz");
  fs::create_directory(dir.Path() / "folder.wsz");
  fs::create_directory(dir.Path() / "folder");
  const fs::path fifo = dir.Path() / "fifo.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> extra;
    // The first ten cases name outputs that must be refused with 1. These are the picture itself
    // (once through folder/..), one file given to both --wsz and --preview, a file of the new
    // skin, the link, the pipe, a directory and /dev/null. The last case gives the pipe as the
    // picture, which is refused with 2.
    int status;
  } cases[] = {
      {{"--picture", picture.string(), "--wsz", picture.string()}, 1},
      {{"--picture", picture.string(), "--preview", picture.string()}, 1},
      {{"--picture", picture.string(), "--preview", (dir.Path() / "folder" / ".." / picture.filename()).string()}, 1},
      {{"--picture", picture.string(), "--wsz", (dir.Path() / "a.wsz").string(), "--preview", (dir.Path() / "a.wsz").string()}, 1},
      {{"--picture", picture.string(), "--preview", Skins() + "/X/main.bmp"}, 1},
      {{"--picture", picture.string(), "--preview", (dir.Path() / "link.wsz").string()}, 1},
      {{"--picture", picture.string(), "--preview", (dir.Path() / "fifo.bmp").string()}, 1},
      {{"--picture", picture.string(), "--wsz", (dir.Path() / "link.wsz").string()}, 1},
      {{"--picture", picture.string(), "--wsz", (dir.Path() / "folder.wsz").string()}, 1},
      {{"--picture", picture.string(), "--wsz", "/dev/null"}, 1},
      {{"--picture", fifo.string()}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"build", "--skins-dir", Skins(), "--name", "X"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    // After every run no skin exists and a.wsz was not written, so each refusal comes before any
    // work.
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty()) << r.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "a.wsz"));
  }
  // The picture still holds exactly the BMP encoding of pic. The link, the directory and the text
  // "keep" in outside.txt all remain.
  EXPECT_EQ(test::ReadBytes(picture), EncodeBmp(*pic));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.wsz"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder.wsz"));
  std::ifstream in(outside);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace tarvel

namespace tarvel {
namespace {

std::string FileText(const std::filesystem::path& file) {
  // Reads the whole file as bytes. A file that cannot be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Words of the command line are bytes. A path with a byte that is not UTF-8 names exactly that
// file: never the file whose name has U+FFFD in its place.
TEST_F(CliFixture, PathsThatAreNotUtf8AreUsedExactlyAsGiven) {
  const std::filesystem::path replaced = dir.Path() / "o\xEF\xBF\xBD.wsz";  // "o" U+FFFD ".wsz"
  // This file holds "unrelated" and must keep that text through every command below, which shows
  // that the name o\xff.wsz was never mapped to it.
  std::ofstream(replaced, std::ios::binary) << "unrelated";
  const std::filesystem::path archive = dir.Path() / "o\xff.wsz";
  const std::filesystem::path preview = dir.Path() / "v\xff.png";
  const std::filesystem::path odd = dir.Path() / "p\xff\xfe.bmp";
  // The picture is copied under a name containing the bytes 0xff and 0xfe, which are not UTF-8.
  std::filesystem::copy_file(picture, odd);

  const CliRun r = Cli({"build", "--skins-dir", Skins(), "--name", "Bytes", "--picture", odd.string(), "--wsz",
                     archive.string(), "--preview", preview.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(FileText(replaced), "unrelated");
  // The archive must start with the zip local-file signature and the preview with the PNG
  // signature.
  EXPECT_EQ(FileText(archive).substr(0, 4), "PK\x03\x04");
  EXPECT_EQ(FileText(preview).substr(0, 8), "\x89PNG\r\n\x1a\n");
  // A second build reads the original picture into the folder Plain under the same name, Bytes.
  // Matching main.bmp files show that the odd-named copy was the file the first build read.
  ASSERT_EQ(Cli({"build", "--skins-dir", Skins(), "--name", "Bytes", "--folder", "Plain", "--picture", picture.string()})
                .status,
            0);
  EXPECT_TRUE(FileText(dir.Path() / "skins" / "Bytes" / "main.bmp") == FileText(dir.Path() / "skins" / "Plain" / "main.bmp"))
      << "the picture read is the one named";

  // A preview from the odd-named archive to another odd-named PNG must give exactly the build's
  // preview.
  const CliRun again = Cli({"preview", archive.string(), "--out", (dir.Path() / "w\xff.png").string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(FileText(dir.Path() / "w\xff.png") == FileText(preview));
  EXPECT_EQ(FileText(replaced), "unrelated");
}

// A skin name or folder that is not UTF-8 is refused before anything is made, with the
// offending byte shown.
TEST_F(CliFixture, NamesThatAreNotUtf8AreRefused) {
  // Each case builds with --skins-dir set and must exit 2. The offending bytes are shown in the
  // message as \xNN escapes, and "\xc3(" is a lead byte whose continuation byte is missing.
  struct Case {
    std::vector<std::string> words;
    std::string message;
  } cases[] = {
      {{"--name", "N\xff"}, "tarvel-cli: --name 的值不是有效的 UTF-8 文本：N\\xFF"},
      {{"--name", "N", "--folder", "F\xff"}, "tarvel-cli: --folder 的值不是有效的 UTF-8 文本：F\\xFF"},
      {{"--name=\xc3(", "--folder", "F"}, "tarvel-cli: --name 的值不是有效的 UTF-8 文本：\\xC3("},
      // An overlong "/" is not UTF-8 either.
      {{"--folder", "a\xc0\xaf" "b", "--name", "N"}, "tarvel-cli: --folder 的值不是有效的 UTF-8 文本：a\\xC0\\xAFb"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"build", "--skins-dir", Skins()};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << c.message;
    // Only the first line of the error output is compared, and skins must still be empty after
    // every case.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    EXPECT_TRUE(r.out.empty());
  }
  EXPECT_TRUE(test::FileNames(dir.Path() / "skins").empty());
}

}  // namespace
}  // namespace tarvel
