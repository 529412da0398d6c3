// Qt's image allocation limit is one value for the whole process (QImageReader has no limit
// per reader in Qt 6.4). Each reader sets the limit that fits its files for its own read and
// puts the previous one back, so no reader inherits another's limit. Reads happen on the GUI
// thread or in a command-line run, one at a time.
#pragma once

#include <QImageReader>

namespace tarvel {

class ScopedImageReadLimit {
 public:
  explicit ScopedImageReadLimit(int megabytes) : previous_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~ScopedImageReadLimit() { QImageReader::setAllocationLimit(previous_); }
  ScopedImageReadLimit(const ScopedImageReadLimit&) = delete;
  ScopedImageReadLimit& operator=(const ScopedImageReadLimit&) = delete;

 private:
  int previous_;
};

}  // namespace tarvel
