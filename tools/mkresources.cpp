// Draws the built-in bitmaps into resources/: the templates and the sample picture.
//   mkresources RESOURCES_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/PictureFile.h"
#include "tools/art/Art.h"
#include "tools/art/SamplePicture.h"

int main(int argc, char** argv) {
  // Exactly one argument, the resources folder, is taken; any other count prints the usage and
  // exits with 2, apart from the 1 of a failure while drawing or saving.
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkresources RESOURCES_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = argv[1];
  try {
    // Creates the folder itself and any missing parents, and succeeds where they already exist.
    fs::create_directories(dir / "templates");
    for (const tarvel::art::TemplateArt& art : tarvel::art::AllTemplateArt()) {
      // Each template is named by its number, so number 3 becomes templates/3.bmp.
      const fs::path file = dir / "templates" / (std::to_string(art.number) + ".bmp");
      tarvel::SavePicture(*tarvel::art::DrawTemplate(art), file);
      std::printf("%s\n", file.c_str());
    }
    tarvel::SavePicture(*tarvel::art::DrawSamplePicture(), dir / "sample.bmp");
    std::printf("%s\n", (dir / "sample.bmp").c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkresources: %s\n", e.what());
    return 1;
  }
  return 0;
}
