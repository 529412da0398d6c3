// Skins keep their bytes: for a table of pictures, crop offsets and every combination of the
// style options, and for a smaller table of legible builds (at 100 % and at fill zoom), a
// build writes exactly the files recorded in tests/data/golden/checksums.txt.
// All builds run one after another in this one process, so a build whose pixels depend on
// an earlier one shows up here as well.
//
// After an intended change of a skin's pixels, rewrite the expectations with
//   TARVEL_GOLDEN_WRITE=1 build/bin/golden_tests
// and say in the commit why the skins changed.
#include <QCryptographicHash>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

namespace tarvel::test {
namespace {

namespace fs = std::filesystem;

// A 24-bit bottom-up BMP built by hand (BmpFile), independently of the code under test, from a
// pattern that varies in every channel and has texture, flat parts and saturated corners.
void WriteBmp(const fs::path& file, int width, int height, int seed) {
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<unsigned char> rows(static_cast<std::size_t>(stride) * height, 0);
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const int r = (x * 7 + y * seed) % 256;
      const int g = ((x / 9 + y / 13) % 2 == 0) ? (y * 3 + seed * 11) % 256 : 240;
      const int b = (x < 20 && y < 20) ? 255 : ((x ^ y) * (seed + 1)) % 256;
      row[x * 3 + 0] = static_cast<unsigned char>(b);
      row[x * 3 + 1] = static_cast<unsigned char>(g);
      row[x * 3 + 2] = static_cast<unsigned char>(r);
    }
  }
  const std::vector<unsigned char> bytes = BmpFile(width, height, 24, 0, {}, rows);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct GoldenPicture {
  std::string id;
  std::string file;  // empty: the built-in sample picture
  int width, height;
  std::string name;  // the skin name embossed into the title bars
};

std::string SourceDir() {
  const char* dir = std::getenv("TARVEL_SOURCE_DIR");
  return dir ? dir : ".";
}

// The files of a skin folder as "name:hash" pairs, sorted by name; the hash is the first
// 16 hex digits of the file's SHA-256.
std::string FolderDigest(const fs::path& folder) {
  std::string digest;
  for (const std::string& name : FileNames(folder)) {
    const std::vector<unsigned char> bytes = ReadBytes(folder / name);
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    digest += " " + name + ":" + hash.toHex().left(16).toStdString();
  }
  return digest;
}

std::map<std::string, std::string> ReadExpectations(const fs::path& file) {
  std::map<std::string, std::string> expected;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
    expected[line.substr(0, space)] = line.substr(space);
  }
  return expected;
}

TEST(GoldenSkins, EveryPictureOffsetAndOptionGivesTheRecordedBytes) {
  TempDir work;
  const fs::path pictures = work.Path() / "pictures";
  const fs::path skins = work.Path() / "skins";
  fs::create_directories(pictures);
  fs::create_directories(skins);

  const std::vector<GoldenPicture> table = {
      {"sample", "", 469, 450, "Tarvel 样例"},
      {"jpeg", SourceDir() + "/tests/data/golden/photo.jpg", 380, 470, "Photo"},
      {"bmp", (pictures / "bmp.bmp").string(), 400, 420, "Bmp skin 皮肤"},
      {"smallest", (pictures / "smallest.bmp").string(), 278, 347, "S"},
      {"wide", (pictures / "wide.bmp").string(), 1200, 350, "Wide and long name for the title"},
      {"tall", (pictures / "tall.bmp").string(), 280, 1000, "高"},
  };
  WriteBmp(pictures / "bmp.bmp", 400, 420, 3);
  WriteBmp(pictures / "smallest.bmp", 278, 347, 5);
  WriteBmp(pictures / "wide.bmp", 1200, 350, 7);
  WriteBmp(pictures / "tall.bmp", 280, 1000, 11);

  const fs::path expectationsFile = fs::path(SourceDir()) / "tests/data/golden/checksums.txt";
  const bool rewrite = std::getenv("TARVEL_GOLDEN_WRITE") != nullptr;
  const std::map<std::string, std::string> expected = ReadExpectations(expectationsFile);
  if (!rewrite) {
    ASSERT_FALSE(expected.empty()) << "no expectations in " << expectationsFile;
  }

  std::ostringstream written;
  written << "# case files (name:first 16 hex digits of SHA-256); see tests/app/GoldenSkinsTest.cpp\n";
  int builds = 0;
  // Builds one case into a fresh folder and records (or checks) its digest.
  auto check = [&](const std::string& id, std::vector<std::string> args) {
    const std::string folder = "skin" + std::to_string(builds++);
    args.insert(args.end(), {"--skins-dir", skins.string(), "--folder", folder});
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, 0) << id << ": " << run.err;
    const std::string digest = FolderDigest(skins / folder);
    written << id << digest << "\n";
    if (!rewrite) {
      const auto it = expected.find(id);
      if (it == expected.end()) {
        ADD_FAILURE() << id << ": no recorded expectation";
      } else {
        EXPECT_EQ(digest, it->second) << id;
      }
    }
    fs::remove_all(skins / folder);
  };
  for (const GoldenPicture& picture : table) {
    const int maxH = picture.width - 277;
    const int maxV = picture.height - 346;
    const std::vector<std::pair<int, int>> offsets = {{0, 0}, {maxH / 2, maxV / 2}, {maxH, maxV}};
    for (const auto& [h, v] : offsets) {
      for (int combo = 0; combo < 16; ++combo) {
        const std::string shufrep = (combo & 1) ? "2" : "1";
        const std::string posbar = (combo & 2) ? "3d" : "flat";
        const std::string sliders = (combo & 4) ? "hide" : "show";
        const bool complete = (combo & 8) != 0;
        const std::string id = picture.id + "@" + std::to_string(h) + "," + std::to_string(v) +
                               "/shufrep" + shufrep + "/" + posbar + "/eq-" + sliders +
                               (complete ? "/complete" : "/sheets");
        std::vector<std::string> args = {"build",        "--name",   picture.name, "--offset",
                                         std::to_string(h) + "," + std::to_string(v),
                                         "--shufrep",    shufrep,    "--posbar",   posbar,
                                         "--eq-sliders", sliders};
        if (!picture.file.empty()) {
          args.push_back("--picture");
          args.push_back(picture.file);
        }
        if (complete) args.push_back("--complete");
        check(id, args);
      }
    }
  }
  // The legible style, complete, on a few of the pictures: at 100 % at the corner and the
  // centre, and at fill zoom at the suggested placement and at the corner.
  const struct {
    std::string zoom, offset;
  } kLegibleBuilds[] = {{"100", "0,0"}, {"100", "centre"}, {"fill", "auto"}, {"fill", "0,0"}};
  for (const GoldenPicture& picture : table) {
    if (picture.id == "smallest" || picture.id == "tall") continue;
    for (const auto& build : kLegibleBuilds) {
      const std::string offset = build.offset == "centre" ? std::to_string((picture.width - 277) / 2) + "," +
                                                                std::to_string((picture.height - 346) / 2)
                                                          : build.offset;
      const std::string id = "legible/" + picture.id + "/zoom-" + build.zoom + "@" + offset;
      std::vector<std::string> args = {"build",  "--name",   picture.name, "--zoom",  build.zoom,
                                       "--offset", offset, "--legible",  "--complete"};
      if (!picture.file.empty()) {
        args.push_back("--picture");
        args.push_back(picture.file);
      }
      check(id, args);
    }
  }
  if (rewrite) {
    std::ofstream(expectationsFile) << written.str();
    std::printf("wrote %s\n", expectationsFile.string().c_str());
  }
}

}  // namespace
}  // namespace tarvel::test
