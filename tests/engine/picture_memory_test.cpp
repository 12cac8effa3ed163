// Memory for large picture buffers: blocks keep their bytes through resizes
// between the heap and mappings, freed blocks serve the next ones (cut to
// size, zeroed when asked), and what is kept stays under its bound.
#include "engine/picture_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(PictureMemory, AFreedBlockServesTheNextOfItsSizeZeroedWhenAsked) {
  // An odd size no other picture here has, so the block kept is this one.
  const size_t n = (size_t{3} << 20) + 12345;
  void* p = picture_alloc(n);
  ASSERT_NE(p, nullptr);
  std::memset(p, 0xAB, n);
  picture_free(p);
  void* q = picture_alloc(n - 1000, true);
  EXPECT_EQ(q, p);
  EXPECT_TRUE(all_bytes(q, n - 1000, 0));
  picture_free(q);
  // Far bigger than the block kept: a fresh one, zeroed as mapped.
  void* r = picture_alloc(n * 2, true);
  EXPECT_NE(r, p);
  EXPECT_TRUE(all_bytes(r, n * 2, 0));
  picture_free(r);
}

TEST(PictureMemory, ABigFreedBlockIsCutForSmallerOnes) {
  const size_t n = (size_t{6} << 20) + 8192 * 3;  // an odd size, kept alone
  char* p = static_cast<char*>(picture_alloc(n));
  ASSERT_NE(p, nullptr);
  std::memset(p, 0x5A, n);
  picture_free(p);
  const size_t part = size_t{1} << 20;
  char* a = static_cast<char*>(picture_alloc(part, true));
  char* b = static_cast<char*>(picture_alloc(part, true));
  EXPECT_EQ(a, p);
  EXPECT_EQ(b, p + part);
  EXPECT_TRUE(all_bytes(a, part, 0));
  EXPECT_TRUE(all_bytes(b, part, 0));
  // Each piece is a block of its own: freeing one leaves the other whole.
  picture_free(a);
  fill_pattern(b, part);
  EXPECT_TRUE(has_pattern(b, part));
  picture_free(b);
}

TEST(PictureMemory, KeptBlocksStayUnderTheirBound) {
  std::vector<void*> blocks;
  for (int i = 0; i < 6; ++i) blocks.push_back(picture_alloc((size_t{5} << 20) + static_cast<size_t>(i) * 4096, true));
  const size_t used = picture_memory_stats().used_bytes;
  EXPECT_GE(used, size_t{30} << 20);
  for (void* p : blocks) picture_free(p);
  const PictureMemoryStats after = picture_memory_stats();
  EXPECT_LE(after.kept_bytes, kKeptBytes);
  EXPECT_LE(after.used_bytes + (size_t{30} << 20), used);
  // A block bigger than every block kept together is never kept.
  picture_free(picture_alloc(kKeptBytes * 2));
  EXPECT_LE(picture_memory_stats().kept_bytes, kKeptBytes);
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
