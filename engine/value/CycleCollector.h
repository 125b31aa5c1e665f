#pragma once
// Frees objects, arrays and dictionaries kept alive only by reference cycles among themselves (an AMF3 graph
// with back-references, a table row pointing at its parent), so no holder has to break cycles by hand.
//
// Every live Object, Array and Dictionary is linked into one list. collectCycles() does trial deletion over
// it: a container held by more shared references than the containers' own values account for is reached
// from outside and stays, with everything it reaches; the rest is garbage, emptied and freed. References the
// collector cannot see into (functions, native objects, aliases) count as outside holders, so it never frees
// anything reachable. The soft cache runs it when it collects and the frame loop at a modest interval.

#include <cstddef>
#include <cstdint>

namespace rt {

// Frees unreachable cycles; returns how many containers were freed. Does nothing when called while it runs.
size_t collectCycles();
// Live objects, arrays and dictionaries. For tests.
size_t liveContainerCount();

namespace internal {

class CycleCollector;

// Links a container into the collector's list for its whole life. Copies link themselves anew.
class CycleNode {
 public:
  enum class Kind : uint8_t { Object, Array, Dictionary };

 protected:
  explicit CycleNode(Kind kind) noexcept;
  CycleNode(const CycleNode& other) noexcept;
  CycleNode& operator=(const CycleNode&) noexcept { return *this; }
  ~CycleNode();
  // Leaves the list; the containers call it first in their destructors, so a collection run from a
  // destructor never sees a half-destroyed container.
  void unlinkCycleNode() noexcept;

 private:
  friend class CycleCollector;
  void link() noexcept;

  CycleNode* prev_ = nullptr;
  CycleNode* next_ = nullptr;
  uint32_t internalRefs_ = 0;
  Kind kind_;
  bool linked_ = false;
  bool reachable_ = false;
};

}  // namespace internal
}  // namespace rt
