// The generators a build runs, in the order the build runs them. Kept as a table so that the
// composition core does not depend on the generator modules built on top of it.
#pragma once

#include <string>
#include <vector>

#include "core/SkinMain.h"

namespace tarvel {

class Workbench;
using GeneratorFn = void (*)(Workbench&);

// A file of a complete skin beyond the thirteen sheets: its name in the skin folder and its
// contents.
struct SkinFile {
  std::string name;
  std::vector<unsigned char> bytes;
};
using SkinFilesFn = std::vector<SkinFile> (*)(Workbench&);

struct Generators {
  GeneratorFn DrawEqualizer = nullptr;       // also embosses the skin name (title bar)
  GeneratorFn DrawControlButtons = nullptr;
  GeneratorFn DrawShuffleRepeat = nullptr;
  GeneratorFn DrawMonoStereo = nullptr;
  GeneratorFn DrawBalance = nullptr;
  GeneratorFn DrawPlaylist = nullptr;
  GeneratorFn DrawNumbers = nullptr;
  GeneratorFn DrawEqualizerShade = nullptr;
  // Run last, and only for a complete skin (bench.CompleteSkin): the further files.
  SkinFilesFn DrawCompleteSkin = nullptr;
};

// The build-and-save driver: checks, creates the skin folder, runs the generators of the
// table in order and saves the thirteen sheets, then the files of a complete skin, and last
// the archive when bench.ArchiveFile is set. Messages and progress go to bench.Observer.
// A failed build removes what it created (a failed archive leaves no archive either). A
// generator left empty is skipped (its sheet keeps the canvas's content).
BuildOutcome BuildSkin(Workbench& bench, const Generators& generators);

}  // namespace tarvel
