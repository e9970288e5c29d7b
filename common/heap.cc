#include "common/heap.h"

#include <cstdlib>

// The layout below is the GNU C library's on Linux; elsewhere the heap stays
// as the system's allocator lays it out.
#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#define ZORQ_HUGE_PAGE_HEAP 1
#endif

namespace zorq {

#if defined(ZORQ_HUGE_PAGE_HEAP)

namespace {

constexpr std::uintptr_t HUGE_PAGE = 2 << 20;
// A block of the C library's heap follows its chunk's header of two words,
// of which the chunk of the next block reuses one.
constexpr std::uintptr_t CHUNK_HEADER = 2 * sizeof(std::size_t);
constexpr std::uintptr_t CHUNK_OVERHEAD = sizeof(std::size_t);

}  // namespace

HugePageHeap::HugePageHeap(HeapSharing sharing) {
  // The heap is never handed back during a run, so it keeps its huge page,
  // and large blocks come from it too instead of mappings of their own.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  if (sharing == HeapSharing::oneHeap) mallopt(M_ARENA_MAX, 1);
  // A block of two huge pages grows the heap past the next whole one...
  void* room = std::malloc(2 * HUGE_PAGE);
  if (room == nullptr) return;
  std::uintptr_t start = reinterpret_cast<std::uintptr_t>(room) - CHUNK_HEADER;
  std::uintptr_t aligned = (start + CHUNK_HEADER + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  madvise(reinterpret_cast<void*>(aligned), HUGE_PAGE, MADV_HUGEPAGE);
  // ...and, given back to the top of the heap, what lies below that page is
  // taken, so that the next blocks start at the huge page.
  std::free(room);
  below_ = std::malloc(aligned - start - CHUNK_OVERHEAD);
}

#else

HugePageHeap::HugePageHeap(HeapSharing) {}

#endif

HugePageHeap::~HugePageHeap() { std::free(below_); }

}  // namespace zorq
