// Colour values of the skin files (red + 256 * green + 65536 * blue) as Qt colours. The byte
// above blue carries no colour and is ignored.
#pragma once

#include <QColor>

#include "core/Color.h"

class QWidget;

namespace tarvel::uikit {

inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }

// Gives a window (or control) a plain background of that colour.
void SetBackground(QWidget* widget, const QColor& color);

}  // namespace tarvel::uikit
