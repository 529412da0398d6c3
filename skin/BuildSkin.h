// The build driver: checks the request, composes the sheets on a fresh set in a private
// staging folder beside the skin folder (see core/StagingFolder.h) and writes them, then the
// files of a complete skin and the archive when one is asked for, and renames the folder to
// its name in one step. Steps and messages go to the observer. A failed or interrupted build
// leaves neither folder nor archive.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/BuildObserver.h"
#include "core/Errors.h"
#include "core/SkinRequest.h"
#include "core/SkinSheets.h"

namespace tarvel {

struct BuildOutcome {
  std::optional<BuildFailure> failure;  // empty when the skin was built
  std::filesystem::path folder;         // the skin folder when built
  // The finished main background (main.bmp's image, with the name and the time colon) when
  // built.
  PicturePtr mainBackground;
  bool Built() const { return !failure.has_value(); }
};

BuildOutcome BuildSkin(const SkinRequest& request, BuildObserver& observer,
                       const SkinTemplates& templates = StandardTemplates());

// Loads, once per process, what a build of this name needs besides the picture: the standard
// templates and the name's text. The command line runs it while the picture is decoded on
// another thread. It runs on the thread that builds, since text is drawn with that thread's
// fonts. A failure is left for the build itself to report.
void PrepareBuild(std::string_view name);

}  // namespace tarvel
