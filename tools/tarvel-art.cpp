// Draws Tarvel's built-in bitmaps into the source tree, where they are committed:
//   tarvel-art templates RESOURCES_DIR   the skin templates and the sample picture
//   tarvel-art logos RESOURCES_DIR       the tool's logo and the links strip's logos
//   tarvel-art uiskin SKIN_DIR           the default interface skin (resources/Skins/Titanium)
//   tarvel-art glyphs RESOURCES_DIR      the name's glyph table (text/glyphs.bin), drawn from the
//                                        installed WenQuanYi fonts
//   tarvel-art all RESOURCES_DIR         all four into one resources folder
//   tarvel-art icons ICONS_DIR           the application icon as an icon theme tree
//                                        (hicolor/<n>x<n>/apps/tarvel.png, hicolor/scalable/apps/tarvel.svg);
//                                        drawn at build time, not committed
// Tests check that the committed files are what this program draws.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PictureFile.h"
#include "tools/appart/AppArt.h"
#include "tools/art/Art.h"
#include "tools/art/SamplePicture.h"
#include "tools/glyphs/GlyphTable.h"
#include "tools/uiskin/TitaniumSkin.h"

namespace {

namespace fs = std::filesystem;

void Saved(const fs::path& file) { std::printf("%s\n", file.c_str()); }

void SavePictureFile(const tarvel::PicturePtr& picture, const fs::path& file) {
  tarvel::SavePicture(*picture, file);
  Saved(file);
}

void DrawTemplates(const fs::path& resources) {
  fs::create_directories(resources / "templates");
  for (const tarvel::art::TemplateArt& art : tarvel::art::AllTemplateArt()) {
    SavePictureFile(tarvel::art::DrawTemplate(art),
                    resources / "templates" / (std::string(tarvel::TemplateRowOf(art.id).file) + ".bmp"));
  }
  SavePictureFile(tarvel::art::DrawSamplePicture(), resources / "sample.bmp");
}

void DrawLogos(const fs::path& resources) {
  fs::create_directories(resources / "link");
  SavePictureFile(tarvel::art::DrawMakerLogo(), resources / "logo.bmp");
  for (int n = 1; n <= tarvel::art::kPartnerLogos; ++n) {
    SavePictureFile(tarvel::art::DrawPartnerLogo(n),
                    resources / "link" / ("logo" + std::to_string(n) + ".bmp"));
    SavePictureFile(tarvel::art::DrawPartnerLogo(n, true),
                    resources / "link" / ("logo" + std::to_string(n) + ".en.bmp"));
  }
}

void WriteBytes(const fs::path& file, const void* data, std::size_t size) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  Saved(file);
}

void DrawGlyphs(const fs::path& resources) {
  if (!tarvel::glyphs::FontsInstalled()) throw std::runtime_error("the WenQuanYi fonts are not installed");
  const std::vector<std::uint8_t> table = tarvel::glyphs::DrawGlyphTable();
  WriteBytes(resources / "text" / "glyphs.bin", table.data(), table.size());
}

void DrawIcons(const fs::path& iconsDir) {
  const fs::path theme = iconsDir / "hicolor";
  for (int size : tarvel::art::kIconSizes) {
    const std::vector<unsigned char> png = tarvel::art::DrawIconPng(size);
    const std::string box = std::to_string(size) + "x" + std::to_string(size);
    WriteBytes(theme / box / "apps" / "tarvel.png", png.data(), png.size());
  }
  const std::string svg = tarvel::art::DrawIconSvg();
  WriteBytes(theme / "scalable" / "apps" / "tarvel.svg", svg.data(), svg.size());
}

void DrawInterfaceSkin(const fs::path& skinDir) {
  fs::create_directories(skinDir);
  for (const tarvel::uiskin::SkinFile& f : tarvel::uiskin::DrawTitaniumSkin()) {
    const fs::path file = skinDir / f.name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(f.bytes.data()),
              static_cast<std::streamsize>(f.bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    Saved(file);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: tarvel-art templates|logos|glyphs|all RESOURCES_DIR\n"
               "       tarvel-art uiskin SKIN_DIR\n"
               "       tarvel-art icons ICONS_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string command = argv[1];
  const fs::path dir = argv[2];
  try {
    if (command == "templates") {
      DrawTemplates(dir);
    } else if (command == "logos") {
      DrawLogos(dir);
    } else if (command == "uiskin") {
      DrawInterfaceSkin(dir);
    } else if (command == "glyphs") {
      DrawGlyphs(dir);
    } else if (command == "icons") {
      DrawIcons(dir);
    } else if (command == "all") {
      DrawTemplates(dir);
      DrawLogos(dir);
      DrawInterfaceSkin(dir / "Skins" / "Titanium");
      DrawGlyphs(dir);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvel-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
