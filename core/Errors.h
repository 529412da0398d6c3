// The failures of the library: a picture that cannot be read, and a build that cannot be
// completed. Each is a typed value, a code for the kind of failure with its arguments (the
// file, the numbers, the system's or a format library's own reason); the library makes no
// text in the interface language. The programs turn a failure into words where they show it
// (messages/Messages.h). A build failure is raised where it happens and caught once, in the
// build driver.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel {

// Why a picture file cannot be read. The numbers a kind carries are listed beside it.
enum class PictureFailure {
  Missing,                // the file does not exist
  CannotOpen,             // the file cannot be opened or read; detail: the system's reason
  Empty,                  // the file holds no bytes
  UnknownFormat,          // none of BMP, JPEG, PNG, WebP, GIF, TIFF
  ZeroSize,               // the header gives no width or no height
  TooLarge,               // beyond the picture limits; numbers: width, height
  TooFewBytes,            // too few coded bytes for the size declared; numbers: bytes, width, height
  Truncated,              // the file ends before its data does
  Damaged,                // the file's structure is inconsistent
  DamagedData,            // the format's library refused the data; detail: its own words
  BmpHeader,              // a BMP header of a kind not read
  BmpBitDepth,            // a BMP depth not read; numbers: bits per pixel
  BmpCompression,         // a BMP compression not read
  BmpRunsShort,           // a run-length BMP whose runs end before the picture is covered
  GifNoWholeFirstFrame,   // a GIF without a whole first frame
  GifFirstFrameUnderHalf, // a GIF whose first frame covers less than half the canvas
  JpegTooManyScans,       // a progressive JPEG of more scans than allowed; numbers: the most allowed
  JpegScanWork,           // a progressive JPEG whose scans are out of proportion to its size
};

// The last PictureFailure, for tables that cover every kind.
inline constexpr PictureFailure kLastPictureFailure = PictureFailure::JpegScanWork;

// A picture file that cannot be read or decoded, naming the file. what() is a short English
// description for logs, not a message for the user.
class PictureError : public std::runtime_error {
 public:
  explicit PictureError(PictureFailure failure, std::string file = {}, std::vector<long long> numbers = {},
                        std::string detail = {});
  PictureFailure Failure() const { return failure_; }
  const std::string& File() const { return file_; }
  const std::vector<long long>& Numbers() const { return numbers_; }
  const std::string& Detail() const { return detail_; }

 private:
  PictureFailure failure_;
  std::string file_;
  std::vector<long long> numbers_;
  std::string detail_;
};

enum class BuildFailure {
  TooSmall,       // the picture does not fill the frame of the main window
  NoSkinsFolder,  // no skins folder chosen, or it does not exist
  EmptyName,      // the folder name is empty after trimming
  FolderExists,   // a file or folder of that name (in any case) is already in the skins folder;
                  // the reason names one that differs only in case
  BadFolderName,  // the folder name breaks a rule of FolderName.h (the subject is the name)
  CannotWrite,    // a folder or file cannot be created or written (the system's reason)
  ArchiveFailed,  // the .wsz archive cannot be written (the reason, or the cause)
  OutOfMemory,
  Unexpected,     // an internal failure; the reason is its description
};

inline constexpr BuildFailure kLastBuildFailure = BuildFailure::Unexpected;

// A refusal of the build's own, given as a code where neither the system nor a library gave a
// reason.
enum class BuildCause {
  None,
  ArchiveInsideSkinFolder,  // the archive would be written into the skin folder it holds
};

// A build failure: what failed, the file or folder it concerns, and the reason where the
// operating system or a library gave one (or the build's own cause). what() is a short English
// description for logs.
class BuildError : public std::runtime_error {
 public:
  explicit BuildError(BuildFailure failure, std::string subject = {}, std::string reason = {});
  BuildError(BuildFailure failure, std::string subject, BuildCause cause);
  // An Unexpected failure caused by another exception, kept so that a typed failure of another
  // kind can still be put into its own words.
  BuildError(std::string reason, std::exception_ptr inner);
  BuildFailure Failure() const { return failure_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Reason() const { return reason_; }
  BuildCause Cause() const { return cause_; }
  const std::exception_ptr& Inner() const { return inner_; }

 private:
  BuildFailure failure_;
  std::string subject_;
  std::string reason_;
  BuildCause cause_ = BuildCause::None;
  std::exception_ptr inner_;
};

}  // namespace tarvel
