// The classic player's three windows drawn from a skin's sheets as players draw them: main
// window, equalizer and playlist editor stacked at y = 0, 116 and 232, 275 pixels wide, in
// normal mode; in shade mode the three 14-row bars stack at y = 0, 14 and 28, as docked windows
// follow a window that is shaded. The state is the one of the players' screenshots: a two-minute
// track playing at 1:23, both other windows open, the main window focused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "player/PlayerSkin.h"

namespace tarvel {

enum class PlayerWindow { Main, Equalizer, Playlist };

struct PlaylistEntry {
  std::string title;  // "artist - title"
  int seconds;
};

struct PlayerState {
  bool shade = false;
  PlayerWindow focused = PlayerWindow::Main;
  int elapsedSeconds = 83;
  int volume = 78;    // 0..100, the players' start value (200 of 255)
  int balance = 0;    // -100..100
  int preamp = 50;    // 0..100, 50 is 0 dB
  std::array<int, 10> bands = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
  bool equalizerOn = true;
  std::string kbps = "192";
  std::string khz = "44";
  bool stereo = true;
  std::vector<PlaylistEntry> playlist = {{"Tarvel - Skin harness track one", 120},
                                         {"Tarvel - Second track", 120},
                                         {"Tarvel - Third track with a rather long title to test clipping", 120}};
  int current = 0;  // the playing entry
};

// The windows' places in the picture.
inline constexpr int kPlayerWidth = 275;
inline constexpr int kPlayerWindowHeight = 116;
inline constexpr int kPlayerShadeHeight = 14;
inline constexpr int kPlayerHeight = 3 * kPlayerWindowHeight;
inline constexpr int kPlayerShadeTotalHeight = 3 * kPlayerShadeHeight;
// The page behind the windows: no sprite covers it unless a sheet is missing or too small.
inline constexpr Color kPlayerBackdrop = ColorOf(43, 43, 43);

// 275 x 348, or 275 x 42 in shade mode, times scale (1 or 2). At scale 2 the picture is Webamp's
// at a device pixel ratio of 2: each sprite pixel repeated, the playlist's entries (real text
// in the browser) drawn at full resolution.
PicturePtr RenderPlayer(const PlayerSkin& skin, const PlayerState& state = {}, int scale = 1);

// The rectangles that change while a track plays (the visualiser and the scrolling song
// title), which a comparison with a player's screenshot leaves out: x, y, w, h.
struct PlayerArea {
  int x, y, w, h;
};
std::vector<PlayerArea> AnimatedAreas(bool shade);

}  // namespace tarvel
