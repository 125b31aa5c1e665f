#include "lib/file/SoftCache.h"

#include "engine/base/ClassWideState.h"
#include "engine/value/CycleCollector.h"

#include <vector>

namespace lib {

SoftCache::State& SoftCache::state() {
  static State s;
  return s;
}

size_t SoftCache::aloneBytes(const State& s, const void* newest) {
  size_t bytes = 0;
  for (const Entry& e : s.order)
    if (e.ref.use_count() == 1 || e.ref.get() == newest) bytes += e.bytes;
  return bytes;
}

void SoftCache::trim(State& s, const void* newest) {
  // Only what nobody else holds is freed by dropping it, so only that counts: a picture on a screen costs
  // the cache nothing, and pictures let go go oldest first once they pass the budget. The newest object
  // counts as let go (its node has just handed it out) but stays even when it alone passes the budget.
  size_t alone = aloneBytes(s, newest);
  if (alone <= s.budget) return;
  std::vector<std::shared_ptr<void>> dropped;  // freed after the walk: freeing may re-enter the cache
  for (auto it = s.order.end(); alone > s.budget && it != s.order.begin();) {
    --it;
    if (it->ref.get() == newest || it->ref.use_count() != 1) continue;
    alone -= it->bytes;
    s.bytes -= it->bytes;
    s.index.erase(it->ref.get());
    dropped.push_back(std::move(it->ref));
    it = s.order.erase(it);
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
  trim(s, key);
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
  trim(state(), nullptr);
}

size_t SoftCache::heldBytes() { return state().bytes; }
size_t SoftCache::heldCount() { return state().order.size(); }
size_t SoftCache::letGoBytes() { return aloneBytes(state(), nullptr); }

void SoftCache::resetForTesting() {
  collect();
  state().budget = kDefaultBudget;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::SoftCache::resetForTesting);
