// Files written outside a skin folder at the user's request: the archive (--wsz) and the
// player pictures (--preview, preview --out). Such a name is typed by the user and may point
// at anything, so it is checked before any work: only a regular file or a new name is
// written, never through a link, never over a file the run reads or another file it writes,
// never into the skin it is making. The file is written beside its place under a temporary
// name, flushed, and renamed into place, so a failure or a crash leaves the old file whole.
// The temporary name is ".NAME.tarvel-XXXXXXXXXX.part", locked while it is written, so the
// next run writing into that folder removes what a killed one left (core/SafeFile.h).
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace tarvel {

enum class OutputRefusal {
  SymbolicLink,   // a symbolic link, not written through
  Folder,         // a folder, not a file
  NotRegular,     // a FIFO, device or socket
  ReadThisRun,    // the file the run reads
  OtherOutput,    // the same file as another output of the run
  InsideSkin,     // inside the skin folder being made
  InsideRead,     // inside a skin the run reads
  NotAFileName,   // no file name ("", ".", "..")
};

inline constexpr OutputRefusal kLastOutputRefusal = OutputRefusal::NotAFileName;

// Why an output file may not be written, as a code (the caller names the file); what() is a
// short English description for logs.
class OutputRefused : public std::runtime_error {
 public:
  explicit OutputRefused(OutputRefusal refusal);
  OutputRefusal Refusal() const { return refusal_; }

 private:
  OutputRefusal refusal_;
};

// What else a run touches, against which an output is checked.
struct OutputGuard {
  std::vector<std::filesystem::path> inputs;   // files or folders the run reads
  std::vector<std::filesystem::path> outputs;  // the run's other output files
  std::filesystem::path skinFolder;            // the skin folder it writes, empty if none
};

// Throws OutputRefused when file exists as anything but a regular file (a folder, FIFO,
// device or socket), is a symbolic link (a dangling one too), is or lies inside one of the
// inputs, names the same file as another output, or lies inside the skin folder.
void CheckOutputFile(const std::filesystem::path& file, const OutputGuard& guard);

// Writes bytes to a new file beside `file`, flushes it and renames it over `file`; the
// temporary file is removed when anything fails. The place is checked against guard when
// the folder is opened and again just before the rename, through that folder's handle and
// by device and inode, so no link (made before or meanwhile) leads the file into the skin
// folder or a folder the run reads. Throws OutputRefused when `file` is not a regular file or
// new name at the moment of writing or lies in such a folder, std::runtime_error with the
// system's reason when it cannot be written.
void ReplaceFile(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                 const OutputGuard& guard = {});

}  // namespace tarvel
