// A skin folder is composed in a private folder beside its final place and renamed to its
// name in one step, so players and later builds see either the whole skin or nothing.
//
// The folder is made with a unique name of the form ".tarvel-build-XXXXXX", readable by its
// owner only, and holds a marker file while it is being filled. Files are created through the
// folder's handle with O_NOFOLLOW | O_EXCL, so a link planted in the skins folder cannot
// redirect a write. Publishing renames the folder with RENAME_NOREPLACE: a skin of that name
// made meanwhile by another build wins and this one fails with FolderExists. Every file, the
// folder and then the skins folder are synced around that rename (and the archive part and its
// folder around its own), so a skin found after a power loss is whole.
//
// While a staging folder lives, SIGINT, SIGTERM and SIGHUP remove it (and a staged archive
// part) before the signal takes its usual course; the handler knows the folder's name before
// the folder is made. The build holds an flock on the marker and on the archive part for its
// whole life; what a killed process left (SIGKILL, power loss) is unlocked, and the next build
// removes it: staging folders whose marker proves them ours (its text names the folder, its
// device and inode, and the process that made it) and is unlocked, empty staging folders (a
// kill before the marker was written) and unlocked ".NAME.tarvel-XXXXXXXXXX.part" files beside
// its archive (core/SafeFile.h). A locked one belongs to a live build, maybe a stopped one,
// and is never removed, however old. A folder holding a file named like the marker that is not
// one of ours is left alone.
//
// The marker never reaches the published skin: it waits beside the folder, as
// "<folder name>.marker", while the folder is renamed, and is removed right after. An archive
// the build replaces waits aside, locked, under a part name from then until the new archive is
// in place, so a build killed after publishing never leaves an older archive beside the new
// skin.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace tarvel {

inline constexpr const char* kStagingPrefix = ".tarvel-build-";
inline constexpr const char* kStagingMarker = ".tarvel-build";

class StagingFolder {
 public:
  // Removes stale staging folders of ours in skins, then creates a new one for the skin
  // folder finalName (one path component). Throws BuildError: NoSkinsFolder when skins is
  // not a folder, CannotWrite (naming skins, with the reason) when nothing can be made there.
  StagingFolder(const std::filesystem::path& skins, const std::string& finalName);
  // Removes everything this build made unless it was committed.
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // Creates the file name in the folder; never follows or replaces an existing entry.
  // Throws BuildError(CannotWrite) naming the skin folder.
  void Write(const std::string& name, std::span<const unsigned char> bytes);

  // Removes stale archive parts beside file, then writes bytes under a unique temporary
  // ".NAME.tarvel-XXXXXXXXXX.part" name beside file; Commit renames
  // it to file. An existing file is replaced at commit; anything at file that is not a regular
  // file is refused. Throws BuildError(ArchiveFailed) with the reason.
  void StageArchive(std::span<const unsigned char> bytes, const std::filesystem::path& file);

  // Renames the folder to its final name. Throws BuildError(FolderExists) when the name is
  // taken, CannotWrite for other failures.
  void Publish();
  // Puts the staged archive in place and ends the build: nothing is removed any more.
  void Commit();
  // Removes the folder (staged or published) and any archive part; safe to call twice.
  void Discard();

  const std::filesystem::path& StagingPath() const { return stagingPath_; }

 private:
  // Waits for the marker's entry to reach the disk; its error, or 0.
  int WaitForMarkerSync();
  void MoveOldArchiveAside();
  void RestoreOldArchive();
  void RemoveMarkerAside();

  int slot_ = -1;
  int skinsFd_ = -1;
  int dirFd_ = -1;
  int markerFd_ = -1;  // open, and locked, for the build's life
  int archiveDirFd_ = -1;
  int partFd_ = -1;  // open, and locked, until the part is renamed or removed
  int oldArchiveFd_ = -1;  // the replaced archive, locked while it waits aside
  std::vector<int> unsyncedFds_;  // files written, synced and closed by Publish
  // The marker's entry goes to the disk on a thread of its own while the skin is composed;
  // the first skin file waits for it.
  std::thread markerSync_;
  int markerSyncErr_ = 0;
  std::filesystem::path skins_;
  std::string finalName_;
  std::string stagingName_;
  std::filesystem::path finalPath_;
  std::filesystem::path stagingPath_;
  std::string partName_;
  std::string archiveName_;
  std::filesystem::path archivePath_;
  std::string markerAside_;
  std::string oldArchiveAside_;
  bool published_ = false;
  bool committed_ = false;
};

// Removes what killed builds left in skins: folders owned by this user, named with
// kStagingPrefix, that hold an unlocked marker of theirs (where the file system has no flock:
// whose process is gone) or are empty, and markers left beside a folder being published.
// Returns how many were removed.
int RemoveStaleStagingFolders(const std::filesystem::path& skins);

// Removes unlocked archive parts of ours (".NAME.tarvel-XXXXXXXXXX.part", regular files owned
// by this user) in folder. Returns how many were removed.
int RemoveStaleArchiveParts(const std::filesystem::path& folder);

}  // namespace tarvel
