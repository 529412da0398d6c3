#include "skin/BuildSkin.h"

#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/FolderName.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "core/StagingFolder.h"
#include "core/Text.h"
#include "core/TextRender.h"
#include "skin/ComposeSkin.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// Checks the names and the skins folder before anything is made. A skin of that name found
// now fails at once; one made meanwhile by another build fails this one when it is published.
fs::path CheckTarget(const SkinRequest& request, const std::string& folderName) {
  std::error_code ec;
  const fs::path skins = fs::path(request.skinsFolder);
  if (request.skinsFolder.empty()) throw BuildError(BuildFailure::NoSkinsFolder);
  const bool isFolder = fs::is_directory(skins, ec);
  // A folder that cannot be looked at (a path too long, no permission on the way) is not a
  // missing one: the user gets the system's reason, not a request to choose a folder.
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    throw BuildError(BuildFailure::CannotWrite, request.skinsFolder, ec.message());
  }
  if (!isFolder) throw BuildError(BuildFailure::NoSkinsFolder);
  if (folderName.empty()) throw BuildError(BuildFailure::EmptyName);
  if (CheckFolderName(folderName) != FolderNameRule::Valid) throw BuildError(BuildFailure::BadFolderName, folderName);
  const fs::path folder = skins / fs::path(folderName);
  if (fs::exists(fs::symlink_status(folder, ec))) throw BuildError(BuildFailure::FolderExists, folderName);
  // Skins are mostly used where "Sunset" and "sunset", or "Été" and "ÉTÉ", are one folder
  // (Windows, macOS): a name that differs from an existing one only in case is refused as taken.
  const std::string folded = FoldedName(folderName);
  for (fs::directory_iterator it(skins, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string existing = it->path().filename().string();
    if (FoldedName(existing) == folded) throw BuildError(BuildFailure::FolderExists, folderName, existing);
  }
  return folder;
}

// The archive holds exactly the files of the folder, in the order they were written.
void StageArchive(const SkinRequest& request, const fs::path& folder, StagingFolder& staging,
                  const std::vector<ArchiveEntry>& files) {
  const fs::path archive = fs::path(request.archivePath);
  std::error_code ec;
  const fs::path parent = fs::absolute(archive, ec).parent_path();
  if (parent == folder || fs::equivalent(parent, staging.StagingPath(), ec)) {
    throw BuildError(BuildFailure::ArchiveFailed, request.archivePath, BuildCause::ArchiveInsideSkinFolder);
  }
  try {
    staging.StageArchive(EncodeSkinArchive(files), archive);
  } catch (const BuildError& e) {
    throw BuildError(BuildFailure::ArchiveFailed, request.archivePath, e.Reason().empty() ? e.what() : e.Reason());
  }
}

}  // namespace

BuildOutcome BuildSkin(const SkinRequest& request, BuildObserver& observer, const SkinTemplates& templates) {
  if (!request.picture || !FillsFrame(request.picture->Width(), request.picture->Height())) {
    observer.Failed(BuildError(BuildFailure::TooSmall));
    return {BuildFailure::TooSmall, {}, {}};
  }
  observer.Started();

  // The skin is composed in a private folder and renamed into place when whole; a failure,
  // or SIGINT, SIGTERM or SIGHUP, removes that folder and the archive part.
  std::optional<StagingFolder> staging;
  BuildError failure(BuildFailure::Unexpected);
  try {
    // Only spaces are trimmed: any other character of the folder name is kept as given.
    const std::string folderName = Trim(request.folderName, " ");
    const fs::path folder = CheckTarget(request, folderName);
    staging.emplace(fs::path(request.skinsFolder), folderName);

    ComposedSkin skin = ComposeSkin(request, templates, [&](BuildStep step) { observer.StepDone(step); });

    std::vector<ArchiveEntry> files;
    for (std::size_t i = 0; i < kSkinSheetCount; ++i) {
      const SheetRow& row = kSheetTable[i];
      files.push_back({row.file, EncodeBmp(*skin.sheets[row.id].Image())});
      staging->Write(row.file, files.back().bytes);
      if (files.size() == 6) observer.StepDone(BuildStep::FirstSheetsSaved);
    }
    for (const SkinFile& extra : skin.extraFiles) {
      if (CheckFolderName(extra.name) != FolderNameRule::Valid) throw std::logic_error("a skin file outside the folder");
      staging->Write(extra.name, extra.bytes);
      files.push_back({extra.name, extra.bytes});
    }
    // The archive is staged last and put in place only once the folder has its name.
    if (!request.archivePath.empty()) StageArchive(request, folder, *staging, files);
    staging->Publish();
    staging->Commit();
    observer.StepDone(BuildStep::Finished);
    observer.Succeeded();
    return {std::nullopt, folder, skin.sheets[SheetId::Main].Image()};
  } catch (const BuildError& e) {
    failure = e;
  } catch (const std::bad_alloc&) {
    failure = BuildError(BuildFailure::OutOfMemory);
  } catch (const std::exception& e) {
    failure = BuildError(e.what(), std::current_exception());
  }

  if (staging) staging->Discard();
  observer.Abandoned();
  observer.Failed(failure);
  return {failure.Failure(), {}, {}};
}

void PrepareBuild(std::string_view name) {
  try {
    StandardTemplates();
    RenderText(name);
  } catch (const std::exception&) {
    // The build loads both again and says what failed.
  }
}

}  // namespace tarvel
