#include "game/handle/BangZhanManager.h"

#include <algorithm>
#include <string>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/ReplyRead.h"
#include "game/handle/SocketPush.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = BangZhanManager::Callback;

constexpr SendFlags kWarSend{1, true, true, true};

struct State {
  std::shared_ptr<SC_PACK_GUILD_FIGHTING_INFO_RS> info;
  double endTime = 0;
  std::optional<model::AllianceEvent> event;
  Callback infoDone, start, defend, nemesis, stop;
  // Held weakly: a screen closed meanwhile gets no panel.
  std::weak_ptr<rt::DisplayObject> stopContainer;
};

State& state() {
  return LoginHandlers::current().state<State>();
}


void runOnce(Callback& slot) {
  Callback run = std::move(slot);
  slot = nullptr;
  if (run) run();
}

app::AllData& all() { return app::AllData::getInstance(); }
model::AS3TempModel temp() { return all().sys().asTemp(); }

// The working defender list: a new array, so its watchers hear of it.
void setDefenders(const SC_PACK_GUILD_FIGHTING_INFO_RS& info) {
  auto ids = rt::Array::create();
  for (const auto& member : *info.miOneselfDefensiveList) ids->push(rt::Value(member->miUserID));
  temp().setJuDianPlayerList(ids);
}

// The reply of the expected id with result 0. A refusal is logged and shown (after `onRefused`); another
// id and a body that ends early reopen the login window, as a request that fails for good does. The slot
// is emptied on every outcome but success.
template <typename Reply>
bool accepted(uint32_t id, lib::CustomByteArray& body, Reply& rs, Callback& slot,
              const std::function<void()>& onRefused = {}) {
  const ReplyRead read = readReply(id, body, rs);
  if (read == ReplyRead::Accepted) return true;
  slot = nullptr;
  if (read == ReplyRead::Refused) {
    if (onRefused) onRefused();
    frame::g::log().pushLog(frame::LogSource::ofClass("BangZhanManager"), frame::LogType::_Warning,
                            std::string(rs.className()) + " miResult " + std::to_string(rs.miResult));
    all().socketError(rs.miResult);
  } else {
    all().socketIdError();
  }
  return false;
}

// The final failure of a request: the login window reopens.
std::function<void()> lostWith(Callback& slot) {
  return [&slot] {
    slot = nullptr;
    all().socketIdError();
  };
}

void onInfo(uint32_t id, lib::CustomByteArray& body) {
  auto rs = std::make_shared<SC_PACK_GUILD_FIGHTING_INFO_RS>();
  if (!accepted(id, body, *rs, state().infoDone)) return;
  auto& s = state();
  s.info = rs;
  temp().setBangzhanDataInvalid(false);
  const double end = frame::g::time().getTime() + BangZhanManager::kWarLengthMs -
                     static_cast<double>(rs->miFightingOpenTime) * 1000 + BangZhanManager::kWarEndMarginMs;
  s.endTime = std::max(0.0, end);
  setDefenders(*rs);
  runOnce(s.infoDone);
}

void onStart(uint32_t id, lib::CustomByteArray& body) {
  SC_PACK_START_GUILD_COMBAT_RS rs;
  if (!accepted(id, body, rs, state().start)) return;
  if (auto& info = state().info; info && info->miFightingCount > 0) --info->miFightingCount;
  temp().setWaiwuCurTab(1);
  runOnce(state().start);
}

void onDefend(uint32_t id, lib::CustomByteArray& body) {
  SC_PACK_GUILD_CHANGE_DEFENSIVE_RS rs;
  // A refusal puts the screen back on the defenders the server still has.
  if (!accepted(id, body, rs, state().defend, [] {
        if (state().info) setDefenders(*state().info);
      }))
    return;
  runOnce(state().defend);
}

void onNemesis(uint32_t id, lib::CustomByteArray& body) {
  SC_PACK_GUILD_NEMESIS_RS rs;
  if (!accepted(id, body, rs, state().nemesis)) return;
  auto enemies = all().info().allianceEnemy();
  enemies.delAll();
  for (const auto& record : *rs.miNemesisList) {
    const auto guild = AllianceManager::guildFromRecord(*record, GuildForm::Found);
    enemies.addItem(guild);
    AllianceManager::retainBangPai(guild);
  }
  runOnce(state().nemesis);
}

void onStop(uint32_t id, lib::CustomByteArray& body) {
  SC_PACK_END_GUILD_COMBAT_RS rs;
  auto container = state().stopContainer.lock();
  state().stopContainer.reset();
  if (!accepted(id, body, rs, state().stop)) return;
  AwardDataManager::getAwardData(container, *rs.moAward, container != nullptr);
  runOnce(state().stop);
}

}  // namespace

std::shared_ptr<SC_PACK_GUILD_FIGHTING_INFO_RS>& BangZhanManager::bangzhanInfo() { return state().info; }
double& BangZhanManager::bangzhanEndTime() { return state().endTime; }
std::optional<model::AllianceEvent>& BangZhanManager::bangZhanEvent() { return state().event; }

void BangZhanManager::getBangZhanInfo(Callback callBack) {
  state().infoDone = std::move(callBack);
  socketPush(std::make_shared<CS_PACK_GUILD_FIGHTING_INFO_RQ>(), onInfo, lostWith(state().infoDone), kWarSend);
}

void BangZhanManager::startBangZhan(uint32_t guildId, Callback callback) {
  state().start = std::move(callback);
  auto rq = std::make_shared<CS_PACK_START_GUILD_COMBAT_RQ>();
  rq->miDuelGuildID = guildId;
  socketPush(rq, onStart, lostWith(state().start), kWarSend);
}

void BangZhanManager::changeDefensive(const std::vector<uint32_t>& userIds, Callback callback) {
  state().defend = std::move(callback);
  auto rq = std::make_shared<CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>();
  rq->miUserList->assign(userIds.begin(), userIds.end());
  socketPush(rq, onDefend, lostWith(state().defend), kWarSend);
}

void BangZhanManager::getSudiList(Callback callback) {
  state().nemesis = std::move(callback);
  socketPush(std::make_shared<CS_PACK_GUILD_NEMESIS_RQ>(), onNemesis, lostWith(state().nemesis), kWarSend);
}

void BangZhanManager::stopBangZhan(Callback callback, std::shared_ptr<rt::DisplayObject> container) {
  state().stop = std::move(callback);
  state().stopContainer = container;
  // Ending a war that fails for good calls nothing.
  socketPush(std::make_shared<CS_PACK_END_GUILD_COMBAT_RQ>(), onStop,
             [] {
               state().stop = nullptr;
               state().stopContainer.reset();
             },
             kWarSend);
}

void BangZhanManager::resetForTesting() { LoginHandlers::current().drop<State>(); }

}  // namespace handle
