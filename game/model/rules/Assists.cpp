#include "game/model/rules/Assists.h"

#include "frame/g.h"

namespace model::rules {

InfoRoleCardModel assistCard(StrangerModel& row) {
  InfoRoleCardModel card = row.card();
  if (card.planId() != 0) return card;
  InfoRoleCardModel fresh;
  fresh.setPlanId(row.captionCardTypeId());
  fresh.setLevel(row.captionCardLv());
  row.setCard(fresh);
  frame::g::mlog("助战玩家" + std::to_string(row.id()) + "的卡牌为空, 用队长卡代替");
  return row.card();
}

bool storeZones(ZoneCfgModel_ArrayLib& list, const std::vector<ServerZone>& zones, uint32_t platformId) {
  if (zones.empty()) return false;
  list.delAll();
  for (const auto& z : zones) {
    ZoneCfgModel row;
    row.setMiPlatformID(platformId);
    row.setMiStatus(z.status);
    row.setMiZoneID(z.zoneId);
    row.setMstrZoneName(z.name);
    list.addItem(row);
  }
  return true;
}

}  // namespace model::rules
