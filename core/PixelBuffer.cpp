#include "core/PixelBuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace tarvel {

namespace {
constexpr std::size_t kLargeBuffer = 4u << 20;  // 4 MiB: a 1-megapixel picture

// Every build allocates and frees sheets of the same few sizes. Freed to the heap, buffers
// of this size are given back to the kernel and faulted in again by the next build, which
// costs more than drawing them; a few megabytes of them are kept for reuse instead.
constexpr std::size_t kKeptMin = 32u << 10;
constexpr std::size_t kKeptTotal = 8u << 20;

struct KeptBuffers {
  std::mutex mutex;
  std::vector<std::pair<std::size_t, void*>> buffers;
  std::size_t total = 0;
};

KeptBuffers& Kept() {
  static KeptBuffers* kept = new KeptBuffers;  // never destroyed: buffers may be freed at exit
  return *kept;
}

bool Keepable(std::size_t bytes) { return bytes >= kKeptMin && bytes < kLargeBuffer; }

}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (Keepable(bytes)) {
    KeptBuffers& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    for (auto it = kept.buffers.begin(); it != kept.buffers.end(); ++it) {
      if (it->first != bytes) continue;
      void* p = it->second;
      kept.total -= bytes;
      kept.buffers.erase(it);
      return p;
    }
  }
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
  stop_ = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([p, bytes, stop = stop_] {
    constexpr std::size_t kChunk = 2u << 20;
    auto* base = static_cast<char*>(p);
    for (std::size_t at = 0; at < bytes && !stop->load(std::memory_order_relaxed); at += kChunk) {
      if (madvise(base + at, std::min(kChunk, bytes - at), MADV_POPULATE_WRITE) != 0) return;
    }
  });
}

Prefault::~Prefault() {
  if (stop_) stop_->store(true);
  if (thread_.joinable()) thread_.join();
}

void FreePixels(void* p, std::size_t bytes) {
  if (p == nullptr) return;
  if (Keepable(bytes)) {
    KeptBuffers& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    if (kept.total + bytes <= kKeptTotal) {
      kept.buffers.emplace_back(bytes, p);
      kept.total += bytes;
      return;
    }
  }
  if (bytes < kLargeBuffer) {
    ::operator delete(p);
  } else {
    munmap(p, bytes);
  }
}

}  // namespace tarvel
