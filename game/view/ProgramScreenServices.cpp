#include "game/view/ProgramScreenServices.h"

#include <utility>

#include "game/handle/GetFriendListCout.h"
#include "game/handle/PVPDataManager.h"

namespace view {

ProgramScreenServices::ProgramScreenServices(std::shared_ptr<app::SoundPort> sounds) : shell_(std::move(sounds)) {}

std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> ProgramScreenServices::armyOf(uint32_t userId) {
  auto entry = handle::PVPDataManager::getArmyDataByID(userId);
  return entry ? entry->army : nullptr;
}

void ProgramScreenServices::storeArmy(uint32_t userId, const std::string& name,
                                      std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = userId;
  model::InfoPlayerPVPModel arena;
  arena.setUserID(userId);
  arena.setStrName(name);
  entry->pvpdata = arena;
  entry->army = std::move(army);
  handle::PVPDataManager::addArmyData(std::move(entry));
}

void ProgramScreenServices::refreshFriends(std::function<void()> done, std::function<void()> failed) {
  handle::GetFriendListCout::friendList(std::move(done), std::move(failed));
}

}  // namespace view
