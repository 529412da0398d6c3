// The skins folders of the players, and whether the GUI writes complete skins (text.bmp,
// pledit.txt, viscolor.txt beside the thirteen sheets). Linux players that read classic skins
// need them: Audacious refuses a skin without text.bmp, and qmmp paints the playlist and
// visualiser in its own colours without the two text files. The main window's checkbox for
// complete skins is on by default and remembered; choosing one of those players' folders
// ticks it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvel {

// Where the skins folders of those players are found: the home folder and the per-user data
// folder ($XDG_DATA_HOME, which defaults to home/.local/share).
struct PlayerFolderPlaces {
  std::filesystem::path home;
  std::filesystem::path dataHome;
  std::filesystem::path winePrefix;  // $WINEPREFIX, or home/.wine
};

// The places of the running user, from $HOME and $XDG_DATA_HOME.
PlayerFolderPlaces CurrentPlayerFolderPlaces();

// Audacious's skin folders (home/.local/share/audacious/Skins, the same under dataHome, and
// /usr/share/audacious/Skins) and qmmp's (home/.qmmp/skins, home/.local/share/qmmp/skins,
// the same under dataHome, and /usr/share/qmmp/skins).
std::vector<std::filesystem::path> PlayerSkinFolders(const PlayerFolderPlaces& places);

// True when skinsDir is one of those folders, however it is written (a trailing separator,
// "." or ".." steps, a symbolic link to it).
bool IsPlayerSkinFolder(const std::filesystem::path& skinsDir, const PlayerFolderPlaces& places);

// A player's skins folder the locator offers as a one-click entry.
struct DetectedPlayerFolder {
  std::string player;             // "Audacious", "qmmp", "Winamp (Wine)"
  std::filesystem::path folder;   // the skins folder
  bool exists = false;            // false: the player is there, its skins folder not yet
};

// The per-user skins folders of Audacious, qmmp and Winamp under the Wine prefix that are
// there, or whose player is: a folder is offered when it exists or when the folder holding it
// does (Audacious's data folder, qmmp's, Winamp's install folder), so a player that has never
// had a skin installed is offered too. Winamp is looked for in "Program Files" and
// "Program Files (x86)" of the prefix's drive C.
std::vector<DetectedPlayerFolder> DetectPlayerFolders(const PlayerFolderPlaces& places = CurrentPlayerFolderPlaces());

// The user's setting for complete skins: key "complete" in section "build" of the per-user
// settings (organisation and application "Tarvel"), "true" or "false", true when absent.
inline constexpr const char* kCompleteSkinsKey = "build/complete";
bool CompleteSkinsSetting();
void SetCompleteSkinsSetting(bool complete);

}  // namespace tarvel
