#include "eqpl/SkinBuild.h"

#include "eqpl/eqmain.h"
#include "eqpl/eqmin.h"
#include "eqpl/playlist.h"
#include "sprites/cbuttons.h"

namespace tarvel {

const Generators& StandardGenerators() {
  static const Generators generators = [] {
    Generators g;
    g.DrawEqualizer = &DrawEqualizer;
    g.DrawControlButtons = &DrawControlButtons;
    g.DrawPlaylist = &DrawPlaylist;
    g.DrawEqualizerShade = &DrawEqualizerShade;
    return g;
  }();
  return generators;
}

}  // namespace tarvel
