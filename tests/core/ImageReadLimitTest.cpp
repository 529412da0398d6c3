#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "core/ImageReadLimit.h"

namespace tarvel {
namespace {

// Readers on two threads: the limit never drops below what a reader under way holds, and the
// limit from before comes back when the last one ends, whatever order they end in.
TEST(ImageReadLimitTest, OverlappingReadersKeepTheLargestHeldLimit) {
  const int before = QImageReader::allocationLimit();
  {
    auto large = std::make_unique<ScopedImageReadLimit>(800);
    EXPECT_EQ(QImageReader::allocationLimit(), 800);
    std::atomic<bool> dropped{false};
    std::thread small([&] {
      for (int i = 0; i < 1000; ++i) {
        const ScopedImageReadLimit limit(64);
        if (QImageReader::allocationLimit() < 800) dropped = true;
      }
    });
    for (int i = 0; i < 1000; ++i) {
      if (QImageReader::allocationLimit() < 800) dropped = true;
    }
    small.join();
    EXPECT_FALSE(dropped);
    // The first reader ends before the second.
    const ScopedImageReadLimit later(64);
    large.reset();
    EXPECT_EQ(QImageReader::allocationLimit(), 64);
  }
  EXPECT_EQ(QImageReader::allocationLimit(), before);
}

}  // namespace
}  // namespace tarvel
