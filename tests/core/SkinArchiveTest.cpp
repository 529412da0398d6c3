/*
 * Round-trips a small skin folder through WriteSkinArchive and ReadSkinArchive. Checks that
 * failures throw BuildError with ArchiveFailed and leave the output folder as it was.
 * ArchiveFixture's SetUp writes four files into a temporary skin folder and records their names in
 * order. Each test archives those names, or a chosen list, into an out folder beside the skin
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Errors.h"
#include "core/SkinArchive.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

void WriteFile(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

struct ArchiveFixture : ::testing::Test {
  test::TempDir dir;
  fs::path skin;
  std::vector<ArchiveEntry> files;
  std::vector<std::string> names;

  void SetUp() override {
    skin = dir.Path() / "skin";
    fs::create_directory(skin);
    fs::create_directory(dir.Path() / "out");
    // At 70000 bytes this file is larger than 65535.
    std::vector<unsigned char> binary(70000);
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<unsigned char>((i * 131) ^ (i >> 7));
    files = {
        {"main.bmp", binary},
        {"pledit.txt", Bytes("[Text]\nNormal=#00FF00\n")},
        {"empty.txt", {}},
        {"viscolor.txt", Bytes(std::string("0,0,0, // background\n") + '\0' + "tail")},
    };
    for (const ArchiveEntry& f : files) {
      WriteFile(skin / f.name, f.bytes);
      names.push_back(f.name);
    }
  }
  // Entries must come back in the order the names were given, compared index by index, with
  // identical bytes, including the empty file.
  void ExpectArchiveHoldsTheFiles(const fs::path& archive) {
    const std::vector<ArchiveEntry> back = ReadSkinArchive(archive);
    ASSERT_EQ(back.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      EXPECT_EQ(back[i].name, files[i].name);
      EXPECT_EQ(back[i].bytes, files[i].bytes) << files[i].name;
    }
  }
};

TEST_F(ArchiveFixture, RoundTripKeepsNamesOrderAndBytesAndLeavesNoTemporaryFile) {
  const fs::path archive = dir.Path() / "out" / "skin.wsz";
  WriteSkinArchive(skin, names, archive);
  ExpectArchiveHoldsTheFiles(archive);
  // Only the archive is in the out folder, so no temporary file was left beside it.
  EXPECT_EQ(test::FileNames(dir.Path() / "out"), std::vector<std::string>{"skin.wsz"});
  // A zip archive begins with a local file header, which unzip and browsers read.
  std::ifstream in(archive, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic, 4), std::string("PK\x03\x04", 4));
}

TEST_F(ArchiveFixture, AnExistingFileIsReplaced) {
  const fs::path archive = dir.Path() / "out" / "skin.wsz";
  WriteFile(archive, Bytes("an older file"));
  WriteSkinArchive(skin, names, archive);
  ExpectArchiveHoldsTheFiles(archive);
}

TEST_F(ArchiveFixture, FailuresThrowAndLeaveNoArchiveNorTemporaryFile) {
  // taken.wsz is a folder and old.wsz an existing archive. The third case targets old.wsz with a
  // missing source file, so old.wsz's bytes must survive that failure.
  fs::create_directory(dir.Path() / "out" / "taken.wsz");
  WriteFile(dir.Path() / "out" / "old.wsz", Bytes("keep me"));
  struct Case {
    const char* what;
    fs::path archive;
    std::vector<std::string> names;
  } cases[] = {
      {"folder missing", dir.Path() / "missing" / "skin.wsz", names},
      {"a folder in the way", dir.Path() / "out" / "taken.wsz", names},
      {"a file of the skin missing", dir.Path() / "out" / "old.wsz", {"main.bmp", "gone.bmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      WriteSkinArchive(skin, c.names, c.archive);
      ADD_FAILURE() << "no failure";
    } catch (const BuildError& e) {
      EXPECT_EQ(e.Failure(), BuildFailure::ArchiveFailed);
      EXPECT_STRNE(e.what(), "");
    }
    // After every case the out folder still holds exactly these two entries, and the folder in the
    // way stays empty.
    EXPECT_EQ(test::FileNames(dir.Path() / "out"), (std::vector<std::string>{"old.wsz", "taken.wsz"}));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "out" / "taken.wsz"));
  }
  std::ifstream old(dir.Path() / "out" / "old.wsz");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "keep me");
  // A missing target folder is not created by the failed write.
  EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

TEST_F(ArchiveFixture, ReadingSomethingElseThanAnArchiveFails) {
  // These bytes start like a zip local file header but hold nothing more. This file, a missing
  // file and a bitmap must each make ReadSkinArchive throw BuildError.
  WriteFile(dir.Path() / "not.wsz", Bytes("PK\x03\x04 but nothing after"));
  for (const fs::path& p : {dir.Path() / "not.wsz", dir.Path() / "none.wsz", skin / "main.bmp"}) {
    EXPECT_THROW(ReadSkinArchive(p), BuildError) << p;
  }
}

}  // namespace
}  // namespace tarvel
