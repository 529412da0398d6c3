// The default interface skin "Titanium": every file of the skin folder, drawn or written here.
#pragma once

#include <string>
#include <vector>

namespace tarvel::uiskin {

struct SkinFile {
  std::string name;  // file name within the skin folder
  std::vector<unsigned char> bytes;
};

std::vector<SkinFile> DrawTitaniumSkin();

}  // namespace tarvel::uiskin
