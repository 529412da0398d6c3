#include "core/Embedded.h"

namespace tarvel {

const EmbeddedFile* FindEmbedded(std::string_view name) {
  for (const EmbeddedFile* f = coreResourcesFiles; f->name != nullptr; ++f) {
    if (name == f->name) return f;
  }
  return nullptr;
}

}  // namespace tarvel
