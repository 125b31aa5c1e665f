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
#include "game/handle/ReplyRead.h"
#include "game/handle/SocketPush.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = WorldBossManager::Callback;

constexpr SendFlags kBossSend{1, true, true, true};
constexpr SendFlags kActivitySend{1, false, true, true};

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

// The boss requests' reading: a refusal is shown, everything else that is not success reopens the login
// window; neither calls back.
template <typename Reply>
bool bossAccepted(uint32_t id, lib::CustomByteArray& body, Reply& rs, Slot& slot) {
  const ReplyRead read = readReply(id, body, rs);
  if (read == ReplyRead::Accepted) return true;
  slot = {};
  if (read == ReplyRead::Refused) {
    log(std::string(rs.className()) + " miResult " + std::to_string(rs.miResult));
    all().socketError(rs.miResult);
  } else {
    log(std::string(Reply::ID == id ? "short reply " : "reply of another id ") + std::to_string(id));
    all().socketIdError();
  }
  return false;
}

std::function<void()> bossLost(Slot& slot, const char* what) {
  return [&slot, what] {
    slot = {};
    log(std::string(what) + " failed");
    all().socketIdError();
  };
}

void activityRetryLater() { all().sys().asTemp().setGetActiveInfoNextTime(now() + WorldBossManager::kActivityRetryMs); }

void onActivities(uint32_t id, lib::CustomByteArray& body) {
  SC_PACK_PLAYER_ACTIVITY_LIST_RS rs;
  switch (readReply(id, body, rs)) {
    case ReplyRead::Accepted: break;
    case ReplyRead::Refused:
      // Tried again in ten minutes, without a word to the player.
      state().activity = {};
      activityRetryLater();
      return;
    case ReplyRead::WrongId:
    case ReplyRead::Short:
      activityRetryLater();
      all().socketIdError();
      runFail(state().activity);
      return;
  }
  const double at = now();
  all().sys().asTemp().setGetActiveInfoNextTime(at + static_cast<double>(rs.miNextRefreshTime) * 1000);
  const double seconds = std::trunc(at / 1000);
  auto list = all().info().copy().activityServerInfo();
  list.delAll();
  for (const auto& record : *rs.moActivityList) {
    model::ActivityServerModel activity;
    activity.setActivityID(record->miActivityID);
    activity.setActivityStartTime(seconds + record->miRemainStartTime);
    activity.setActivityEndTime(seconds + record->miRemainEndTime);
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
  socketPush(
      rq,
      [](uint32_t id, lib::CustomByteArray& body) {
        auto rs = std::make_shared<SC_PACK_PLAYER_BOSS_INST_INFO_RS>();
        if (!bossAccepted(id, body, *rs, state().info)) return;
        state().boss = rs;
        runOk(state().info);
      },
      bossLost(state().info, "boss state"), kBossSend);
}

void WorldBossManager::sendGuWu(uint32_t instanceId, Callback ok, Callback fail) {
  state().inspire = {std::move(ok), std::move(fail)};
  auto rq = std::make_shared<CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ>();
  rq->miInstID = instanceId;
  socketPush(
      rq,
      [](uint32_t id, lib::CustomByteArray& body) {
        SC_PACK_PLAYER_BOSS_INST_BUFFER_RS rs;
        if (!bossAccepted(id, body, rs, state().inspire)) return;
        if (auto& boss = state().boss) ++boss->miBufferTimes;
        runOk(state().inspire);
      },
      bossLost(state().inspire, "inspire"), kBossSend);
}

void WorldBossManager::getActivityInfo(Callback ok, Callback fail) {
  state().activity = {std::move(ok), std::move(fail)};
  socketPush(std::make_shared<CS_PACK_PLAYER_ACTIVITY_LIST_RQ>(), onActivities,
             [] {
               activityRetryLater();
               runFail(state().activity);
             },
             kActivitySend);
}

void WorldBossManager::resetForTesting() { LoginHandlers::current().drop<State>(); }

}  // namespace handle
