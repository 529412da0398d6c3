// Helpers shared by the tests: small synthetic pictures, temporary folders, and a workbench
// prepared as the main window prepares it at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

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

// Templates loaded, style 1, flat position bar, the given picture laid out.
void PrepareBench(Workbench& bench, PicturePtr picture);

// Independent reference of the shade rule, written from the rule's description.
Color RefShade(Color c, int delta);

}  // namespace tarvel::test
