// Memory for large picture buffers: each block a mapping of its own, on huge
// pages where it spans them, handed back to the system when freed.
#include "engine/picture_memory.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

// The size a block of n bytes is mapped at: whole pages, or whole huge pages
// when rounding up to them wastes little (a screen-sized picture, 7.9 MiB,
// becomes four huge pages for 94 KiB more).
size_t mapped_size(size_t n) {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t size = (n + page - 1) / page * page;
  const size_t whole = size / kHugePageBytes * kHugePageBytes;
  if (whole != 0 && whole != size && whole + kHugePageBytes - size <= size / 16) return whole + kHugePageBytes;
  return size;
}

// Maps a block of `size` bytes (from mapped_size). A block of a huge page or
// more starts on a huge page's edge and asks for huge pages over its whole
// huge pages: fresh memory costs a fault a page, and one fault readies 2 MiB
// instead of 4 KiB (a fresh screen-sized picture is ready in about a seventh
// of the time). Where the system offers no huge pages it is mapped as any other.
void* map_block(size_t size) {
  if (size < kHugePageBytes) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  const size_t span = size + kHugePageBytes;
  char* raw = static_cast<char*>(mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (raw == MAP_FAILED) return nullptr;
  char* p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kHugePageBytes - 1) & ~(kHugePageBytes - 1));
  if (p > raw) munmap(raw, static_cast<size_t>(p - raw));
  if (raw + span > p + size) munmap(p + size, static_cast<size_t>(raw + span - (p + size)));
#ifdef MADV_HUGEPAGE
  madvise(p, size / kHugePageBytes * kHugePageBytes, MADV_HUGEPAGE);
#endif
  return p;
}

class Pool {
 public:
  void* alloc(size_t n, bool zero) {
    if (n < kMappedBlockBytes) return zero ? std::calloc(1, n) : std::malloc(n);
    const size_t size = mapped_size(n);
    void* p = map_block(size);  // zeroed, as every fresh mapping is
    if (!p) return nullptr;
    std::lock_guard<std::mutex> lock(mu_);
    live_[p] = size;
    used_ += size;
    return p;
  }

  void free(void* p) {
    if (!p) return;
    size_t size = 0;
    {
      std::lock_guard<std::mutex> lock(mu_);
      auto it = live_.find(p);
      if (it == live_.end()) {
        std::free(p);
        return;
      }
      size = it->second;
      live_.erase(it);
      used_ -= size;
    }
    munmap(p, size);
  }

  void* realloc(void* p, size_t n) {
    if (!p) return alloc(n, false);
    if (n == 0) n = 1;
    size_t had = 0;
    {
      std::lock_guard<std::mutex> lock(mu_);
      auto it = live_.find(p);
      if (it != live_.end()) had = it->second;
    }
    if (had == 0) {  // the heap's
#if defined(__GLIBC__)
      if (n >= kMappedBlockBytes) {
        const size_t old = malloc_usable_size(p);
        void* q = alloc(n, false);
        if (!q) return nullptr;
        std::memcpy(q, p, std::min(old, n));
        std::free(p);
        return q;
      }
#endif
      return std::realloc(p, n);
    }
    if (n <= had && n >= kMappedBlockBytes && n >= had / 2) return p;
    void* q = alloc(n, false);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(had, n));
    free(p);
    return q;
  }

  PictureMemoryStats stats() {
    std::lock_guard<std::mutex> lock(mu_);
    return {used_};
  }

  size_t block_size(void* p) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = live_.find(p);
    return it == live_.end() ? 0 : it->second;
  }

 private:
  std::mutex mu_;
  std::unordered_map<void*, size_t> live_;  // blocks in use, by address: their mapped size
  size_t used_ = 0;
};

// Never destroyed: blocks handed out may be freed up to the process's end.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

void* sdl_malloc(size_t n) { return picture_alloc(n ? n : 1); }
void* sdl_calloc(size_t count, size_t size) {
  if (size && count > SIZE_MAX / size) return nullptr;
  return picture_alloc(std::max<size_t>(1, count * size), true);
}
void* sdl_realloc(void* p, size_t n) { return picture_realloc(p, n); }
void sdl_free(void* p) { picture_free(p); }

}  // namespace

void* picture_alloc(size_t n, bool zero) { return pool().alloc(n, zero); }
void picture_free(void* p) { pool().free(p); }
void* picture_realloc(void* p, size_t n) { return pool().realloc(p, n); }
PictureMemoryStats picture_memory_stats() { return pool().stats(); }
size_t picture_block_size(void* p) { return pool().block_size(p); }

void use_picture_memory_for_sdl() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free);
#if defined(__GLIBC__)
    // The other big blocks (a save's text, a table's rows) are mapped from
    // the same size on: the C library's own threshold would rise to the size
    // of each big block freed, so later ones would stay in the heap and leave
    // holes there when freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes));
#endif
  });
}

}  // namespace eng
