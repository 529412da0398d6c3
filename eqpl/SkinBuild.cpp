#include "eqpl/SkinBuild.h"

#include "sprites/balance.h"
#include "sprites/cbuttons.h"
#include "sprites/monost.h"
#include "sprites/number.h"
#include "sprites/shufrep.h"

namespace tarvel {

const Generators& StandardGenerators() {
  static const Generators generators = [] {
    Generators g;
    g.DrawControlButtons = &DrawControlButtons;
    g.DrawShuffleRepeat = &DrawShuffleRepeat;
    g.DrawMonoStereo = &DrawMonoStereo;
    g.DrawBalance = &DrawBalance;
    g.DrawNumbers = &DrawNumbers;
    return g;
  }();
  return generators;
}

}  // namespace tarvel
