#pragma once

namespace tarvel {

class Workbench;

// text.bmp, the scrolling-title font (TextSheet, 155 x 18): every key-green pixel of template
// 112 (TextTemplate) becomes the average colour of the main background inside the song-title
// display, every other pixel that colour's contrasting colour, by the rule of the digits.
// Players take the text background from the space cell, so that cell and the unused ones are
// plain background.
void DrawTextFont(Workbench& bench);

}  // namespace tarvel
