// Qt's image allocation limit is one value for the whole process (QImageReader has no limit
// per reader in Qt 6.4). Each reader holds the limit that fits its files for its own read.
// Reads may run on several threads at once (the command line decodes the picture while it
// loads the templates), so while any reader holds a limit the process's limit is the largest
// one held: no read is refused for another reader's smaller limit. The last reader to finish
// puts back the limit that was set before the first began.
#pragma once

#include <QImageReader>

#include <algorithm>
#include <mutex>
#include <vector>

namespace tarvel {

class ScopedImageReadLimit {
 public:
  explicit ScopedImageReadLimit(int megabytes) : megabytes_(megabytes) {
    const std::lock_guard lock(mutex_);
    if (held_.empty()) before_ = QImageReader::allocationLimit();
    held_.push_back(megabytes_);
    QImageReader::setAllocationLimit(*std::max_element(held_.begin(), held_.end()));
  }
  ~ScopedImageReadLimit() {
    const std::lock_guard lock(mutex_);
    held_.erase(std::find(held_.begin(), held_.end(), megabytes_));
    QImageReader::setAllocationLimit(held_.empty() ? before_ : *std::max_element(held_.begin(), held_.end()));
  }
  ScopedImageReadLimit(const ScopedImageReadLimit&) = delete;
  ScopedImageReadLimit& operator=(const ScopedImageReadLimit&) = delete;

 private:
  int megabytes_;
  static inline std::mutex mutex_;
  static inline std::vector<int> held_;  // the limits of the reads under way
  static inline int before_ = 0;         // the limit before the first of them
};

}  // namespace tarvel
