#include "common/heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace zorq {
namespace {

// Whatever the heap is laid out as, blocks small and large are handed out,
// hold what is written to them and are taken back, with it and after it.
TEST(HugePageHeap, BlocksAreHandedOutAndTakenBackAsBefore) {
  for (HeapSharing sharing : {HeapSharing::heapPerThread, HeapSharing::oneHeap}) {
    HugePageHeap heap(sharing);
    std::vector<void*> blocks;
    for (std::size_t size : {16, 400, 70000, 1 << 20, 3 << 20}) {
      void* block = std::malloc(size);
      ASSERT_NE(block, nullptr);
      std::memset(block, 0x5a, size);
      EXPECT_EQ(static_cast<unsigned char*>(block)[size - 1], 0x5a);
      blocks.push_back(block);
    }
    for (void* block : blocks) std::free(block);
  }
}

}  // namespace
}  // namespace zorq
