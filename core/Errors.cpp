/*
 * Turns the typed failures into the short English text that what() returns. Each constructor fills
 * the std::runtime_error base with Describe's result and stores the typed parts for callers to
 * read. KindOf names a picture failure; the build overload names the failure inline, then appends
 * subject, reason and cause.
 */
#include "core/Errors.h"

#include <utility>

namespace tarvel {

namespace {

// Reached only for a value outside the listed enumerators, such as a cast integer.
const char* KindOf(PictureFailure failure) {
  switch (failure) {
    case PictureFailure::Missing: return "file does not exist";
    case PictureFailure::CannotOpen: return "cannot open";
    case PictureFailure::Empty: return "empty file";
    case PictureFailure::UnknownFormat: return "unknown format";
    case PictureFailure::ZeroSize: return "zero size";
    case PictureFailure::TooLarge: return "too large";
    case PictureFailure::TooFewBytes: return "too few bytes for the size";
    case PictureFailure::Truncated: return "truncated";
    case PictureFailure::Damaged: return "damaged";
    case PictureFailure::DamagedData: return "damaged data";
    case PictureFailure::BmpHeader: return "unsupported BMP header";
    case PictureFailure::BmpBitDepth: return "unsupported BMP depth";
    case PictureFailure::BmpCompression: return "unsupported BMP compression";
    case PictureFailure::BmpRunsShort: return "BMP runs end early";
    case PictureFailure::GifNoWholeFirstFrame: return "no whole first GIF frame";
    case PictureFailure::GifFirstFrameUnderHalf: return "first GIF frame under half the canvas";
    case PictureFailure::JpegTooManyScans: return "too many JPEG scans";
    case PictureFailure::JpegScanWork: return "JPEG scans out of proportion";
  }
  return "unreadable";
}

std::string Describe(PictureFailure failure, const std::string& file, const std::vector<long long>& numbers,
                     const std::string& detail) {
  std::string text = file + ": " + KindOf(failure);
  // TooLarge for "a.png" with {9000, 8000} gives "a.png: too large 9000,8000". A detail "x" then
  // adds " (x)".
  for (std::size_t i = 0; i < numbers.size(); ++i) text += (i == 0 ? " " : ",") + std::to_string(numbers[i]);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

std::string Describe(BuildFailure failure, const std::string& subject, const std::string& reason, BuildCause cause) {
  std::string text;
  switch (failure) {
    case BuildFailure::TooSmall: text = "picture too small"; break;
    case BuildFailure::NoSkinsFolder: text = "no skins folder"; break;
    case BuildFailure::EmptyName: text = "empty folder name"; break;
    case BuildFailure::FolderExists: text = "folder exists"; break;
    case BuildFailure::BadFolderName: text = "bad folder name"; break;
    case BuildFailure::CannotWrite: text = "cannot create or write"; break;
    case BuildFailure::ArchiveFailed: text = "archive failed"; break;
    case BuildFailure::OutOfMemory: text = "out of memory"; break;
    case BuildFailure::Unexpected: text = "unexpected failure"; break;
  }
  // Parts are joined with ": ". CannotWrite with subject "skins/A" and reason "Permission denied"
  // gives "cannot create or write: skins/A: Permission denied".
  if (!subject.empty()) text += ": " + subject;
  if (!reason.empty()) text += ": " + reason;
  // The build's own cause comes last, after any reason.
  if (cause == BuildCause::ArchiveInsideSkinFolder) text += ": inside the skin folder";
  return text;
}

}  // namespace

// The base is built before the members, so Describe reads the arguments before the member
// initializers move them away.
PictureError::PictureError(PictureFailure failure, std::string file, std::vector<long long> numbers, std::string detail)
    : std::runtime_error(Describe(failure, file, numbers, detail)),
      failure_(failure),
      file_(std::move(file)),
      numbers_(std::move(numbers)),
      detail_(std::move(detail)) {}

BuildError::BuildError(BuildFailure failure, std::string subject, std::string reason)
    : std::runtime_error(Describe(failure, subject, reason, BuildCause::None)),
      failure_(failure),
      subject_(std::move(subject)),
      reason_(std::move(reason)) {}

// Has no subject. The failure is always Unexpected, and inner is stored as given for Inner().
BuildError::BuildError(std::string reason, std::exception_ptr inner)
    : std::runtime_error(Describe(BuildFailure::Unexpected, {}, reason, BuildCause::None)),
      failure_(BuildFailure::Unexpected),
      reason_(std::move(reason)),
      inner_(std::move(inner)) {}

// The reason stays empty. The cause appears both in the text and in cause_.
BuildError::BuildError(BuildFailure failure, std::string subject, BuildCause cause)
    : std::runtime_error(Describe(failure, subject, {}, cause)),
      failure_(failure),
      subject_(std::move(subject)),
      cause_(cause) {}

}  // namespace tarvel
