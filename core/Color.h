// Colour values as the skin composition uses them: red + 256 * green + 65536 * blue,
// each channel 0..255, held in a signed 32-bit integer. -1 means "no colour", the value a
// read outside a canvas returns. Colours are always compared as whole values.
#pragma once

#include <cstdint>

namespace tarvel {

using Color = std::int32_t;

constexpr Color ColorOf(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int Red(Color c) { return c & 255; }
constexpr int Green(Color c) { return (c >> 8) & 255; }
constexpr int Blue(Color c) { return (c >> 16) & 255; }

constexpr Color kNoColor = -1;
constexpr Color kBlack = 0;
constexpr Color kWhite = ColorOf(255, 255, 255);
constexpr Color kKeyGreen = ColorOf(0, 255, 0);
constexpr Color kPureRed = ColorOf(255, 0, 0);
constexpr Color kLightGrey = ColorOf(192, 192, 192);
// The platform's control-face colour, the background of canvases that are given none.
constexpr Color kControlFace = ColorOf(240, 240, 240);

}  // namespace tarvel
