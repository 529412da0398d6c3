// Draws the desktop tool's own bitmaps into resources/: the tool's logo and the partner
// placeholder logos of the links strip.
//   mkappart RESOURCES_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/PictureFile.h"
#include "tools/appart/AppArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkappart RESOURCES_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = argv[1];
  try {
    fs::create_directories(dir / "link");
    auto save = [](const tarvel::PicturePtr& picture, const fs::path& file) {
      tarvel::SavePicture(*picture, file);
      std::printf("%s\n", file.c_str());
    };
    save(tarvel::art::DrawMakerLogo(), dir / "logo.bmp");
    for (int n = 1; n <= 6; ++n) {
      save(tarvel::art::DrawPartnerLogo(n), dir / "link" / ("logo" + std::to_string(n) + ".bmp"));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkappart: %s\n", e.what());
    return 1;
  }
  return 0;
}
