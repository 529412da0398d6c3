// Steps between colours, for the files of a complete skin whose colours are all derived from
// a background and its contrasting colour (the rule of the digits). Channels are whole
// numbers; every division is rounded to the nearest integer, an exact half to the even one.
#pragma once

#include "core/Color.h"

namespace tarvel {

// The foreground pushed further from the background: each channel moves by step in the
// direction it already lies from the background's channel (a channel equal to the
// background's stays), clamped to 0..255.
Color Stronger(Color foreground, Color background, int step);

// The colour num/den of the way from one colour to another, channel by channel.
Color Toward(Color from, Color to, int num, int den);

// num / den rounded to the nearest integer, an exact half to the even neighbour; den > 0.
int RoundHalfEven(long long num, long long den);

}  // namespace tarvel
