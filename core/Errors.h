// The failures of the library: a picture that cannot be read, and a build that cannot be
// completed. A build failure is a typed value with its message; it is raised where it happens
// and caught once, in the build driver.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvel {

// A picture file that cannot be read or decoded; the message names the file.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BuildFailure {
  TooSmall,       // the picture does not fill the frame of the main window
  NoSkinsFolder,  // no skins folder chosen, or it does not exist
  EmptyName,      // the folder name is empty after trimming
  FolderExists,   // a file or folder of that name (in any case) is already in the skins folder;
                  // the reason names one that differs only in case
  BadFolderName,  // the folder name breaks a rule of FolderName.h (the message names it)
  CannotWrite,    // a folder or file cannot be created or written (the system's reason)
  ArchiveFailed,  // the .wsz archive cannot be written (the reason)
  OutOfMemory,
  Unexpected,     // an internal failure; the reason is its description
};

// A build failure: what failed, the file or folder it concerns, and the reason where the
// operating system or a library gave one.
class BuildError : public std::runtime_error {
 public:
  explicit BuildError(BuildFailure failure, std::string subject = {}, std::string reason = {});
  BuildFailure Failure() const { return failure_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Reason() const { return reason_; }

 private:
  BuildFailure failure_;
  std::string subject_;
  std::string reason_;
};

// The message shown to the user for a failure.
std::string FailureMessage(BuildFailure failure, const std::string& subject, const std::string& reason);
inline std::string FailureMessage(const BuildError& e) {
  return FailureMessage(e.Failure(), e.Subject(), e.Reason());
}

// The message texts of the build, in the interface language.
namespace msg {
// The picture must be wider than 277 and taller than 346 pixels (the frame the main window is
// cut from); this text states exactly that.
std::string TooSmall();
std::string LocateSkins();
std::string EnterName();
std::string Saved();
std::string ErrorTitle();
std::string OutOfMemory();
// A picture file that cannot be read, with the reason.
std::string CannotReadPicture(const std::string& file, const std::string& reason);
// A picture refused when it is loaded because it does not fill the frame.
std::string PictureTooSmall(const std::string& file, int width, int height);
std::string FolderExists(const std::string& folder);
// A skin whose name differs from folder's only in case: one folder where skins are mostly used.
std::string FolderExistsInOtherCase(const std::string& folder, const std::string& existing);
std::string BadFolderName(const std::string& folder);
std::string CannotWrite(const std::string& folder, const std::string& reason);
std::string ArchiveFailed(const std::string& file, const std::string& reason);
std::string Unexpected(const std::string& reason);
}  // namespace msg

}  // namespace tarvel
