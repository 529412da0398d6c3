// A skin folder is composed in a private folder beside its final place and renamed to its
// name in one step, so players and later builds see either the whole skin or nothing.
//
// The folder is made with a unique name of the form ".tarvel-build-XXXXXX", readable by its
// owner only, and holds a marker file while it is being filled. Files are created through the
// folder's handle with O_NOFOLLOW | O_EXCL, so a link planted in the skins folder cannot
// redirect a write. Publishing renames the folder with RENAME_NOREPLACE: a skin of that name
// made meanwhile by another build wins and this one fails with FolderExists.
//
// While a staging folder lives, SIGINT, SIGTERM and SIGHUP remove it (and a staged archive
// part) before the signal takes its usual course. Folders of ours left by a killed process
// (SIGKILL, power loss) are removed by a later build once they are older than kStaleAge.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>

namespace tarvel {

inline constexpr const char* kStagingPrefix = ".tarvel-build-";
inline constexpr const char* kStagingMarker = ".tarvel-build";
inline constexpr std::chrono::minutes kStaleAge{5};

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

  // Writes bytes under a unique temporary ".NAME.XXXXXX.part" name beside file; Commit renames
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

  const std::filesystem::path& FinalPath() const { return finalPath_; }
  const std::filesystem::path& StagingPath() const { return stagingPath_; }

 private:
  int slot_ = -1;
  int skinsFd_ = -1;
  int dirFd_ = -1;
  int archiveDirFd_ = -1;
  std::filesystem::path skins_;
  std::string finalName_;
  std::string stagingName_;
  std::filesystem::path finalPath_;
  std::filesystem::path stagingPath_;
  std::string partName_;
  std::string archiveName_;
  std::filesystem::path archivePath_;
  bool published_ = false;
  bool committed_ = false;
};

// Removes staging folders of ours in skins that are older than age: folders owned by this
// user, named with kStagingPrefix and holding the marker. Returns how many were removed.
int RemoveStaleStagingFolders(const std::filesystem::path& skins, std::chrono::seconds age);

}  // namespace tarvel
