/*
 * Builds a skin into a new folder under bench.SkinsDir. It checks the scroll bars, validates and
 * creates the folder, then runs the generator table in order while advancing the progress value.
 * It saves the thirteen sheets, any complete-skin extras and, last, the archive. Any exception
 * becomes a numeric code; Cleanup then deletes the recorded files and the folder it created, the
 * progress window closes, and one message is chosen from the code, the folder name and any archive
 * failure.
 */
#include "core/BuildSkin.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinArchive.h"
#include "core/Workbench.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// Also the code for a std::logic_error, such as an extra file named outside the folder.
constexpr int kErrUnexpected = 5;  // any failure that carries no code of its own
constexpr int kErrOutOfMemory = 7;

// A pointer to member lets one loop save each sheet from its own canvas on any Workbench.
struct SheetFile {
  const char* name;
  Canvas Workbench::*canvas;
};

// The thirteen sheets in saving order; progress 160 is reported after the first six.
constexpr SheetFile kSheets[] = {
    {"main.bmp", &Workbench::Picture3},      {"eqmain.bmp", &Workbench::Picture4},
    {"posbar.bmp", &Workbench::Picture5},    {"volume.bmp", &Workbench::Picture6},
    {"cbuttons.bmp", &Workbench::Picture8},  {"shufrep.bmp", &Workbench::Picture10},
    {"titlebar.bmp", &Workbench::Picture12}, {"monoster.bmp", &Workbench::Picture14},
    {"balance.bmp", &Workbench::Picture15},  {"pledit.bmp", &Workbench::Picture17},
    {"numbers.bmp", &Workbench::Picture20},  {"playpaus.bmp", &Workbench::Picture22},
    {"eq_ex.bmp", &Workbench::Picture26},
};

// Trims only ASCII spaces, not tabs: "  a b " gives "a b", and all spaces gives "", which later
// counts as an empty name.
std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A folder name must stay one path component inside the skins folder.
bool IsSingleComponent(const std::string& name) {
  if (name == "." || name == "..") return false;
  // Built with length 3 so the embedded '\0' is searched for too; a plain literal would end before
  // it.
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
  // Rejects a drive-relative name such as "C:x", which would resolve outside the skins folder.
  const bool drivePrefix = name.size() >= 2 && name[1] == ':' &&
                           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  return !drivePrefix;
}

// Removes what a failed build created: the files it wrote, then its folder if it is empty.
struct Cleanup {
  fs::path folder;
  bool createdFolder = false;
  std::vector<fs::path> files;

  // The error_code overloads never throw, so Undo can run on the failure path after a catch.
  void Undo() {
    std::error_code ec;
    for (const fs::path& f : files) fs::remove(f, ec);
    if (createdFolder) fs::remove(folder, ec);  // fails harmlessly if someone added files
  }
};

// An empty generator is skipped, leaving its sheet with whatever its canvas already holds.
void Run(GeneratorFn fn, Workbench& bench) {
  if (fn != nullptr) fn(bench);
}

}  // namespace

