#include "lib/tool/AdvancedFactory.h"

#include "engine/base/ClassWideState.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace lib {
namespace {

struct Pool {
  std::vector<std::shared_ptr<void>> firm;  // last returned at the back
  uint32_t strength = 0;
  std::vector<std::weak_ptr<void>> weak;
};

std::unordered_map<std::type_index, Pool>& pools() {
  static std::unordered_map<std::type_index, Pool> table;
  return table;
}

bool same(const std::weak_ptr<void>& a, const std::shared_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void AdvancedFactory::setPrototypeOf(std::type_index type, uint32_t strength) {
  auto& table = pools();
  auto it = table.find(type);
  if (it == table.end()) {
    table[type].strength = strength;
    return;
  }
  if (strength == 0) {
    table.erase(it);
    return;
  }
  Pool& pool = it->second;
  pool.strength = strength;
  while (pool.firm.size() > strength) {
    pool.weak.push_back(pool.firm.back());
    pool.firm.pop_back();
  }
}

std::shared_ptr<void> AdvancedFactory::takeOf(std::type_index type) {
  auto it = pools().find(type);
  if (it == pools().end()) return nullptr;
  Pool& pool = it->second;
  if (!pool.firm.empty()) {
    std::shared_ptr<void> top = std::move(pool.firm.back());
    pool.firm.pop_back();
    return top;
  }
  while (!pool.weak.empty()) {
    std::shared_ptr<void> any = pool.weak.back().lock();
    pool.weak.pop_back();
    if (any) return any;
  }
  return nullptr;
}

void AdvancedFactory::addRecoverOf(std::type_index type, std::shared_ptr<void> object) {
  Pool& pool = pools()[type];
  std::erase_if(pool.weak, [](const std::weak_ptr<void>& w) { return w.expired(); });
  if (std::find(pool.firm.begin(), pool.firm.end(), object) != pool.firm.end()) return;
  for (const auto& w : pool.weak)
    if (same(w, object)) return;
  if (pool.firm.size() < pool.strength) pool.firm.push_back(std::move(object));
  else pool.weak.push_back(object);
}

size_t AdvancedFactory::firmCountOf(std::type_index type) {
  auto it = pools().find(type);
  return it == pools().end() ? 0 : it->second.firm.size();
}

bool AdvancedFactory::hasPoolOf(std::type_index type) { return pools().count(type) != 0; }

void AdvancedFactory::resetForTesting() { pools().clear(); }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::AdvancedFactory::resetForTesting);
