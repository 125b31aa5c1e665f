#include "engine/value/Slabs.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace rt::internal {
namespace {

constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t rounded(size_t bytes) { return (bytes + kAlign - 1) & ~(kAlign - 1); }

std::atomic<size_t> held{0};

struct Slab {
  static constexpr size_t kBytes = size_t{64} << 10;
  // Its blocks, and one while it is its thread's slab to cut from.
  std::atomic<uint32_t> live{1};
  char* next = nullptr;
  char* end = nullptr;
  void release() noexcept {
    if (live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      this->~Slab();
      ::operator delete(this);
      held.fetch_sub(1, std::memory_order_relaxed);
    }
  }
};

// A block starts with the slab it was cut from, null for the heap's.
constexpr size_t kHeader = rounded(sizeof(Slab*));
constexpr size_t kMaxCut = 2048;

struct Cutter {
  Slab* slab = nullptr;
  int scopes = 0;
  ~Cutter() {
    if (slab) slab->release();
    slab = nullptr;
  }
};
thread_local Cutter cutter;

}  // namespace

SlabScope::SlabScope() { ++cutter.scopes; }

SlabScope::~SlabScope() { --cutter.scopes; }

bool cuttingSlabs() { return cutter.scopes > 0; }

void* cutSlabBlock(size_t bytes) {
  bytes = kHeader + rounded(bytes);
  if (bytes > kMaxCut) {
    auto* block = static_cast<char*>(::operator new(bytes));
    *reinterpret_cast<Slab**>(block) = nullptr;
    return block + kHeader;
  }
  Slab*& slab = cutter.slab;
  if (!slab || static_cast<size_t>(slab->end - slab->next) < bytes) {
    if (slab) slab->release();
    auto* raw = static_cast<char*>(::operator new(Slab::kBytes));
    slab = new (raw) Slab();
    held.fetch_add(1, std::memory_order_relaxed);
    slab->next = raw + rounded(sizeof(Slab));
    slab->end = raw + Slab::kBytes;
  }
  char* block = slab->next;
  slab->next += bytes;
  slab->live.fetch_add(1, std::memory_order_relaxed);
  *reinterpret_cast<Slab**>(block) = slab;
  return block + kHeader;
}

void releaseSlabBlock(void* block) noexcept {
  char* start = static_cast<char*>(block) - kHeader;
  if (Slab* slab = *reinterpret_cast<Slab**>(start)) slab->release();
  else ::operator delete(start);
}

size_t slabsHeld() { return held.load(std::memory_order_relaxed); }

}  // namespace rt::internal
