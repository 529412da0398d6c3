// What the renderer draws for a sheet a skin lacks. Players fill a missing sheet from their
// own default skin (Webamp, Winamp and qmmp; Audacious refuses the skin). Tarvel's own
// default: each sheet in its classic layout on a plain grey face, with the glyphs of Tarvel's
// templates embossed where the sheet has them (buttons, toggles, title bars, digits, the
// equalizer and playlist frames) and a raised bevel where it has none (the main window, the
// bars). text.bmp's stand-in is FallbackTextFont. Made once per sheet; null when the
// templates cannot be loaded.
#pragma once

#include "core/Picture.h"
#include "core/SkinSheets.h"

namespace tarvel {

// The grey of the stand-ins' face.
inline constexpr Color kStandInFace = ColorOf(120, 120, 132);

const PicturePtr& StandInSheet(SheetId id);

}  // namespace tarvel
