// libFuzzer driver for reading a downloaded skin as players do, linting it and drawing it.
// An input starting with "PK" is a .wsz archive; any other input is a list of files, each a
// byte choosing the file's name (kNames) and a little-endian 32-bit length before its bytes,
// so that the sheet decoders, pledit.txt and region.txt are reached without a valid archive.
// Whatever the files hold, the skin must be refused with SkinReadError or read within its
// budget (no sheet over kMaxSheetPixels, all of them within kMaxSkinPixels, no text line
// over kMaxTextLineBytes, no window outline over kMaxRegionPoints), and linting and drawing
// it must not crash. Built and run by
// scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "player/Lint.h"
#include "player/PlayerRender.h"
#include "player/PlayerSkin.h"
#include "player/SkinFiles.h"
#include "player/SkinRegion.h"
#include "tests/fuzz/FuzzApplication.h"

namespace {

constexpr const char* kNames[] = {
    "main.bmp",     "eqmain.bmp",  "posbar.bmp",  "volume.bmp",  "cbuttons.bmp", "shufrep.bmp",  "titlebar.bmp",
    "monoster.bmp", "balance.bmp", "pledit.bmp",  "numbers.bmp", "playpaus.bmp", "eq_ex.bmp",    "text.bmp",
    "nums_ex.bmp",  "main.png",    "volume.png",  "numbers.png", "nums_ex.png",  "pledit.txt",   "region.txt",
    "viscolor.txt",
};

tarvel::SkinFileMap Files(std::span<const unsigned char> input) {
  tarvel::SkinFileMap files;
  std::size_t at = 0;
  while (at + 5 <= input.size()) {
    const char* name = kNames[input[at] % std::size(kNames)];
    const std::size_t length = input[at + 1] | (input[at + 2] << 8) | (input[at + 3] << 16) |
                               (static_cast<std::size_t>(input[at + 4]) << 24);
    at += 5;
    const std::size_t n = std::min(length, input.size() - at);
    files[name].assign(input.begin() + static_cast<std::ptrdiff_t>(at), input.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  }
  return files;
}

}  // namespace

// Under libFuzzer: the application and the stand-in sheets a skin without sheets is drawn
// with are made once before the first input is timed, so the first input is not charged with
// them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tarvel::fuzz::EnsureApplication();
  tarvel::RenderPlayer(tarvel::ReadPlayerSkin({}), tarvel::PlayerState{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvel::fuzz::EnsureApplication();
  const std::span<const unsigned char> input(data, size);
  tarvel::SkinFileMap files;
  try {
    files = size >= 2 && data[0] == 'P' && data[1] == 'K' ? tarvel::ReadSkinArchiveFiles(input, "fuzz.wsz") : Files(input);
  } catch (const tarvel::SkinReadError&) {
    return 0;
  }
  const tarvel::PlayerSkin skin = tarvel::ReadPlayerSkin(files);
  long long pixels = 0;
  for (const tarvel::PicturePtr& sheet : skin.sheets) {
    if (!sheet) continue;
    const long long n = static_cast<long long>(sheet->Width()) * sheet->Height();
    if (n > tarvel::kMaxSheetPixels) __builtin_trap();
    pixels += n;
  }
  if (skin.digitsWithMinus) pixels += static_cast<long long>(skin.digitsWithMinus->Width()) * skin.digitsWithMinus->Height();
  if (pixels > tarvel::kMaxSkinPixels) __builtin_trap();
  if (skin.playlistFont.size() > tarvel::kMaxTextLineBytes) __builtin_trap();
  for (const auto* outline : {&skin.region.normal, &skin.region.windowShade, &skin.region.equalizer, &skin.region.equalizerShade}) {
    std::size_t points = 0;
    for (const tarvel::RegionPolygon& polygon : *outline) points += polygon.size();
    if (points > tarvel::kMaxRegionPoints) __builtin_trap();
  }

  const tarvel::LintReport report = tarvel::LintSkin(skin);
  if (report.rows.empty() || tarvel::LintTable(report).empty()) __builtin_trap();
  for (bool shade : {false, true}) {
    tarvel::PlayerState state;
    state.shade = shade;
    const tarvel::PicturePtr picture = tarvel::RenderPlayer(skin, state);
    if (picture->Width() != tarvel::kPlayerWidth) __builtin_trap();
  }
  return 0;
}
