// Where the programs' heap lies. A run touches about a megabyte of fresh
// heap, and on small pages every first touch of a page costs a fault: some
// 200 of them, at about 1.7 microseconds each on a virtual machine.
#pragma once

namespace zorq {

// How the threads of a run take their blocks.
enum class HeapSharing {
  // From the one heap and its huge page: the threads that plan and write
  // beside the main one, and those that remove replaced files, gain more
  // from the huge page than they lose waiting for the heap.
  oneHeap,
  // From a heap of each thread's own, as the C library does by default: the
  // map's drawing threads allocate much at once and would wait for each other.
  heapPerThread,
};

// Made at the start of main: lets the blocks of the run come from one
// transparent huge page, where the system grants them on request (one fault
// instead of hundreds). It holds the stretch of heap below that page for the
// whole run, never touched, so that none of its small pages is faulted in.
class HugePageHeap {
 public:
  explicit HugePageHeap(HeapSharing sharing);
  ~HugePageHeap();
  HugePageHeap(const HugePageHeap&) = delete;
  HugePageHeap& operator=(const HugePageHeap&) = delete;

 private:
  void* below_ = nullptr;
};

}  // namespace zorq
