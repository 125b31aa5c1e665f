/*
 * Keeps one watch function and one tick function per recovery kind, and starts or stops a frame
 * tick as the player's values change. Both public entries go through follow(), which registers the
 * watches once and then runs onChange() to settle the current state. onChange() asks the rules
 * whether recovery is needed, while onTick() applies one step and ends the tick when the rules
 * report nothing left to do. The ticking_ flags keep the adding and removing of the tick paired.
 */
#include "game/handle/UserInfoManager.h"
#include "game/handle/LoginHandlers.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace handle {
namespace {

using model::rules::Recovery;

struct Slot {
  std::unique_ptr<UserInfoManager> instance;
};

std::unique_ptr<UserInfoManager>& slot() { return LoginHandlers::current().state<Slot>().instance; }

rt::Value allInfo() { return rt::Value(app::AllData::getInstance().allInfo()); }

constexpr double kTickRate = 1;

}  // namespace

UserInfoManager& UserInfoManager::getInstance() {
  if (!slot()) slot().reset(new UserInfoManager());
  return *slot();
}

UserInfoManager::~UserInfoManager() {
  // Handlers dropped after the framework or the global root went took their watches and ticks with them.
  if (!frame::g::exists() || !app::AllData::exists()) return;
  for (Recovery which : {Recovery::Power, Recovery::Energy}) {
    const size_t i = index(which);
    // An empty watch means follow() never ran for this kind, so nothing was registered.
    if (!watch_[i]) continue;
    const bool power = which == Recovery::Power;
    frame::g::event().removeEventData(allInfo(), power ? "user.power" : "user.energy", watch_[i]);
    frame::g::event().removeEventData(allInfo(), power ? "user.powerMax" : "user.energyMax", watch_[i]);
    stopTick(which);
  }
}

void UserInfoManager::powerTimeOut() { follow(Recovery::Power); }
void UserInfoManager::energyTimeOut() { follow(Recovery::Energy); }

void UserInfoManager::follow(Recovery which) {
  const size_t i = index(which);
  if (!watch_[i]) {
    // The instance outlives its registrations: the destructor removes them.
    watch_[i] = rt::makeFunction([this, which] { onChange(which); });
    tick_[i] = rt::makeFunction([this, which] { onTick(which); });
    const bool power = which == Recovery::Power;
    frame::g::event().addEventData(allInfo(), power ? "user.power" : "user.energy", watch_[i]).release();
    frame::g::event().addEventData(allInfo(), power ? "user.powerMax" : "user.energyMax", watch_[i]).release();
  }
  // Runs on repeated calls too, so a value already short starts ticking without waiting for a
  // change.
  onChange(which);
}

void UserInfoManager::onChange(Recovery which) {
  const size_t i = index(which);
  if (!model::rules::recoveryNeeded(app::AllData::getInstance().info().user(), which)) {
    stopTick(which);
    return;
  }
  // Value and maximum share this watch, so a change during a running tick must not register it
  // twice.
  if (ticking_[i]) return;
  ticking_[i] = true;
  frame::g::event().addFPSEnterFrame(kTickRate, tick_[i]).release();
}

void UserInfoManager::onTick(Recovery which) {
  auto& all = app::AllData::getInstance();
  auto user = all.info().user();
  // The step may itself reach onChange() through the watches and stop the tick; stopTick() then
  // returns at its flag.
  if (!model::rules::recoveryTick(user, which, all.read())) stopTick(which);
}

void UserInfoManager::stopTick(Recovery which) {
  const size_t i = index(which);
  if (!ticking_[i]) return;
  ticking_[i] = false;
  frame::g::event().removeFPSEnterFrame(kTickRate, tick_[i]);
}

}  // namespace handle
