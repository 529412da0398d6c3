// The complete build: the build driver with every generator of the skin.
#pragma once

#include "core/BuildSkin.h"

namespace tarvel {

const Generators& StandardGenerators();
inline BuildOutcome BuildSkin(Workbench& bench) { return BuildSkin(bench, StandardGenerators()); }

}  // namespace tarvel
