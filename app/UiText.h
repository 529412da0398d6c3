// The desktop tool's texts in the interface language. They are written in Chinese; the
// translators' catalogue is collected from the calls of UiText and QT_TRANSLATE_NOOP, so
// context and source are literals where they are written.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tarvel {

inline QString UiText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

}  // namespace tarvel
