// Whether the GUI writes complete skins (text.bmp, pledit.txt, viscolor.txt beside the
// thirteen sheets). Linux players that read classic skins need them: Audacious refuses a skin
// without text.bmp, and qmmp paints the playlist and visualiser in its own colours without
// the two text files. So a build into one of their skin folders is always complete; anywhere
// else the user's setting decides.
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

// The user's setting for complete skins: key "complete" in section "build" of the per-user
// settings (organisation and application "Tarvel"), "true" or "false", false when absent.
inline constexpr const char* kCompleteSkinsKey = "build/complete";
bool CompleteSkinsSetting();

// The GUI's decision: the user's setting for complete skins, or a player's skins folder.
bool WantsCompleteSkin(const std::string& skinsDir, bool completeSetting,
                       const PlayerFolderPlaces& places = CurrentPlayerFolderPlaces());

}  // namespace tarvel
