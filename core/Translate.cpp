#include "core/Translate.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace tarvel {

std::string Translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

std::string Fill(const std::string& text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  // One pass, so that a "%2" inside an argument (a file name) is never replaced itself.
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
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
