// The parts of a skin a reader names, and which of them the linter finds hard to read: the
// judgement behind the player preview's readability line, without its words.
#pragma once

#include <vector>

#include "player/Lint.h"

namespace tarvel {

enum class ReadablePart { Digits, SongTitle, PlaylistText, EqualizerCurve, Buttons, Knobs };

// The parts with a linter row below its floor (a row the skin's layout hides is not), each
// once, in the order above. Empty exactly when the report passes its contrast rows; the
// files row belongs to no part.
std::vector<ReadablePart> HardToReadParts(const LintReport& report);

}  // namespace tarvel
