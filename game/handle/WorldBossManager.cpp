#include "game/handle/WorldBossManager.h"

#include <cmath>
#include <string>

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/AlertManager.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "ui/language/LanguageManage.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = WorldBossManager::Callback;

constexpr RequestOptions kBossRead{.repeat = 1, .alertOnFailure = true};
// An inspiration is bought: never sent again on its own.
constexpr RequestOptions kInspire{.changesState = true};
constexpr RequestOptions kActivitySend{.repeat = 1, .keepConnection = true, .alertOnFailure = true};

struct Slot {
  Callback ok, fail;
};

struct State {
  std::shared_ptr<SC_PACK_PLAYER_BOSS_INST_INFO_RS> boss;
  Slot info, inspire, activity;
};

State& state() {
  return LoginHandlers::current().state<State>();
}


app::AllData& all() { return app::AllData::getInstance(); }
double now() { return frame::g::time().getTime(); }

void log(const std::string& line) {
  frame::g::log().pushLog(frame::LogSource::ofClass("WorldBossManager"), frame::LogType::_Warning, line);
}

// The slot's ok callback, taken out (with its failure twin) before it runs.
void runOk(Slot& slot) {
  Callback run = std::move(slot.ok);
  slot = {};
  if (run) run();
}
void runFail(Slot& slot) {
  Callback run = std::move(slot.fail);
  slot = {};
  if (run) run();
}

// A reply that could not be read: the player is told the request failed, and stays where he is.
void failureAlert() {
  auto alert = AlertManager::getAlert();
  if (!alert) return;
  alert->setTitle(ui::language().getString(std::string(keys::kWorldBossAlertTitle)));
  alert->setContent(ui::language().getString(std::string(keys::kWorldBossFailed)));
  alert->setClickClose(true);
  alert->addButton(std::string(keys::kWorldBossAlertOk));
}

// The boss requests' endings other than success. A refusal is logged and shows the server's text; a reply of
// another id, or a request that fails for good, reopens the login window (the connection has alerted for the
// latter); a reply cut short has the failure alert. No callback runs but the failure callback of a reply cut
// short, the one ending that leaves the player where he is with nothing changed.
template <typename Reply>
FaultHandler bossFault(Slot& slot, std::string_view refusedLine) {
  return [&slot, refusedLine](const RequestFault& fault) {
    Slot ended = std::move(slot);
    slot = {};
    if (game::control::reactToWrongId(fault, frame::LogSource::ofClass("WorldBossManager"),
                                      std::string(Reply().className()) + " ", [] { all().socketIdError(); }))
      return;
    if (fault.changeNeverSent()) {
      all().connectFailed();
      if (ended.fail) ended.fail();
      return;
    }
    if (fault.outcomeUnknown()) {
      // An inspiration that may have been bought: said once, and the screen stands again.
      log(std::string(Reply().className()) + " lost");
      all().outcomeUnknown();
      if (ended.fail) ended.fail();
      return;
    }
    switch (fault.why) {
      case RequestFailure::Refused:
        log(std::string(refusedLine));
        all().socketError(fault.result);
        break;
      case RequestFailure::ShortBody:
        log("short reply " + std::to_string(fault.replyId));
        failureAlert();
        if (ended.fail) ended.fail();
        break;
      case RequestFailure::NoReply:
        log(std::string(Reply().className()) + " failed");
        all().socketIdError();
        break;
      case RequestFailure::WrongId: break;
    }
  };
}

void activityRetryLater() { all().sys().asTemp().setGetActiveInfoNextTime(now() + WorldBossManager::kActivityRetryMs); }

void onActivitiesNotAccepted(const RequestFault& fault) {
  // A reply of another id is none of this request's: nothing changes and no callback runs.
  if (fault.why == RequestFailure::WrongId) {
    frame::g::log().pushLog(frame::LogSource::ofClass("WorldBossManager"), frame::LogType::_Warning,
                            "activity list: reply of another id " + fault.idText());
    state().activity = {};
    return;
  }
  activityRetryLater();
  if (fault.refused()) {
    // Tried again in ten minutes, without a word to the player.
    state().activity = {};
    return;
  }
  // A reply that came but cannot be used has the failure alert; a lost one has had the connection's.
  if (fault.why != RequestFailure::NoReply) failureAlert();
  runFail(state().activity);
}

void onActivities(SC_PACK_PLAYER_ACTIVITY_LIST_RS& rs) {
  const double at = now();
  all().sys().asTemp().setGetActiveInfoNextTime(at + static_cast<double>(rs.miNextRefreshTime) * 1000);
  auto list = all().info().copy().activityServerInfo();
  list.delAll();
  for (const auto& record : *rs.moActivityList) {
    const auto w = model::cards::activityWindow(record->miActivityID, record->miRemainStartTime, record->miRemainEndTime, at);
    model::ActivityServerModel activity;
    activity.setActivityID(w.id);
    activity.setActivityStartTime(w.start);
    activity.setActivityEndTime(w.end);
    list.addItem(activity);
  }
  runOk(state().activity);
}

}  // namespace

std::shared_ptr<SC_PACK_PLAYER_BOSS_INST_INFO_RS>& WorldBossManager::bossInfo() { return state().boss; }

void WorldBossManager::getWorldBossInfo(uint32_t instanceId, Callback ok, Callback fail) {
  state().info = {std::move(ok), std::move(fail)};
  auto rq = std::make_shared<CS_PACK_PLAYER_BOSS_INST_INFO_RQ>();
  rq->miInstID = instanceId;
  request(
      rq, kBossRead, nullptr,
      [](SC_PACK_PLAYER_BOSS_INST_INFO_RS& rs) {
        state().boss = std::make_shared<SC_PACK_PLAYER_BOSS_INST_INFO_RS>(rs);
        runOk(state().info);
      },
      bossFault<SC_PACK_PLAYER_BOSS_INST_INFO_RS>(state().info, keys::kLogBossStateRefused));
}

void WorldBossManager::sendGuWu(uint32_t instanceId, Callback ok, Callback fail) {
  state().inspire = {std::move(ok), std::move(fail)};
  auto rq = std::make_shared<CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ>();
  rq->miInstID = instanceId;
  request(
      rq, kInspire, nullptr,
      [](SC_PACK_PLAYER_BOSS_INST_BUFFER_RS&) {
        if (auto& boss = state().boss) ++boss->miBufferTimes;
        runOk(state().inspire);
      },
      bossFault<SC_PACK_PLAYER_BOSS_INST_BUFFER_RS>(state().inspire, keys::kLogInspireRefused));
}

void WorldBossManager::getActivityInfo(Callback ok, Callback fail) {
  state().activity = {std::move(ok), std::move(fail)};
  request(std::make_shared<CS_PACK_PLAYER_ACTIVITY_LIST_RQ>(), kActivitySend, nullptr, onActivities,
          onActivitiesNotAccepted);
}

}  // namespace handle
