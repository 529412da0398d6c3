// What a build shows while it runs: its named steps and its messages. The GUI drives its
// progress window and message boxes from them; the command line prints; tests record.
#pragma once

#include <string>

namespace tarvel {

enum class MessageIcon { None, Warning, Error };

// A message box: text, icon and title (the application title when none is given).
struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::string title;
};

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
  virtual void Succeeded(const std::string& /*text*/) {}
  // A build that has started ends without a skin; its message follows.
  virtual void Abandoned() {}
  virtual void ShowMessage(const Message& /*message*/) {}
};

}  // namespace tarvel
