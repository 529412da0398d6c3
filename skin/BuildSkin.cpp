#include "skin/BuildSkin.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "skin/ComposeSkin.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A folder name must stay one path component inside the skins folder.
bool IsSingleComponent(const std::string& name) {
  if (name == "." || name == "..") return false;
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
  const bool drivePrefix = name.size() >= 2 && name[1] == ':' &&
                           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  return !drivePrefix;
}

// Removes what a failed build created: the files it wrote, then its folder if it is empty.
struct Cleanup {
  fs::path folder;
  bool createdFolder = false;
  std::vector<fs::path> files;

  void Undo() {
    std::error_code ec;
    for (const fs::path& f : files) fs::remove(f, ec);
    if (createdFolder) fs::remove(folder, ec);  // fails harmlessly if someone added files
  }
};

// Checks the names and the skins folder and creates the skin folder.
fs::path CreateSkinFolder(const SkinRequest& request, const std::string& folderName) {
  std::error_code ec;
  const fs::path skins = fs::path(request.skinsFolder);
  if (request.skinsFolder.empty() || !fs::is_directory(skins, ec)) throw BuildError(BuildFailure::NoSkinsFolder);
  if (folderName.empty()) throw BuildError(BuildFailure::EmptyName);
  if (!IsSingleComponent(folderName)) throw BuildError(BuildFailure::BadFolderName, folderName);
  const fs::path folder = skins / fs::path(folderName);
  if (fs::exists(fs::symlink_status(folder, ec))) throw BuildError(BuildFailure::FolderExists, folderName);
  const bool created = fs::create_directory(folder, ec);
  if (ec == std::errc::no_such_file_or_directory) throw BuildError(BuildFailure::NoSkinsFolder);
  if (ec) throw BuildError(BuildFailure::CannotWrite, request.skinsFolder, ec.message());
  if (!created) throw BuildError(BuildFailure::FolderExists, folderName);  // made meanwhile
  return folder;
}

void WriteArchive(const SkinRequest& request, const fs::path& folder, const std::vector<std::string>& written) {
  try {
    const fs::path archive = fs::path(request.archivePath);
    std::error_code ec;
    if (fs::equivalent(fs::absolute(archive, ec).parent_path(), folder, ec)) {
      throw BuildError(BuildFailure::ArchiveFailed, {}, "the archive would lie inside the skin folder");
    }
    WriteSkinArchive(folder, written, archive);
  } catch (const BuildError& e) {
    throw BuildError(BuildFailure::ArchiveFailed, request.archivePath, e.Reason().empty() ? e.what() : e.Reason());
  }
}

Message MessageOf(const BuildError& e) {
  switch (e.Failure()) {
    case BuildFailure::TooSmall:
    case BuildFailure::NoSkinsFolder:
    case BuildFailure::EmptyName:
    case BuildFailure::FolderExists:
    case BuildFailure::BadFolderName:
      return {FailureMessage(e), MessageIcon::Warning, ""};
    default:
      return {FailureMessage(e), MessageIcon::Error, msg::kErrorTitle};
  }
}

}  // namespace

BuildOutcome BuildSkin(const SkinRequest& request, BuildObserver& observer, const SkinTemplates& templates) {
  if (!request.picture || !FillsFrame(request.picture->Width(), request.picture->Height())) {
    observer.ShowMessage(MessageOf(BuildError(BuildFailure::TooSmall)));
    return {BuildFailure::TooSmall, {}, {}};
  }
  observer.Started();

  Cleanup cleanup;
  BuildError failure(BuildFailure::Unexpected);
  try {
    const fs::path folder = CreateSkinFolder(request, TrimSpaces(request.folderName));
    cleanup.folder = folder;
    cleanup.createdFolder = true;

    ComposedSkin skin = ComposeSkin(request, templates, [&](BuildStep step) { observer.StepDone(step); });

    std::vector<std::string> written;
    for (std::size_t i = 0; i < kSkinSheetCount; ++i) {
      const SheetSpec& row = kSheetTable[i];
      const fs::path file = folder / row.file;
      cleanup.files.push_back(file);
      SavePicture(*skin.sheets[row.id].Image(), file);
      written.push_back(row.file);
      if (written.size() == 6) observer.StepDone(BuildStep::FirstSheetsSaved);
    }
    for (const SkinFile& extra : skin.extraFiles) {
      if (!IsSingleComponent(extra.name)) throw std::logic_error("a skin file outside the folder");
      const fs::path file = folder / extra.name;
      cleanup.files.push_back(file);
      WriteFileBytes(extra.bytes, file);
      written.push_back(extra.name);
    }
    // The archive comes last, so nothing after it can fail and leave it behind.
    if (!request.archivePath.empty()) WriteArchive(request, folder, written);
    observer.StepDone(BuildStep::Finished);
    observer.Succeeded(msg::kSaved);
    return {std::nullopt, folder, skin.sheets[SheetId::Main].Image()};
  } catch (const BuildError& e) {
    failure = e;
  } catch (const std::bad_alloc&) {
    failure = BuildError(BuildFailure::OutOfMemory);
  } catch (const std::exception& e) {
    failure = BuildError(BuildFailure::Unexpected, {}, e.what());
  }

  cleanup.Undo();
  observer.Abandoned();
  observer.ShowMessage(MessageOf(failure));
  return {failure.Failure(), {}, {}};
}

}  // namespace tarvel
