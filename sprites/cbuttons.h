#pragma once

namespace tarvel {
class Workbench;

// cbuttons.bmp: the five transport buttons and the eject button, normal and pressed, each
// face cut from the main background where the button sits and embossed from template 101.
void DrawControlButtons(Workbench& bench);
}  // namespace tarvel
