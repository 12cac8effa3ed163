#pragma once
// Memory for large picture buffers (textures of the software renderer,
// surfaces, screen-sized copies): each block a mapping of its own, so a
// freed picture goes back to the system at once instead of staying in the C
// library's heap among small blocks, where freed pictures pile up as holes
// no later block fits. Blocks of a huge page or more are laid on huge pages,
// so a fresh picture's memory costs a fault each 2 MiB rather than each 4 KiB.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace eng {

// Blocks this big or bigger are mapped; smaller ones come from the heap.
constexpr size_t kMappedBlockBytes = size_t{128} << 10;
// The system's huge page: blocks this big or bigger start on its edge.
constexpr size_t kHugePageBytes = size_t{2} << 20;

// A block of n bytes (zeroed with `zero`); null when there is no memory.
void* picture_alloc(size_t n, bool zero = false);
// Frees a block from picture_alloc (or from malloc: handed on to free).
void picture_free(void* p);
// Resizes a block from picture_alloc or malloc, keeping its bytes.
void* picture_realloc(void* p, size_t n);

// An allocator taking its blocks from picture_alloc, for the bytes of pictures.
template <class T>
struct PictureAllocator {
  using value_type = T;
  PictureAllocator() = default;
  template <class U>
  PictureAllocator(const PictureAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    void* p = picture_alloc(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { picture_free(p); }
  template <class U>
  bool operator==(const PictureAllocator<U>&) const { return true; }
  template <class U>
  bool operator!=(const PictureAllocator<U>&) const { return false; }
};
// The bytes of a picture.
using PictureBytes = std::vector<uint8_t, PictureAllocator<uint8_t>>;

// What the mapped blocks in use take now (bytes of their mappings).
struct PictureMemoryStats {
  size_t used_bytes = 0;
};
PictureMemoryStats picture_memory_stats();
// The bytes mapped for a block from picture_alloc; 0 for one from the heap.
size_t picture_block_size(void* p);

// Makes SDL take its memory from picture_alloc from now on (once; later calls
// do nothing), and malloc map its blocks of kMappedBlockBytes or more. Blocks
// SDL took from malloc before are freed by free.
void use_picture_memory_for_sdl();

}  // namespace eng
