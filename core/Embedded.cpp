/*
 * Finds an embedded file by exact name, scanning a table of pointers from its start up to a null
 * pointer.
 */
#include "core/Embedded.h"

namespace tarvel {

const EmbeddedFile* FindEmbeddedIn(const EmbeddedFile* const table[], std::string_view name) {
  for (const EmbeddedFile* const* f = table; *f != nullptr; ++f) {
    if (name == (*f)->name) return *f;
  }
  return nullptr;
}

const EmbeddedFile* FindEmbedded(std::string_view name) { return FindEmbeddedIn(coreResources, name); }

}  // namespace tarvel
