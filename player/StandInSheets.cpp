/*
 * Makes, once per sheet and on first use, the picture drawn for a sheet a skin lacks, and keeps it
 * for later calls. StandInSheet runs MakeStandIn under each slot's once_flag, so concurrent first
 * calls build a sheet only once. MakeStandIn gives text.bmp the fallback font, and every other
 * sheet a grey canvas of its size, embossed with its template where TemplateOf names one, else
 * given a raised bevel.
 */
#include "player/StandInSheets.h"

#include <array>
#include <mutex>
#include <optional>

#include "core/Shade.h"
#include "core/Templates.h"
#include "player/PlayerSkin.h"

namespace tarvel {

namespace {

// The template of each sheet that has one, in the sheet's own layout.
std::optional<TemplateId> TemplateOf(SheetId id) {
  switch (id) {
    case SheetId::ControlButtons: return TemplateId::ControlButtons;
    case SheetId::ShuffleRepeat: return TemplateId::ShuffleRepeatOne;
    case SheetId::TitleBar: return TemplateId::TitleBar;
    case SheetId::MonoStereo: return TemplateId::MonoStereo;
    case SheetId::Playlist: return TemplateId::Playlist;
    case SheetId::Equalizer: return TemplateId::Equalizer;
    case SheetId::Numbers: return TemplateId::Numbers;
    case SheetId::PlayPause: return TemplateId::PlayPause;
    case SheetId::EqualizerShade: return TemplateId::EqualizerShade;
    default: return std::nullopt;
  }
}

constexpr int kGlyphStrength = 96;
constexpr int kBevelStrength = 64;

PicturePtr MakeStandIn(SheetId id) {
  if (id == SheetId::Text) return FallbackTextFont();
  const SheetRow& row = SheetRowOf(id);
  Canvas sheet(row.file, row.width, row.height, kStandInFace);
  if (const auto tmpl = TemplateOf(id)) {
    const SkinTemplates& templates = StandardTemplates();
    if (!templates.Has(*tmpl)) return nullptr;
    Emboss(templates[*tmpl], sheet, kGlyphStrength);
  } else {
    DrawBevel(sheet, 0, 0, row.width - 1, row.height - 1, kBevelStrength);
  }
  return sheet.Image();
}

}  // namespace

const PicturePtr& StandInSheet(SheetId id) {
  static std::array<PicturePtr, kPlayerSheetCount> made;
  static std::array<std::once_flag, kPlayerSheetCount> once;
  const auto i = static_cast<std::size_t>(id);
  static const PicturePtr none;
  if (i >= kPlayerSheetCount) return none;
  // A null result, from templates that cannot be loaded, is kept as well: the slot is not rebuilt
  // on later calls.
  std::call_once(once[i], [id, i] { made[i] = MakeStandIn(id); });
  return made[i];
}

}  // namespace tarvel
