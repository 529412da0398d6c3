#pragma once

namespace tarvel {
class Workbench;

// balance.bmp: 28 identical track frames cut from the main background under the balance
// slider, and the pressed (sunken) and released (raised) knob.
void DrawBalance(Workbench& bench);
}  // namespace tarvel
