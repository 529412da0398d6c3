#pragma once

namespace tarvel {
class Workbench;

// titlebar.bmp, and the skin name in the top strips of the main and equalizer backgrounds.
// The name (Text1) is printed white over a black shadow on the green scratch canvas
// Picture23, which then serves as a template: the name is raised into rows 0 to 13 of
// Picture3 and Picture4, which are committed. The bars and buttons of the sheet are cut from
// the main background (the shade-mode bars before the name is added, the title bars after)
// and embossed from template 103. Called by DrawEqualizer once the equalizer background is
// bevelled and committed.
void DrawTitleBar(Workbench& bench);
}  // namespace tarvel
