// Failures of a build carry a numeric code. 75 and 76 have messages of their own; every
// other code is shown in the generic error message with its number. The other codes follow
// the numbering of classic BASIC run-time errors so that a reported number means something.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvel {

enum ErrorCode : int {
  kErrOverflow = 6,           // a 16-bit value stepped out of range
  kErrBadFileName = 52,       // a folder name that is not a single path component
  kErrDeviceIo = 57,          // a file could not be written
  kErrDiskFull = 61,          // the disk filled up while writing
  kErrPathFileAccess = 75,    // the folder exists or cannot be created
  kErrPathNotFound = 76,      // the skins folder or a parent folder does not exist
  kErrInvalidPicture = 481,   // a copy from a canvas that holds no picture
};

class BuildError : public std::runtime_error {
 public:
  BuildError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// A picture file that cannot be read or decoded; the message names the file.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds two 16-bit signed values the way the build's scroll arithmetic does: a sum that does
// not fit raises an overflow failure.
inline int Add16(int a, int b) {
  const int sum = a + b;
  if (sum < -32768 || sum > 32767) throw BuildError(kErrOverflow, "overflow");
  return sum;
}

}  // namespace tarvel
