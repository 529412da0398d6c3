// Storage for pixel buffers. Pictures can be tens of megapixels; on virtual machines the cost
// of faulting in such a buffer page by page is several times the cost of decoding a JPEG
// into it. Large buffers are therefore mapped on their own and backed by huge pages where
// the kernel offers them; small ones come from the ordinary heap.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "core/Color.h"

namespace tarvel {

void* AllocatePixels(std::size_t bytes);
void FreePixels(void* p, std::size_t bytes);

// Faults in the pages of a large buffer on a second thread while the caller fills it from the
// start, without touching the contents. It stops at the next chunk when it goes out of scope
// (a decoder that failed does not wait for, or commit, the rest of the buffer). Does nothing
// for small buffers or where the kernel cannot populate pages on request.
class Prefault {
 public:
  Prefault(void* p, std::size_t bytes);
  ~Prefault();
  Prefault(const Prefault&) = delete;
  Prefault& operator=(const Prefault&) = delete;

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
  std::thread thread_;
};

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
  // A buffer sized without a value is left uninitialised: its users (decoders) write every
  // pixel, and clearing tens of megabytes first would cost as much as decoding them.
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  void deallocate(T* p, std::size_t n) { FreePixels(p, n * sizeof(T)); }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

using Pixels = std::vector<Color, PixelAllocator<Color>>;

// Pixel buffers compare with plain vectors of colours by content.
inline bool operator==(const Pixels& a, const std::vector<Color>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace tarvel
