// Files linked into the executables at build time (templates, sample picture, interface skin).
#pragma once

#include <cstddef>
#include <string_view>

namespace tarvel {

struct EmbeddedFile {
  const char* name;  // path relative to resources/, e.g. "templates/101.bmp"
  const unsigned char* data;
  std::size_t size;
};

// The resources every executable carries; the table ends with a null name.
extern const EmbeddedFile coreResourcesFiles[];

// The embedded file of that name, or nullptr.
const EmbeddedFile* FindEmbedded(std::string_view name);

}  // namespace tarvel
