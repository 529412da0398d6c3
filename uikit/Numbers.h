// Numbers as the interface skin files write them, and the twips their lengths are given in.
//
// A number is read from text the way the settings and polygon files expect: blanks anywhere
// are ignored, then the longest leading decimal number (optional sign, digits, optional
// decimal point and digits, optional exponent) is taken; text without one reads as 0.
// Fractions become integers at the nearest value, an exact half going to the even neighbour.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

#include "core/Rounding.h"

namespace tarvel::uikit {

// Lengths in the skin files are twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

// The number the text begins with, as described above. A number too large for a double reads
// as an infinity of its sign.
double LeadingNumber(QStringView text);

// The nearest integer when it fits the field, nothing otherwise (also for infinities and NaN).
std::optional<std::int16_t> FitInt16(double value);
std::optional<std::int32_t> FitInt32(double value);

// A length in twips as whole pixels (nearest, halves to even).
int TwipsToPixels(double twips);

}  // namespace tarvel::uikit
