#include "game/model/rules/Assists.h"

#include <cmath>

#include "frame/g.h"

namespace model::rules {

size_t addAssists(StrangerModel_ArrayLib& list, const std::vector<ServerAssist>& records, double deviceMs) {
  size_t added = 0;
  const double nowSec = std::floor(deviceMs / 1000);
  for (const auto& r : records) {
    if (list.getItem("id", static_cast<double>(r.id))) continue;
    StrangerModel row;
    row.setId(r.id);
    row.setName(r.name);
    row.setLoginedTime(r.loginedTime);
    row.setStatus(r.status);
    row.setFriendLv(r.friendLv);
    row.setFriendPower(r.friendPower);
    row.setRelation(r.relation);
    row.setCaptionCardTypeId(r.captainTypeId);
    row.setCaptionCardLv(r.captainLv);
    row.setFriendBlessing(static_cast<uint32_t>(nowSec + r.cooldownSeconds));
    list.addItem(row);
    ++added;
  }
  return added;
}

bool assistFetchNeeded(size_t assistRows, size_t availableFriends) {
  return assistRows < 2 || assistRows + availableFriends < 5;
}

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
