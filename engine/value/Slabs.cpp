#include "engine/value/Slabs.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace rt::internal {
namespace {

constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t rounded(size_t bytes) { return (bytes + kAlign - 1) & ~(kAlign - 1); }

struct Slab {
  // Its blocks, and one while it is its thread's slab to cut from.
  uint32_t live = 1;
  char* next = nullptr;
  char* end = nullptr;
  void release() noexcept {
    if (--live == 0) {
      this->~Slab();
      ::operator delete(this);
    }
  }
};

// A block starts with the slab it was cut from, null for the heap's.
constexpr size_t kHeader = rounded(sizeof(Slab*));
constexpr size_t kMaxCut = 2048;
constexpr size_t kSlabHead = rounded(sizeof(Slab));
// Bounds of a slab: a unit's first is its row's room (the last row's bytes and a quarter more for rows a
// little larger); one that runs out is followed by one twice as large, up to the largest.
constexpr size_t kFirstSlab = size_t{4} << 10, kSmallestSlab = 512, kLargestSlab = size_t{64} << 10;

struct Cutter {
  Slab* slab = nullptr;
  size_t unitBytes = 0;  // cut since the unit began
  size_t nextSlab = kFirstSlab;
  size_t unitSlab = kFirstSlab;
  void drop() noexcept {
    if (slab) slab->release();
    slab = nullptr;
  }
  ~Cutter() { drop(); }
};
thread_local Cutter cutter;

}  // namespace

SlabScope::SlabScope() { ++slabScopes; }

SlabScope::~SlabScope() {
  if (--slabScopes > 0) return;
  cutter.drop();
  cutter.unitBytes = 0;
  cutter.nextSlab = cutter.unitSlab = kFirstSlab;
}

void beginSlabUnit() {
  if (cutter.unitBytes == 0) return;  // nothing cut since the last: the slab is still this unit's
  cutter.unitSlab =
      std::clamp(rounded(kSlabHead + cutter.unitBytes + cutter.unitBytes / 4), kSmallestSlab, kLargestSlab);
  cutter.nextSlab = cutter.unitSlab;
  cutter.unitBytes = 0;
  cutter.drop();
}

void* cutSlabBlock(size_t bytes) {
  bytes = kHeader + rounded(bytes);
  if (bytes > kMaxCut) {
    auto* block = static_cast<char*>(::operator new(bytes));
    *reinterpret_cast<Slab**>(block) = nullptr;
    return block + kHeader;
  }
  Slab*& slab = cutter.slab;
  if (!slab || static_cast<size_t>(slab->end - slab->next) < bytes) {
    cutter.drop();
    const size_t size = std::max(cutter.nextSlab, kSlabHead + bytes);
    cutter.nextSlab = std::min(cutter.nextSlab * 2, kLargestSlab);
    auto* raw = static_cast<char*>(::operator new(size));
    slab = new (raw) Slab();
    slab->next = raw + kSlabHead;
    slab->end = raw + size;
  }
  char* block = slab->next;
  slab->next += bytes;
  ++slab->live;
  cutter.unitBytes += bytes;
  *reinterpret_cast<Slab**>(block) = slab;
  return block + kHeader;
}

void releaseSlabBlock(void* block) noexcept {
  char* start = static_cast<char*>(block) - kHeader;
  if (Slab* slab = *reinterpret_cast<Slab**>(start)) slab->release();
  else ::operator delete(start);
}

}  // namespace rt::internal
