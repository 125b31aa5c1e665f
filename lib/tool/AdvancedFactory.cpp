#include "lib/tool/AdvancedFactory.h"

#include "engine/base/ClassWideState.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/WeakSet.h"

namespace lib {
namespace {

// The firm list is short (a strength is what a screen shows at once); the weak set may hold thousands.
struct Pool {
  std::vector<std::shared_ptr<void>> firm;  // last returned at the back
  uint32_t strength = 0;
  rt::WeakSet weak;

  std::shared_ptr<void> popFirm() {
    std::shared_ptr<void> top = std::move(firm.back());
    firm.pop_back();
    return top;
  }
};

std::unordered_map<std::type_index, Pool>& pools() {
  static std::unordered_map<std::type_index, Pool> table;
  return table;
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
  while (pool.firm.size() > strength) pool.weak.insert(pool.popFirm());
}

std::shared_ptr<void> AdvancedFactory::takeOf(std::type_index type) {
  auto it = pools().find(type);
  if (it == pools().end()) return nullptr;
  Pool& pool = it->second;
  if (!pool.firm.empty()) return pool.popFirm();
  return pool.weak.take();
}

void AdvancedFactory::addRecoverOf(std::type_index type, std::shared_ptr<void> object) {
  Pool& pool = pools()[type];
  if (std::find(pool.firm.begin(), pool.firm.end(), object) != pool.firm.end()) return;
  // One look-up of the weak set, however large: its insert tells an object it holds already.
  if (pool.firm.size() >= pool.strength) pool.weak.insert(object);
  else if (!pool.weak.contains(object)) pool.firm.push_back(std::move(object));
}

size_t AdvancedFactory::firmCountOf(std::type_index type) {
  auto it = pools().find(type);
  return it == pools().end() ? 0 : it->second.firm.size();
}

bool AdvancedFactory::hasPoolOf(std::type_index type) { return pools().count(type) != 0; }

void AdvancedFactory::resetForTesting() { pools().clear(); }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::AdvancedFactory::resetForTesting);
