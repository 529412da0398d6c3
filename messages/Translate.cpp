/*
 * Looks up English texts by context and source in a catalogue sorted on that pair, and fills
 * numbered placeholders. Translate returns the Chinese source when English is not chosen or no
 * entry matches.
 */
#include "messages/Translate.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "messages/Language.h"

namespace tarvel {

const char* EnglishText(std::string_view context, std::string_view source) {
  const CatalogueEntry* begin = kEnglishCatalogue;
  const CatalogueEntry* end = kEnglishCatalogue + kEnglishCatalogueSize;
  const auto key = std::make_tuple(context, source);
  // Binary search requires kEnglishCatalogue sorted by (context, source); it finds the first entry
  // not less than the key.
  const CatalogueEntry* it = std::lower_bound(begin, end, key, [](const CatalogueEntry& e, const auto& k) {
    return std::make_tuple(std::string_view(e.context), std::string_view(e.source)) < k;
  });
  // lower_bound gives only an insertion point, so an exact match is checked here.
  if (it == end || context != it->context || source != it->source) return nullptr;
  return it->translation;
}

std::string Translate(const char* context, const char* source) {
  if (CurrentInterfaceLanguage() == InterfaceLanguage::English) {
    if (const char* english = EnglishText(context, source)) return english;
  }
  return source;
}

std::string Fill(const std::string& text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  // One pass, so that a "%2" inside an argument (a file name) is never replaced itself.
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only %1 to %9 are placeholders. One without an argument, such as %3 with two given, stays as
    // written.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        filled += values[index];
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace tarvel
