#include "lib/file/SoftCache.h"

#include "engine/base/ClassWideState.h"
#include "engine/value/CycleCollector.h"

namespace lib {

SoftCache::State& SoftCache::state() {
  static State s;
  return s;
}

void SoftCache::trim(State& s) {
  // The newest object stays even when it alone passes the budget: its node has just handed it out.
  while (s.bytes > s.budget && s.order.size() > 1) {
    Entry& last = s.order.back();
    s.bytes -= last.bytes;
    s.index.erase(last.ref.get());
    s.order.pop_back();
  }
}

void SoftCache::keep(std::shared_ptr<void> ref, size_t bytes) {
  if (!ref) return;
  State& s = state();
  if (auto it = s.index.find(ref.get()); it != s.index.end()) {
    s.bytes -= it->second->bytes;
    s.order.erase(it->second);
    s.index.erase(it);
  }
  const void* key = ref.get();
  s.order.push_front({std::move(ref), bytes});
  s.index[key] = s.order.begin();
  s.bytes += bytes;
  trim(s);
}

void SoftCache::touch(const void* ref) {
  State& s = state();
  auto it = s.index.find(ref);
  if (it == s.index.end() || it->second == s.order.begin()) return;
  s.order.splice(s.order.begin(), s.order, it->second);
}

void SoftCache::forget(const void* ref) {
  State& s = state();
  auto it = s.index.find(ref);
  if (it == s.index.end()) return;
  s.bytes -= it->second->bytes;
  // Move the reference out first: freeing the object may re-enter the cache.
  std::shared_ptr<void> keepAlive = std::move(it->second->ref);
  s.order.erase(it->second);
  s.index.erase(it);
}

void SoftCache::collect() {
  State& s = state();
  {
    std::list<Entry> dropped;
    dropped.swap(s.order);
    s.index.clear();
    s.bytes = 0;
  }
  // What the cache kept may have been tied into cycles (decoded graphs with back-references).
  rt::collectCycles();
}

size_t SoftCache::budget() { return state().budget; }

void SoftCache::setBudget(size_t bytes) {
  state().budget = bytes;
  trim(state());
}

size_t SoftCache::heldBytes() { return state().bytes; }
size_t SoftCache::heldCount() { return state().order.size(); }

void SoftCache::resetForTesting() {
  collect();
  state().budget = kDefaultBudget;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::SoftCache::resetForTesting);