BuildOutcome BuildSkin(Workbench& bench, const Generators& gen) {
  BuildObserver none;
  // A local default observer stands in when none is set, so every ui call below needs no null
  // check.
  BuildObserver& ui = bench.Observer ? *bench.Observer : none;

  if (!bench.VScroll1.Visible || !bench.HScroll1.Visible) {
    ui.ShowMessage({msg::kTooSmall, MessageIcon::Warning, ""});
    return {BuildOutcome::Kind::TooSmall, 0, {}};
  }

  ui.ShowProgressWindow();
  ui.ProcessEvents();

  // Computed outside the try so the failure messages can name the folder or tell that it was
  // empty.
  const std::string folderName = TrimSpaces(bench.Text2);
  Cleanup cleanup;
  std::string archiveFailure;
  int code = 0;
  try {
    std::error_code ec;
    const fs::path skins = fs::path(bench.SkinsDir);
    if (bench.SkinsDir.empty() || !fs::is_directory(skins, ec)) {
      throw BuildError(kErrPathNotFound, "skins folder not found");
    }
    if (folderName.empty()) throw BuildError(kErrPathFileAccess, "empty folder name");
    if (!IsSingleComponent(folderName)) throw BuildError(kErrBadFileName, "bad folder name");
    const fs::path folder = skins / fs::path(folderName);
    // symlink_status also counts a dangling link as existing, so the build never writes through
    // it.
    if (fs::exists(fs::symlink_status(folder, ec))) {
      throw BuildError(kErrPathFileAccess, "folder exists");
    }
    // create_directory returns false when a folder appeared since the check; that is reported as
    // an access error.
    if (!fs::create_directory(folder, ec) || ec) {
      throw BuildError(ec == std::errc::no_such_file_or_directory ? kErrPathNotFound
                                                                   : kErrPathFileAccess,
                       "cannot create folder");
    }
    // Recorded only once creation succeeds, so an earlier failure never removes a folder the build
    // did not make.
    cleanup.folder = folder;
    cleanup.createdFolder = true;

    bench.Picture3.Cls();
    DrawMainBackground(bench);
    for (Canvas* c : {&bench.Picture23, &bench.Picture12, &bench.Picture4, &bench.Picture16,
                      &bench.Picture17}) {
      c->Cls();
    }
    bench.SetProgress(10);

    // The equalizer background: the 116 rows of the picture directly below the main one.
    bench.Picture4.PaintPicture(bench.Picture2.GetPicture(), 0, 0, 275, 116,
                                bench.HScroll1.Value, Add16(bench.VScroll1.Value, 116));

    Run(gen.DrawEqualizer, bench);
    bench.SetProgress(30);
    Run(gen.DrawControlButtons, bench);
    bench.SetProgress(40);
    Run(gen.DrawShuffleRepeat, bench);
    bench.SetProgress(60);
    Run(gen.DrawMonoStereo, bench);
    bench.SetProgress(80);
    Run(gen.DrawBalance, bench);
    bench.SetProgress(90);
    Run(gen.DrawPlaylist, bench);
    bench.SetProgress(140);
    Run(gen.DrawNumbers, bench);
    bench.SetProgress(150);
    Run(gen.DrawEqualizerShade, bench);
    std::vector<SkinFile> extras;
    if (bench.CompleteSkin && gen.DrawCompleteSkin != nullptr) extras = gen.DrawCompleteSkin(bench);

    std::vector<std::string> written;
    for (const SheetFile& sheet : kSheets) {
      const fs::path file = folder / sheet.name;
      // The path is recorded before the write, so a partly written file is removed too.
      cleanup.files.push_back(file);
      SavePicture(*(bench.*sheet.canvas).Image(), file);
      written.push_back(sheet.name);
      // After main, eqmain, posbar, volume, cbuttons and shufrep, matching kSheets' order.
      if (written.size() == 6) bench.SetProgress(160);
    }
    for (const SkinFile& extra : extras) {
      if (!IsSingleComponent(extra.name)) throw std::logic_error("a skin file outside the folder");
      const fs::path file = folder / extra.name;
      cleanup.files.push_back(file);
      WriteFileBytes(extra.bytes, file);
      written.push_back(extra.name);
    }
    // The archive comes last, so nothing after it can fail and leave it behind.
    if (!bench.ArchiveFile.empty()) {
      try {
        const fs::path archive = fs::path(bench.ArchiveFile);
        std::error_code ec;
        // If the archive's folder cannot be resolved, ec is set and equivalent returns false, so
        // only a proven match is refused.
        if (fs::equivalent(fs::absolute(archive, ec).parent_path(), folder, ec)) {
          throw BuildError(kErrDeviceIo, "the archive would lie inside the skin folder");
        }
        WriteSkinArchive(folder, written, archive);
      } catch (const BuildError& e) {
        // The message is kept before rethrowing, so cleanup still runs and this message outranks
        // the code-based ones.
        archiveFailure = msg::ArchiveFailed(bench.ArchiveFile, e.what());
        throw;
      }
    }
    bench.SetProgress(180);
    ui.BuildSucceeded(msg::kSaved);
    return {BuildOutcome::Kind::Built, 0, folder};
  } catch (const BuildError& e) {
    code = e.Code();
  } catch (const std::bad_alloc&) {
    code = kErrOutOfMemory;
  } catch (const std::exception&) {
    code = kErrUnexpected;
  }

  cleanup.Undo();
  ui.CloseProgressWindow();
  if (!archiveFailure.empty()) {
    ui.ShowMessage({archiveFailure, MessageIcon::Error, msg::kErrorTitle});
  } else if (code == kErrPathNotFound) {
    ui.ShowMessage({msg::kLocateSkins, MessageIcon::Warning, ""});
  } else if (code == kErrPathFileAccess && folderName.empty()) {
    ui.ShowMessage({msg::kEnterName, MessageIcon::Warning, ""});
  } else if (code == kErrPathFileAccess) {
    ui.ShowMessage({msg::FolderExists(folderName), MessageIcon::Warning, ""});
  } else if (code == kErrBadFileName) {
    ui.ShowMessage({msg::BadFolderName(folderName), MessageIcon::Warning, ""});
  } else {
    ui.ShowMessage({msg::BuildFailed(code), MessageIcon::Error, msg::kErrorTitle});
  }
  return {BuildOutcome::Kind::Failed, code, {}};
}

}  // namespace tarvel
