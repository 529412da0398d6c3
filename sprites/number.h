#pragma once

namespace tarvel {
class Workbench;

// numbers.bmp and playpaus.bmp: two-colour sheets whose background is the average colour of
// the main background under the display they serve and whose foreground contrasts with it
// (sprites/DigitColors.h). Between the two sheets the time colon is painted into the main
// background's drawing layer in the digits' foreground colour. Sets progress 130.
void DrawNumbers(Workbench& bench);
}  // namespace tarvel
