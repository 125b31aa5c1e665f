#pragma once
// Slabs that a large decode's blocks (its rows and their long texts) are cut from, one after the other.
// A table's rows are made together and mostly go together: a cut costs a pointer's move where the
// allocator would sort and merge free blocks. A slab goes back to the heap when its last block does.
//
// Each row of a table (a unit) is cut from slabs of its own, sized by the row before it, so that a row
// kept from a table pins about its own size, not its neighbours'. Nothing outlives the scope: once the
// outermost SlabScope of a thread ends, the slabs are held by their blocks alone, and a table let go
// hands all of them back (the allocator may then give its top back to the system).
//
// Blocks are cut only on a thread inside a SlabScope. A slab's count is no more thread-safe than the
// value graph its blocks belong to: let a graph go on one thread at a time (another than the one that cut
// it once that one is done with it, a thread joined).

#include <cstddef>

namespace rt::internal {

class SlabScope {
 public:
  SlabScope();
  ~SlabScope();
  SlabScope(const SlabScope&) = delete;
  SlabScope& operator=(const SlabScope&) = delete;
};

// SlabScopes open on this thread; read inline, as every block a value makes asks.
inline thread_local int slabScopes = 0;
// True inside a SlabScope on this thread.
inline bool cuttingSlabs() { return slabScopes > 0; }
// The blocks cut from here on are the next unit's (a table's next row); only while cuttingSlabs().
void beginSlabUnit();
// A block of `bytes`, aligned as the heap's; only while cuttingSlabs(). One above 2 KiB is the heap's (a
// few of them would leave much of a slab's end unused), let go of the same way.
void* cutSlabBlock(size_t bytes);
// Lets go of a block cutSlabBlock gave.
void releaseSlabBlock(void* block) noexcept;

}  // namespace rt::internal
