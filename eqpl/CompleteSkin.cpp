/*
 * Draws the text font, then returns text.bmp encoded from the text sheet's image, plus pledit.txt
 * and viscolor.txt as the bytes of their colour texts.
 */
#include "eqpl/CompleteSkin.h"

#include "core/PictureFile.h"
#include "core/Workbench.h"
#include "eqpl/pleditcolors.h"
#include "sprites/text.h"
#include "sprites/viscolor.h"

namespace tarvel {

namespace {

// The string's characters as bytes, unchanged and without a terminator.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<SkinFile> DrawCompleteSkin(Workbench& bench) {
  DrawTextFont(bench);
  return {
      {"text.bmp", EncodeBmp(*bench.TextSheet.Image())},
      {"pledit.txt", Bytes(PleditText(PlaylistColorsOf(bench)))},
      {"viscolor.txt", Bytes(VisColorText(VisColors(bench)))},
  };
}

}  // namespace tarvel
