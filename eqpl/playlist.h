#pragma once

namespace tarvel {
class Workbench;

// pledit.bmp. Every piece is cut straight from the picture, from where it would sit in a
// 275 x 116 playlist window laid over the picture 232 rows below the crop offset (below the
// main window and the equalizer), then template 105 is embossed over the whole sheet.
// Advances the progress bar to 100, 110 and 120 on the way.
void DrawPlaylist(Workbench& bench);
}  // namespace tarvel
