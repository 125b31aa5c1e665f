#include "game/handle/BangZhanManager.h"

#include <algorithm>
#include <string>
#include <utility>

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
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;
using Callback = BangZhanManager::Callback;

struct State {
  std::shared_ptr<SC_PACK_GUILD_FIGHTING_INFO_RS> info;
  double endTime = 0;
  std::optional<model::AllianceEvent> event;
  Callback infoDone, start, defend, nemesis, stop;
  // Held weakly: a screen closed meanwhile gets no panel.
  GainsPanel stopPanel;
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

// The reads of the war repeat once; what changes the war (a start, the defenders, its end) is never sent
// again on its own.
constexpr RequestOptions kWarRead{.repeat = 1, .alertOnFailure = true};
constexpr RequestOptions kWarChange{.changesState = true};

// Sends; the accepted reply goes to `onAccepted`. A refusal is logged and shown (after `onRefused`); a reply
// of another id reopens the login window. A body that ends early has been logged by its decoder and has the
// connection's alert, and a request that fails for good has had the connection's retry alert; a change of
// the war that lost its answer says its outcome is unknown. None is a login matter (a lost one runs `lost`
// when given). The slot is emptied on every outcome but success.
template <typename Rq>
void send(std::shared_ptr<Rq> rq, RequestOptions options, AcceptedHandler<Rq> onAccepted, Callback& slot,
          std::function<void()> onRefused = {}, std::function<void()> lost = {}) {
  request(std::move(rq), options, nullptr, std::move(onAccepted),
          [&slot, onRefused = std::move(onRefused), lost = std::move(lost)](const RequestFault& fault) {
            showLost(fault);
            if (fault.why == RequestFailure::NoReply && lost) return lost();
            slot = nullptr;
            const auto source = frame::LogSource::ofClass("BangZhanManager");
            if (game::control::reactToWrongId(fault, source, std::string(typename Rq::Reply().className()) + " ",
                                              [] { all().socketIdError(); }))
              return;
            if (!fault.refused()) return;
            if (onRefused) onRefused();
            frame::g::log().pushLog(source, frame::LogType::_Warning,
                                    std::string(typename Rq::Reply().className()) + " miResult " +
                                        std::to_string(fault.result));
            all().socketError(fault.result);
          });
}

void onInfo(SC_PACK_GUILD_FIGHTING_INFO_RS& reply) {
  auto rs = std::make_shared<SC_PACK_GUILD_FIGHTING_INFO_RS>(reply);
  auto& s = state();
  s.info = rs;
  temp().setBangzhanDataInvalid(false);
  const double end = frame::g::time().getTime() + BangZhanManager::kWarLengthMs -
                     static_cast<double>(rs->miFightingOpenTime) * 1000 + BangZhanManager::kWarEndMarginMs;
  s.endTime = std::max(0.0, end);
  setDefenders(*rs);
  runOnce(s.infoDone);
}

void onStart(SC_PACK_START_GUILD_COMBAT_RS&) {
  if (auto& info = state().info; info && info->miFightingCount > 0) --info->miFightingCount;
  temp().setWaiwuCurTab(1);
  runOnce(state().start);
}

void onDefend(SC_PACK_GUILD_CHANGE_DEFENSIVE_RS&) { runOnce(state().defend); }

void onNemesis(SC_PACK_GUILD_NEMESIS_RS& rs) {
  auto enemies = all().info().allianceEnemy();
  enemies.delAll();
  for (const auto& record : *rs.miNemesisList) {
    const auto guild = AllianceManager::guildFromRecord(*record, GuildForm::Found);
    enemies.addItem(guild);
    AllianceManager::retainBangPai(guild);
  }
  runOnce(state().nemesis);
}

void onStop(SC_PACK_END_GUILD_COMBAT_RS& rs) {
  const GainsPanel panel = std::exchange(state().stopPanel, {});
  if (panel.on.expired()) applyAward(*rs.moAward);
  else applyAward(*rs.moAward, panel);
  runOnce(state().stop);
}

}  // namespace

std::shared_ptr<SC_PACK_GUILD_FIGHTING_INFO_RS>& BangZhanManager::bangzhanInfo() { return state().info; }
double& BangZhanManager::bangzhanEndTime() { return state().endTime; }
std::optional<model::AllianceEvent>& BangZhanManager::bangZhanEvent() { return state().event; }

void BangZhanManager::getBangZhanInfo(Callback callBack) {
  state().infoDone = std::move(callBack);
  send(std::make_shared<CS_PACK_GUILD_FIGHTING_INFO_RQ>(), kWarRead, onInfo, state().infoDone);
}

void BangZhanManager::startBangZhan(uint32_t guildId, Callback callback) {
  state().start = std::move(callback);
  auto rq = std::make_shared<CS_PACK_START_GUILD_COMBAT_RQ>();
  rq->miDuelGuildID = guildId;
  send(rq, kWarChange, onStart, state().start);
}

void BangZhanManager::changeDefensive(const std::vector<uint32_t>& userIds, Callback callback) {
  state().defend = std::move(callback);
  auto rq = std::make_shared<CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>();
  rq->miUserList->assign(userIds.begin(), userIds.end());
  // A refusal puts the screen back on the defenders the server still has.
  send(rq, kWarChange, onDefend, state().defend, [] {
    if (state().info) setDefenders(*state().info);
  });
}

void BangZhanManager::getSudiList(Callback callback) {
  state().nemesis = std::move(callback);
  send(std::make_shared<CS_PACK_GUILD_NEMESIS_RQ>(), kWarRead, onNemesis, state().nemesis);
}

void BangZhanManager::stopBangZhan(Callback callback, GainsPanel panel) {
  state().stop = std::move(callback);
  state().stopPanel = std::move(panel);
  // Ending a war that fails for good calls nothing.
  send(std::make_shared<CS_PACK_END_GUILD_COMBAT_RQ>(), kWarChange, onStop, state().stop, {}, [] {
    state().stop = nullptr;
    state().stopPanel = {};
  });
}

}  // namespace handle
