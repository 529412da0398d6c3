// Helpers shared by the tests: small synthetic pictures, temporary folders, and a workbench
// prepared as the main window prepares it at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/Workbench.h"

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

// As the main window's start-up: templates loaded, style 1, flat position bar, the given picture laid out.
void PrepareBench(Workbench& bench, PicturePtr picture);

// Records what a build shows.
struct RecordingObserver : BuildObserver {
  std::vector<int> progress;
  std::vector<Message> messages;
  int shown = 0, closed = 0;
  std::string success;
  void ShowProgressWindow() override { ++shown; }
  void SetProgress(int v) override { progress.push_back(v); }
  void BuildSucceeded(const std::string& text) override { success = text; }
  void CloseProgressWindow() override { ++closed; }
  void ShowMessage(const Message& m) override { messages.push_back(m); }
};

// The file names of a folder, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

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
