#include "game/handle/ZoneGroupManager.h"
#include "game/handle/LoginHandlers.h"

#include <algorithm>
#include <unordered_map>

namespace handle {
namespace {

struct Store {
  ZoneGroupManager::GroupList groups = std::make_shared<std::vector<std::shared_ptr<ZoneGroupVO>>>();
  ZoneGroupManager::ZoneList recommended = std::make_shared<std::vector<ZoneVO>>();
  // The first group of each id in `groups`, for the list and length it was built over: a list set
  // from outside, or changed in place by a holder, is entered again.
  std::unordered_map<uint32_t, std::shared_ptr<ZoneGroupVO>> byId;
  const void* indexed = nullptr;
  size_t indexedSize = 0;
};

Store& store() {
  return LoginHandlers::current().state<Store>();
}

Store& indexedStore() {
  Store& s = store();
  if (s.indexed == s.groups.get() && s.indexedSize == s.groups->size()) return s;
  s.byId.clear();
  for (const auto& g : *s.groups) s.byId.emplace(g->zoneGroupID, g);
  s.indexed = s.groups.get();
  s.indexedSize = s.groups->size();
  return s;
}

}  // namespace

void ZoneGroupManager::addZoneGroup(std::shared_ptr<ZoneGroupVO> group) {
  if (!group) return;
  delZoneGroupByID(group->zoneGroupID);
  Store& s = indexedStore();
  s.byId.emplace(group->zoneGroupID, group);
  s.groups->push_back(std::move(group));
  s.indexedSize = s.groups->size();
}

void ZoneGroupManager::delZoneGroupByID(uint32_t id) {
  Store& s = indexedStore();
  // Only a present id costs a pass over the list.
  if (!s.byId.erase(id)) return;
  std::erase_if(*s.groups, [id](const auto& g) { return g->zoneGroupID == id; });
  s.indexedSize = s.groups->size();
}

std::shared_ptr<ZoneGroupVO> ZoneGroupManager::getZoneGroupByID(uint32_t id) {
  Store& s = indexedStore();
  auto it = s.byId.find(id);
  return it == s.byId.end() ? nullptr : it->second;
}

void ZoneGroupManager::addRecommendServer(const ZoneVO& zone) { store().recommended->push_back(zone); }
void ZoneGroupManager::clearRecommendServer() { store().recommended->clear(); }

const ZoneGroupManager::GroupList& ZoneGroupManager::zonelist() { return store().groups; }
void ZoneGroupManager::setZonelist(GroupList list) {
  store().groups = list ? std::move(list) : std::make_shared<std::vector<std::shared_ptr<ZoneGroupVO>>>();
}
const ZoneGroupManager::ZoneList& ZoneGroupManager::recommendZoneList() { return store().recommended; }
void ZoneGroupManager::setRecommendZoneList(ZoneList list) {
  store().recommended = list ? std::move(list) : std::make_shared<std::vector<ZoneVO>>();
}

}  // namespace handle
