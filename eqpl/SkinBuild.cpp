/*
 * Gathers the skin's drawing functions into one Generators table for the build driver. The table
 * is filled on first use, and every later call returns the same reference.
 */
#include "eqpl/SkinBuild.h"

#include "eqpl/CompleteSkin.h"
#include "eqpl/eqmain.h"
#include "eqpl/eqmin.h"
#include "eqpl/playlist.h"
#include "sprites/balance.h"
#include "sprites/cbuttons.h"
#include "sprites/monost.h"
#include "sprites/number.h"
#include "sprites/shufrep.h"

namespace tarvel {

const Generators& StandardGenerators() {
  // A function-local static: C++ runs this lambda once, even when first calls race.
  static const Generators generators = [] {
    Generators g;
    g.DrawEqualizer = &DrawEqualizer;
    g.DrawControlButtons = &DrawControlButtons;
    g.DrawShuffleRepeat = &DrawShuffleRepeat;
    g.DrawMonoStereo = &DrawMonoStereo;
    g.DrawBalance = &DrawBalance;
    g.DrawPlaylist = &DrawPlaylist;
    g.DrawNumbers = &DrawNumbers;
    g.DrawCompleteSkin = &DrawCompleteSkin;
    g.DrawEqualizerShade = &DrawEqualizerShade;
    return g;
  }();
  return generators;
}

}  // namespace tarvel
