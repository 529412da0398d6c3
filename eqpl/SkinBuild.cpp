#include "eqpl/SkinBuild.h"

#include "sprites/cbuttons.h"

namespace tarvel {

const Generators& StandardGenerators() {
  static const Generators generators = [] {
    Generators g;
    g.DrawControlButtons = &DrawControlButtons;
    return g;
  }();
  return generators;
}

}  // namespace tarvel
