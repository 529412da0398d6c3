// What a build shows while it runs: its named steps and how it ended, a failure as a typed
// value. The GUI drives its progress window and message boxes from them and the command line
// prints, each putting a failure into words (messages/Messages.h); tests record.
#pragma once

#include "core/Errors.h"

namespace tarvel {

// The steps of a build, in the order they are reported. The playlist is cut in three
// groups (frame, tiles and shade bar, menus) before it is embossed.
enum class BuildStep {
  MainBackground,
  EqualizerSprites,  // the equalizer's sprites cut, before they are embossed
  Equalizer,         // eqmain, posbar and volume finished, the name on the title bars
  ControlButtons,
  ShuffleRepeat,
  MonoStereo,
  Balance,
  PlaylistFrame,
  PlaylistTiles,
  PlaylistMenus,
  Playlist,
  Numbers,
  PlayPause,
  FirstSheetsSaved,  // main, eqmain, posbar, volume, cbuttons and shufrep written
  Finished,
};

class BuildObserver {
 public:
  virtual ~BuildObserver() = default;
  // The checks passed and composition starts.
  virtual void Started() {}
  virtual void StepDone(BuildStep /*step*/) {}
  virtual void Succeeded() {}
  // A build that has started ends without a skin; its failure follows.
  virtual void Abandoned() {}
  // The build failed, before it started or after.
  virtual void Failed(const BuildError& /*failure*/) {}
};

}  // namespace tarvel
