#include "core/PixelBuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace tarvel {

namespace {
constexpr std::size_t kLargeBuffer = 4u << 20;  // 4 MiB: a 1-megapixel picture
}

void* AllocatePixels(std::size_t bytes) {
  if (bytes < kLargeBuffer) return ::operator new(bytes);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  madvise(p, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the buffer still works
  return p;
}

Prefault::Prefault(void* p, std::size_t bytes) {
#ifndef MADV_POPULATE_WRITE
  constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14
#endif
  if (bytes < kLargeBuffer || p == nullptr) return;
  thread_ = std::thread([p, bytes] {
    constexpr std::size_t kChunk = 2u << 20;
    auto* base = static_cast<char*>(p);
    for (std::size_t at = 0; at < bytes; at += kChunk) {
      if (madvise(base + at, std::min(kChunk, bytes - at), MADV_POPULATE_WRITE) != 0) return;
    }
  });
}

Prefault::~Prefault() {
  if (thread_.joinable()) thread_.join();
}

void FreePixels(void* p, std::size_t bytes) {
  if (p == nullptr) return;
  if (bytes < kLargeBuffer) {
    ::operator delete(p);
  } else {
    munmap(p, bytes);
  }
}

}  // namespace tarvel
