/*
 * Builds a whole skin in memory by running every sheet generator once, in a fixed order, on one
 * fresh set of sheets, calling the report after each step it passes. Later generators cut from or
 * measure what earlier ones drew, so the order of calls matters. For a complete skin, the font,
 * playlist colours and visualiser colours are then derived from the finished sheets.
 */
#include "skin/ComposeSkin.h"

#include "core/PictureFile.h"
#include "skin/pleditcolors.h"
#include "skin/viscolor.h"

namespace tarvel {

namespace {

// Copies the text's bytes unchanged, without a terminator, as file contents.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

ComposedSkin ComposeSkin(const SkinRequest& request, const SkinTemplates& templates, const StepReport& report) {
  ComposedSkin skin{SkinSheets(request.equalizerSliders), {}};
  SkinSheets& sheets = skin.sheets;
  DrawMainBackground(request, sheets);
  report(BuildStep::MainBackground);
  // The name goes onto both backgrounds before any sprite is cut from them.
  DrawEqualizerBackground(request, sheets);
  DrawTitleBar(request, sheets, templates);
  DrawEqualizer(request, sheets, templates, report);
  DrawPositionBar(request, sheets);
  DrawVolume(request, sheets);
  report(BuildStep::Equalizer);
  DrawControlButtons(request, sheets, templates);
  report(BuildStep::ControlButtons);
  DrawShuffleRepeat(request, sheets, templates);
  report(BuildStep::ShuffleRepeat);
  DrawMonoStereo(request, sheets, templates);
  report(BuildStep::MonoStereo);
  DrawBalance(request, sheets);
  report(BuildStep::Balance);
  DrawPlaylist(request, sheets, templates, report);
  report(BuildStep::Playlist);
  DrawNumbers(request, sheets, templates);
  report(BuildStep::Numbers);
  DrawPlayPause(request, sheets, templates);
  report(BuildStep::PlayPause);
  DrawEqualizerShade(request, sheets, templates);
  // Runs after every sheet is drawn because its files read the finished sheets, the main sheet
  // among them; otherwise extraFiles stays empty.
  if (request.completeSkin) skin.extraFiles = DrawCompleteSkin(request, sheets, templates);
  return skin;
}

std::vector<SkinFile> DrawCompleteSkin(const SkinRequest& request, SkinSheets& sheets,
                                       const SkinTemplates& templates) {
  DrawTextFont(request, sheets, templates);
  return {
      {SheetRowOf(SheetId::Text).file, EncodeBmp(*sheets[SheetId::Text].Image())},
      {kPleditFile, Bytes(PleditText(PlaylistColorsOf(request)))},
      {kVisColorFile, Bytes(VisColorText(request.legible ? LegibleVisColors(LegiblePaletteOf(request))
                                                          : VisColors(sheets[SheetId::Main])))},
  };
}

}  // namespace tarvel
