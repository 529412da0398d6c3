// Composing a skin in memory: every generator in its fixed order on a fresh set of sheets.
#pragma once

#include <string>
#include <vector>

#include "core/SkinRequest.h"
#include "core/SkinSheets.h"
#include "skin/Generators.h"

namespace tarvel {

// A file of a complete skin beyond the thirteen sheets: its name in the skin folder and its
// contents.
struct SkinFile {
  std::string name;
  std::vector<unsigned char> bytes;
};

struct ComposedSkin {
  SkinSheets sheets;
  // For a complete skin: text.bmp, pledit.txt and viscolor.txt; otherwise empty.
  std::vector<SkinFile> extraFiles;
};

// Composes every sheet of the request, reporting each step as it is passed. The request's
// picture must fill the frame (FillsFrame) and its crop offset lie in its CropRange.
ComposedSkin ComposeSkin(const SkinRequest& request, const SkinTemplates& templates, const StepReport& report);

// The files of a complete skin beyond the thirteen sheets, drawn from the finished sheets.
std::vector<SkinFile> DrawCompleteSkin(const SkinRequest& request, SkinSheets& sheets,
                                       const SkinTemplates& templates);

}  // namespace tarvel
