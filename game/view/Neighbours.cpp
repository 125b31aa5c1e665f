#include "game/view/Neighbours.h"

#include <memory>
#include <string_view>

#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/app/ShellNeighbours.h"
#include "game/app/TaskController.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlTask.h"
#include "game/control/ControlTips.h"
#include "game/control/ControlUserLoad.h"
#include "game/handle/ArmyData.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/handle/GetRewardCoolDown.h"
#include "game/handle/LoginManager.h"
#include "game/handle/PVPDataManager.h"
#include "game/handle/Services.h"
#include "game/handle/UserInfoManager.h"
#include "game/net/card.h"
#include "game/net/combat.h"

namespace view {
namespace {

template <typename T>
std::shared_ptr<T> held(std::string_view field) {
  auto frame = app::AllData::exists() ? app::AllData::getInstance().mainFrame() : nullptr;
  if (!frame) return nullptr;
  auto h = frame->controllerAs<app::Held<T>>(field);
  return h ? h->held() : nullptr;
}

std::shared_ptr<game::control::ControlTask> quests() {
  auto frame = app::AllData::exists() ? app::AllData::getInstance().mainFrame() : nullptr;
  auto h = frame ? frame->controllerAs<app::TaskController>("controlTask") : nullptr;
  return h ? h->task() : nullptr;
}

}  // namespace

void wireNeighbours() {
  handle::LoginNeighbours n;
  n.armDailyReset = [](uint32_t seconds) {
    if (auto load = held<game::control::ControlUserLoad>("controlUserLoad")) load->mt_djs(seconds);
  };
  n.stageProgress = [](const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
    if (auto copy = held<game::control::ControlCopy>("copyCount")) copy->getServerInfo(reply);
  };
  n.filterTaskList = [](const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
    if (auto task = quests()) task->filterTaskList(reply);
  };
  n.checkSectTask = [](uint32_t taskId) {
    if (auto task = quests()) task->checkSectTask(taskId);
  };
  n.checkAllianceTask = [](uint32_t taskId) {
    if (auto task = quests()) task->checkAllianceTask(taskId);
  };
  n.lotteryCooldowns = [] { handle::GetRewardCoolDown::getBangpaiRewardCdTime(); };
  handle::LoginManager::setNeighbours(std::move(n));
  handle::setTipsRun([](uint32_t kind, const std::vector<rt::Value>& args) {
    if (auto tips = held<game::control::ControlTips>("controlTips")) tips->run(kind, args);
  });
  handle::GetFriendListCout::installBridge();

  auto& shell = app::shellNeighbours();
  shell.storeOpponentArmy = [](uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
    auto entry = std::make_shared<handle::ArmyData>();
    entry->userID = userId;
    entry->army = std::move(army);
    handle::PVPDataManager::addArmyData(std::move(entry));
  };
  shell.powerTimeOut = [] { handle::UserInfoManager::getInstance().powerTimeOut(); };
  shell.energyTimeOut = [] { handle::UserInfoManager::getInstance().energyTimeOut(); };
  shell.clearGuildWarInfo = [] { handle::BangZhanManager::bangzhanInfo().reset(); };
  shell.guildWarInfo = [] { return handle::BangZhanManager::bangzhanInfo().get(); };
  shell.applyAward = [](const rt::Value& container, const std::shared_ptr<game::net::Stru_AWARD_INFO>& award) {
    auto* display = container.asNative<rt::DisplayObject>();
    if (!award || !display) return;
    handle::AwardDataManager::getAwardData(std::static_pointer_cast<rt::DisplayObject>(display->shared_from_this()),
                                           *award);
  };
}

}  // namespace view
