// Draws the default interface skin into a folder (resources/Skins/Titanium).
//   mkuiskin SKIN_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/uiskin/TitaniumSkin.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkuiskin SKIN_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = argv[1];
  try {
    // Creates SKIN_DIR and any missing parents; the skin's files go straight into it.
    fs::create_directories(dir);
    for (const tarvel::uiskin::SkinFile& f : tarvel::uiskin::DrawTitaniumSkin()) {
      const fs::path file = dir / f.name;
      // trunc replaces an earlier file's whole contents, and binary keeps the drawn bytes
      // unchanged on every platform.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
      // A failed open or write stops at that file with status 1; files written before it stay.
      if (!out) {
        std::fprintf(stderr, "mkuiskin: cannot write %s\n", file.c_str());
        return 1;
      }
      // Each written path goes to standard output on its own line.
      std::printf("%s\n", file.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkuiskin: %s\n", e.what());
    return 1;
  }
  return 0;
}
