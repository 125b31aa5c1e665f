/*
 * Copies arena and card replies field by field into the models, and keeps a list of other players'
 * armies that lookup, removal and addition search by user id. The list belongs to the current
 * login handlers and is fetched from them on each call.
 */
#include "game/handle/PVPDataManager.h"
#include "game/handle/LoginHandlers.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "game/net/arena.h"
#include "game/net/card.h"

namespace handle {
namespace {

struct Armies {
  std::vector<std::shared_ptr<ArmyData>> list;
};

std::vector<std::shared_ptr<ArmyData>>& cache() { return LoginHandlers::current().state<Armies>().list; }

// The id is captured by value, so the predicate stays valid after this call returns; null entries
// never match.
auto byUser(uint32_t userID) {
  return [userID](const std::shared_ptr<ArmyData>& a) { return a && a->userID == userID; };
}

}  // namespace


void PVPDataManager::transData(const game::net::Stru_PLAYER_PVP_INFO_CL& info, model::InfoPlayerPVPModel& data) {
  data.setUserID(info.miUserID);
  data.setRank(info.miRank + 1u);
  data.setResultRank(info.miResultRank + 1u);
  data.setGroupID(info.miGroupID);
  data.setWinningStreak(info.miWinningStreak);
  data.setAwarded(info.mbAwarded);
  data.setLv(info.miLv);
  data.setHeadID(info.miHeadID);
  data.setPower(info.miPower);
  data.setStrName(info.mstrName);
  data.setMiCD(info.miCD);
}

model::InfoRoleCardModel PVPDataManager::transRoleData(const game::net::Stru_CARD_DISPLAY_INFO& data) {
  model::InfoRoleCardModel card;
  card.setServerId(data.miCardID);
  card.setPlanId(data.miCardTypeID);
  card.setLevel(data.miCardLv);
  card.setZhenFaSkillsId(data.moArmySkillID);
  return card;
}

std::shared_ptr<ArmyData> PVPDataManager::getArmyDataByID(uint32_t userID) {
  auto& list = cache();
  auto it = std::find_if(list.begin(), list.end(), byUser(userID));
  return it == list.end() ? nullptr : *it;
}

void PVPDataManager::delArmyDataByID(uint32_t userID) {
  auto& list = cache();
  auto it = std::find_if(list.begin(), list.end(), byUser(userID));
  if (it != list.end()) list.erase(it);
}

void PVPDataManager::addArmyData(std::shared_ptr<ArmyData> data) {
  if (!data) return;
  // The old entry goes before the push: with users 7 and 8 listed, adding 7 again leaves 8, 7.
  delArmyDataByID(data->userID);
  cache().push_back(std::move(data));
}

// This is the live list, so adding or removing an army while looping over it invalidates the
// loop's iterators.
const std::vector<std::shared_ptr<ArmyData>>& PVPDataManager::otherPlayerData() { return cache(); }

}  // namespace handle
