#pragma once
// Keeps recently used decoded objects (tables, images) alive under a memory budget, so that an object held
// "weakly" by its node is not dropped the moment its last user lets go and read from disk again. Objects
// are kept in least-recently-used order; when the kept bytes pass the budget the oldest go first, and
// collect() drops everything (tests). Class-wide, one thread.

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace lib {

class SoftCache {
 public:
  // Sized for a phone: the pictures and movies no screen shows stay under it, while a screen's own (a few
  // MB) are far below it, so going back to a screen seldom decodes anything (a screen tour of every screen
  // takes no longer than with 32 MB; at 16 it decodes again and takes a tenth longer).
  static constexpr size_t kDefaultBudget = size_t{24} << 20;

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
  static size_t heldBytes();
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
  static void trim(State& s);
};

}  // namespace lib
