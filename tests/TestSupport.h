// Helpers shared by the tests: small synthetic pictures, temporary folders, requests and a
// recording observer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/BuildObserver.h"
#include "messages/Messages.h"
#include "core/Picture.h"
#include "core/SkinRequest.h"

namespace tarvel::test {

// A picture whose every pixel has a distinct, predictable colour: f(x, y).
PicturePtr MakePicture(int width, int height, const std::function<Color(int, int)>& f);
// The default test picture: varied colours including saturated channels, so that shading
// clamps somewhere.
Color PatternColor(int x, int y);
PicturePtr PatternPicture(int width = 480, int height = 460);

// A fresh, empty folder under the system temporary folder, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A request for the picture at the crop offset (x, y), with the default styles.
SkinRequest RequestFor(PicturePtr picture, int x = 0, int y = 0);

// Records what a build shows: its failures, and each as the message box would show it.
struct RecordingObserver : BuildObserver {
  std::vector<BuildStep> steps;
  std::vector<BuildError> failures;
  std::vector<Message> messages;
  int started = 0, abandoned = 0, succeeded = 0;
  void Started() override { ++started; }
  void StepDone(BuildStep step) override { steps.push_back(step); }
  void Succeeded() override { ++succeeded; }
  void Abandoned() override { ++abandoned; }
  void Failed(const BuildError& failure) override {
    failures.push_back(failure);
    messages.push_back(BuildMessage(failure));
  }
};

// Runs an action once a step has been reported, to disturb a build midway.
struct DisturbingObserver : RecordingObserver {
  BuildStep when = BuildStep::Finished;
  std::function<void()> action;
  void StepDone(BuildStep step) override {
    RecordingObserver::StepDone(step);
    if (step == when && action) action();
  }
};

// The file names of a folder, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

// Little-endian fields written into a byte buffer at a given place.
void Put16(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v);
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v);

// A BMP file built by hand: a 40-byte information header with these fields, then extra (a
// palette or bit masks) and the pixel data.
std::vector<unsigned char> BmpFile(int width, int height, int bits, int compression,
                                   const std::vector<unsigned char>& extra, const std::vector<unsigned char>& data);
// The staging folder (".tarvel-build-...") a running build has made in skins; throws when
// there is none.
std::filesystem::path StagingFolderIn(const std::filesystem::path& skins);

// The files of a skin that is not complete, sorted: the thirteen sheets, written out here
// rather than taken from the sheet table under test.
inline const std::vector<std::string> kThirteenSheetFiles = {
    "balance.bmp",  "cbuttons.bmp", "eq_ex.bmp",    "eqmain.bmp", "main.bmp",
    "monoster.bmp", "numbers.bmp",  "playpaus.bmp", "pledit.bmp", "posbar.bmp",
    "shufrep.bmp",  "titlebar.bmp", "volume.bmp",
};

// The whole contents of a file (empty when it cannot be read).
std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);

// Independent reference of the bevel frame on a row-major pixel buffer of width w.
void RefBevel(std::vector<Color>& px, int w, int h, int x1, int y1, int x2, int y2, int delta);

// The main background as it should be: the picture at (h, v), the four bevel frames and,
// with the 3-D position bar, the sunken groove. Row-major, 275 x 116.
std::vector<Color> RefMainBackground(const Picture& pic, int h, int v, bool groove);

// Independent reference of the emboss pass of a template onto a row-major buffer.
void RefEmboss(const Picture& tmpl, std::vector<Color>& px, int w, int h, int dx, int dy, int strength);

// Independent reference of the shade rule, written from the rule's description.
Color RefShade(Color c, int delta);

}  // namespace tarvel::test
