// Memory for large picture buffers: blocks keep their bytes through resizes
// between the heap and mappings, big ones start on huge pages, and a freed
// block goes back to the system.
#include "engine/picture_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng {
namespace {

bool all_bytes(const void* p, size_t n, unsigned char v) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != v) return false;
  return true;
}

void fill_pattern(void* p, size_t n) {
  auto* b = static_cast<unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 7 + 3);
}

bool has_pattern(const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != static_cast<unsigned char>(i * 7 + 3)) return false;
  return true;
}

TEST(PictureMemory, ResizesKeepTheBytesAcrossHeapAndMappings) {
  struct Case {
    size_t from, to;
  };
  const size_t big = kMappedBlockBytes;
  const std::vector<Case> cases = {
      {100, 200},                       // heap to heap
      {1000, big + 1},                  // heap to a mapping
      {big * 3 + 5, 64},                // a mapping to the heap
      {big * 2, big * 2 - 4096},        // shrinks within its mapping
      {big + 1, big * 40},              // a mapping to a bigger one
      {(size_t{8} << 20) + 17, big},    // a screen's size down to the smallest mapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    void* p = picture_alloc(c.from, true);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(all_bytes(p, c.from, 0));
    fill_pattern(p, c.from);
    void* q = picture_realloc(p, c.to);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(has_pattern(q, std::min(c.from, c.to)));
    std::memset(q, 0xEE, c.to);  // the whole new size is writable
    picture_free(q);
  }
}

TEST(PictureMemory, HeapBlocksFromElsewhereAreFreedAndResized) {
  void* p = std::malloc(5000);
  fill_pattern(p, 5000);
  void* q = picture_realloc(p, kMappedBlockBytes * 2);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(has_pattern(q, 5000));
  picture_free(q);
  picture_free(std::malloc(300));
  picture_free(nullptr);
}

// Whether any page of [p, p + n) is mapped in this process.
bool mapped(const void* p, size_t n) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in((n + page - 1) / page);
  return mincore(const_cast<void*>(p), n, in.data()) == 0 || errno != ENOMEM;
}

TEST(PictureMemory, BlocksAreMappedOnHugePagesWhereTheySpanThem) {
  struct Case {
    size_t asked, mapped;
    bool on_edge;  // starts on a huge page's edge
  };
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE)), huge = kHugePageBytes;
  const std::vector<Case> cases = {
      {kMappedBlockBytes + 1, kMappedBlockBytes + page, false},  // under a huge page: whole pages
      {huge, huge, true},
      {size_t{1920} * 1080 * 4, huge * 4, true},           // a screen: rounded up to whole huge pages
      {huge * 3 + page * 6, huge * 3 + page * 6, true},     // rounding up would waste too much
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const size_t before = picture_memory_stats().used_bytes;
    auto* p = static_cast<unsigned char*>(picture_alloc(c.asked, true));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(picture_block_size(p), c.mapped);
    EXPECT_EQ(picture_memory_stats().used_bytes, before + c.mapped);
    if (c.on_edge) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % huge, 0u);
    }
    EXPECT_TRUE(all_bytes(p, c.asked, 0));
    std::memset(p, 0xC3, c.mapped);  // the whole mapping is writable
    picture_free(p);
    EXPECT_EQ(picture_memory_stats().used_bytes, before);
  }
}

TEST(PictureMemory, AFreedBlockGoesBackToTheSystemAtOnce) {
  const size_t n = (size_t{3} << 20) + 12345;
  void* p = picture_alloc(n);
  ASSERT_NE(p, nullptr);
  std::memset(p, 0xAB, n);
  EXPECT_TRUE(mapped(p, n));
  picture_free(p);
  EXPECT_FALSE(mapped(p, n));
  EXPECT_EQ(picture_block_size(p), 0u);
  // A block asked again is fresh, zeroed as mapped.
  void* q = picture_alloc(n, true);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(all_bytes(q, n, 0));
  picture_free(q);
}

TEST(PictureMemory, PictureBytesHoldPixelsLikeAVector) {
  PictureBytes px(kMappedBlockBytes * 3, 9);
  px.resize(px.size() + 4, 1);
  PictureBytes copy(px);
  EXPECT_EQ(copy, px);
  EXPECT_EQ(copy.back(), 1);
  EXPECT_EQ(copy.front(), 9);
}

}  // namespace
}  // namespace eng
