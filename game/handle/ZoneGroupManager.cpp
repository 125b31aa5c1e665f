#include "game/handle/ZoneGroupManager.h"
#include "game/handle/LoginHandlers.h"

#include <algorithm>

namespace handle {
namespace {

struct Store {
  ZoneGroupManager::GroupList groups = std::make_shared<std::vector<std::shared_ptr<ZoneGroupVO>>>();
  ZoneGroupManager::ZoneList recommended = std::make_shared<std::vector<ZoneVO>>();
};

Store& store() {
  return LoginHandlers::current().state<Store>();
}

}  // namespace

void ZoneGroupManager::addZoneGroup(std::shared_ptr<ZoneGroupVO> group) {
  if (!group) return;
  delZoneGroupByID(group->zoneGroupID);
  store().groups->push_back(std::move(group));
}

void ZoneGroupManager::delZoneGroupByID(uint32_t id) {
  auto& groups = *store().groups;
  std::erase_if(groups, [id](const auto& g) { return g->zoneGroupID == id; });
}

std::shared_ptr<ZoneGroupVO> ZoneGroupManager::getZoneGroupByID(uint32_t id) {
  for (const auto& g : *store().groups)
    if (g->zoneGroupID == id) return g;
  return nullptr;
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

void ZoneGroupManager::resetForTesting() { LoginHandlers::current().drop<Store>(); }

}  // namespace handle
