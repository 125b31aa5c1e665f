#pragma once
// Keeps recently used decoded objects (tables, images) alive under a memory budget, so that an object held
// "weakly" by its node is not dropped the moment its last user lets go and read from disk again. Objects
// are kept in least-recently-used order. The budget bounds what the cache alone keeps alive (objects let go
// by everyone else: a picture no screen shows any longer): when a new object comes and those pass the
// budget, the oldest of them go first; objects someone still holds stay and do not count. collect() drops
// everything (tests). Class-wide, one thread.

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace lib {

class SoftCache {
 public:
  // Sized for a phone: the pictures no screen shows any longer, about the art of the last few screens left
  // (a big card is 0.2 MB, a background 1.5 MB), so going back to one seldom decodes anything while a long
  // session keeps no more of what it once showed. What screens show does not count.
  static constexpr size_t kDefaultBudget = size_t{8} << 20;

  // Keeps `ref` (estimated at `bytes`) as the most recently used object; keeping it again refreshes it.
  static void keep(std::shared_ptr<void> ref, size_t bytes);
  // Marks an already kept object as just used; unknown objects are ignored.
  static void touch(const void* ref);
  // Stops keeping one object.
  static void forget(const void* ref);
  // Drops every kept object; those that nobody else holds are freed now.
  static void collect();

  static size_t budget();
  // Lowering the budget drops the oldest objects at once.
  static void setBudget(size_t bytes);
  // Every kept object's bytes, those still held elsewhere too.
  static size_t heldBytes();
  // The bytes of the kept objects nobody else holds: what the budget bounds.
  static size_t letGoBytes();
  static size_t heldCount();
  static void resetForTesting();

 private:
  struct Entry {
    std::shared_ptr<void> ref;
    size_t bytes;
  };
  struct State {
    std::list<Entry> order;  // front: most recently used
    std::unordered_map<const void*, std::list<Entry>::iterator> index;
    size_t bytes = 0;
    size_t budget = kDefaultBudget;
  };
  static State& state();
  static size_t aloneBytes(const State& s, const void* newest);
  static void trim(State& s, const void* newest);
};

}  // namespace lib
