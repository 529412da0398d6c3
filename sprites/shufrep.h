#pragma once

namespace tarvel {
class Workbench;

// shufrep.bmp: the repeat and shuffle buttons in four faces each and the EQ/PL button pair in
// four faces, cut from the main background where the buttons sit and embossed from the
// template of the chosen style (Picture9).
void DrawShuffleRepeat(Workbench& bench);
}  // namespace tarvel
