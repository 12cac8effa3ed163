// Memory for large picture buffers: mapped blocks, the last freed kept for reuse.
#include "engine/picture_memory.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

// The size a block of n bytes is mapped at: whole pages.
size_t mapped_size(size_t n) {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (n + page - 1) / page * page;
}

// Blocks this big or bigger start on a huge-page boundary and ask for huge
// pages: a fresh picture then costs a few page faults instead of one every
// 4 KiB, which made a screen-sized texture's first upload several times
// slower than its copy. Only whole huge pages inside the block are used, so
// it holds no more memory than its size.
constexpr size_t kHugePage = size_t{2} << 20;

// A fresh mapping of `size` bytes (whole pages), or null.
void* map_block(size_t size) {
  if (size < kHugePage) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  // Mapped with room to slide to the boundary; the ends beyond the block go back.
  void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t from = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t at = (from + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
  if (at > from) munmap(raw, at - from);
  munmap(reinterpret_cast<void*>(at + size), from + kHugePage - at);
  void* p = reinterpret_cast<void*>(at);
#if defined(MADV_HUGEPAGE)
  madvise(p, size, MADV_HUGEPAGE);
#endif
  return p;
}

class Pool {
 public:
  void* alloc(size_t n, bool zero) {
    if (n < kMappedBlockBytes) return zero ? std::calloc(1, n) : std::malloc(n);
    const size_t size = mapped_size(n);
    void* p = nullptr;
    void* unmap = nullptr;
    size_t unmap_size = 0;
    {
      std::lock_guard<std::mutex> lock(mu_);
      // The smallest block kept that fits; its pages are in memory already.
      // A bigger one is cut: its front serves this block, the rest stays
      // kept (or goes, when too small to serve a mapped block).
      size_t best = kept_.size();
      for (size_t i = 0; i < kept_.size(); ++i)
        if (kept_[i].second >= size && (best == kept_.size() || kept_[i].second < kept_[best].second)) best = i;
      if (best != kept_.size()) {
        p = kept_[best].first;
        const size_t had = kept_[best].second;
        size_t take = had;
        if (had - size >= kMappedBlockBytes) {
          take = size;
          kept_[best] = {static_cast<char*>(p) + size, had - size};
        } else {
          kept_.erase(kept_.begin() + static_cast<long>(best));
          if (had > size) {  // the tail too small to keep
            unmap = static_cast<char*>(p) + size;
            unmap_size = had - size;
            take = size;
          }
        }
        kept_bytes_ -= take + unmap_size;
        live_[p] = take;
        used_ += take;
      }
    }
    if (unmap) munmap(unmap, unmap_size);
    if (p) {
      if (zero) std::memset(p, 0, n);  // a fresh mapping is zeroed already
      return p;
    }
    p = map_block(size);
    if (!p) return nullptr;
    std::lock_guard<std::mutex> lock(mu_);
    live_[p] = size;
    used_ += size;
    return p;
  }

  void free(void* p) {
    if (!p) return;
    std::vector<std::pair<void*, size_t>> unmap;
    {
      std::lock_guard<std::mutex> lock(mu_);
      auto it = live_.find(p);
      if (it == live_.end()) {
        std::free(p);
        return;
      }
      const size_t size = it->second;
      live_.erase(it);
      used_ -= size;
      if (size > kKeptBytes) {
        unmap.emplace_back(p, size);
      } else {
        kept_.emplace_back(p, size);
        kept_bytes_ += size;
        size_t drop = 0;  // the oldest go first
        while (kept_bytes_ > kKeptBytes) {
          kept_bytes_ -= kept_[drop].second;
          unmap.push_back(kept_[drop++]);
        }
        kept_.erase(kept_.begin(), kept_.begin() + static_cast<long>(drop));
      }
    }
    for (const auto& [q, size] : unmap) munmap(q, size);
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
    return {used_, kept_bytes_};
  }

 private:
  std::mutex mu_;
  std::unordered_map<void*, size_t> live_;        // blocks in use, by address: their mapped size
  std::vector<std::pair<void*, size_t>> kept_;    // freed blocks kept, the oldest first
  size_t used_ = 0, kept_bytes_ = 0;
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

void use_picture_memory_for_sdl() {
  static std::once_flag once;
  std::call_once(once, [] { SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free); });
}

}  // namespace eng
