#include "core/PixelBuffer.h"

#include <sys/mman.h>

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

void FreePixels(void* p, std::size_t bytes) {
  if (p == nullptr) return;
  if (bytes < kLargeBuffer) {
    ::operator delete(p);
  } else {
    munmap(p, bytes);
  }
}

}  // namespace tarvel
