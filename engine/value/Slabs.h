#pragma once
// Slabs that a large decode's blocks (its rows and their long texts) are cut from, one after the other.
// A table's rows are made together and mostly go together: a cut costs a pointer's move where the
// allocator would sort and merge free blocks. A slab goes back to the heap when its last block does.
//
// Blocks are cut only on a thread inside a SlabScope, and may be let go on any thread. The thread keeps its
// last slab from one scope to the next, so that many small reads of one large input share slabs.

#include <cstddef>

namespace rt::internal {

class SlabScope {
 public:
  SlabScope();
  ~SlabScope();
  SlabScope(const SlabScope&) = delete;
  SlabScope& operator=(const SlabScope&) = delete;
};

// True inside a SlabScope on this thread.
bool cuttingSlabs();
// A block of `bytes`, aligned as the heap's; only while cuttingSlabs(). One above 2 KiB is the heap's (a
// few of them would leave much of a slab's end unused), let go of the same way.
void* cutSlabBlock(size_t bytes);
// Lets go of a block cutSlabBlock gave.
void releaseSlabBlock(void* block) noexcept;
// Slabs alive on every thread: each thread's one to cut from, and those some block still holds.
size_t slabsHeld();

}  // namespace rt::internal
