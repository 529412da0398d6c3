/*
 * Reads the user's environment into the home, data and Wine folders, then builds from them the
 * players' known skins folders and the folders the locator offers. Paths are compared by their
 * normalised text and, failing that, by what the filesystem says they point to, so differently
 * written or linked paths match. The complete-skins setting is read and written through QSettings.
 */
#include "app/PlayerSkinFolders.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// An absolute path without "." and ".." steps and without a trailing separator.
fs::path Normal(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  abs = abs.lexically_normal();
  // lexically_normal keeps a trailing separator as an empty filename, so "/a/b/" becomes "/a/b"
  // here; the root "/" is left as it is.
  if (!abs.has_filename() && abs.has_parent_path() && abs != abs.root_path()) abs = abs.parent_path();
  return abs;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  // The text comparison comes first because fs::equivalent fails on folders that do not exist yet.
  if (Normal(a) == Normal(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);  // false when either does not exist
}

}  // namespace

PlayerFolderPlaces CurrentPlayerFolderPlaces() {
  PlayerFolderPlaces places;
  const char* home = std::getenv("HOME");
  // An empty $HOME counts as unset, so no folder is built relative to the working directory.
  if (home != nullptr && *home != '\0') places.home = home;
  const char* data = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and are ignored like an unset one.
  if (data != nullptr && fs::path(data).is_absolute()) {
    places.dataHome = data;
  } else if (!places.home.empty()) {
    places.dataHome = places.home / ".local" / "share";
  }
  const char* wine = std::getenv("WINEPREFIX");
  if (wine != nullptr && fs::path(wine).is_absolute()) {
    places.winePrefix = wine;
  } else if (!places.home.empty()) {
    places.winePrefix = places.home / ".wine";
  }
  return places;
}

std::vector<fs::path> PlayerSkinFolders(const PlayerFolderPlaces& places) {
  // The default data folder counts even when $XDG_DATA_HOME points elsewhere: a player
  // started from another environment uses it.
  std::vector<fs::path> dataFolders;
  if (!places.home.empty()) dataFolders.push_back(places.home / ".local" / "share");
  // The default data folder and $XDG_DATA_HOME are both listed only when their paths differ as
  // written.
  if (!places.dataHome.empty() && (dataFolders.empty() || places.dataHome != dataFolders[0])) {
    dataFolders.push_back(places.dataHome);
  }
  std::vector<fs::path> folders;
  for (const fs::path& data : dataFolders) folders.push_back(data / "audacious" / "Skins");
  // Order: Audacious under each data folder, then its system folder, then qmmp's home folder, its
  // data folders and its system folder.
  folders.push_back("/usr/share/audacious/Skins");
  if (!places.home.empty()) folders.push_back(places.home / ".qmmp" / "skins");
  for (const fs::path& data : dataFolders) folders.push_back(data / "qmmp" / "skins");
  folders.push_back("/usr/share/qmmp/skins");
  return folders;
}

bool IsPlayerSkinFolder(const fs::path& skinsDir, const PlayerFolderPlaces& places) {
  if (skinsDir.empty()) return false;
  for (const fs::path& folder : PlayerSkinFolders(places)) {
    if (SameFolder(skinsDir, folder)) return true;
  }
  return false;
}

std::vector<DetectedPlayerFolder> DetectPlayerFolders(const PlayerFolderPlaces& places) {
  std::vector<DetectedPlayerFolder> candidates;
  if (!places.dataHome.empty()) candidates.push_back({"Audacious", places.dataHome / "audacious" / "Skins"});
  if (!places.home.empty()) candidates.push_back({"qmmp", places.home / ".qmmp" / "skins"});
  if (!places.dataHome.empty()) candidates.push_back({"qmmp", places.dataHome / "qmmp" / "skins"});
  if (!places.winePrefix.empty()) {
    for (const char* programs : {"Program Files", "Program Files (x86)"}) {
      candidates.push_back({"Winamp (Wine)", places.winePrefix / "drive_c" / programs / "Winamp" / "Skins"});
    }
  }
  std::vector<DetectedPlayerFolder> found;
  for (DetectedPlayerFolder& c : candidates) {
    std::error_code ec;
    c.exists = fs::is_directory(c.folder, ec);
    // A missing skins folder is still offered when its parent exists, e.g. an existing audacious
    // data folder without Skins gives exists false. Candidates with neither are dropped.
    if (!c.exists && !fs::is_directory(c.folder.parent_path(), ec)) continue;
    // The same folder reached twice (qmmp's two places under a default data folder) once.
    const bool seen = std::any_of(found.begin(), found.end(),
                                  [&](const DetectedPlayerFolder& f) { return SameFolder(f.folder, c.folder); });
    if (!seen) found.push_back(c);
  }
  return found;
}

bool CompleteSkinsSetting() {
  // Absent key reads as true, so complete skins are on until the user turns them off.
  return QSettings().value(QString::fromLatin1(kCompleteSkinsKey), true).toBool();
}

void SetCompleteSkinsSetting(bool complete) {
  QSettings().setValue(QString::fromLatin1(kCompleteSkinsKey), complete);
}

}  // namespace tarvel
