/*
 * Sends an arena duel, free or paid, and applies the server's answer to the local player data
 * before the battle's rounds are downloaded. The base class stores the caller's callbacks and
 * calls start(); a reply goes to onDuelReply(), the cool-down refusal to offerPaidDuel(), and
 * other refusals back to the base. A confirmed offer passes through paidDuel(), which marks the
 * scratch record as paid and calls start() again, so both kinds of duel share one request path.
 */
#include "game/control/ControlPK.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/ArenaRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_temp.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
namespace {

// Passed to the three hand-finish quest bridges after a duel reply, whether the duel was won or
// lost.
constexpr int32_t kQuestDuel = 44;

}  // namespace

std::shared_ptr<ControlPK> ControlPK::create(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys,
                                             Hooks hooks) {
  auto self = std::make_shared<ControlPK>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridge();
  return self;
}

// The two hooks are moved out one by one, so the second is still intact after the base has taken
// the first.
ControlPK::ControlPK(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks)
    : BattleFetcher(std::move(info), std::move(sys), std::move(hooks.fetch), keys::kPKKey, true),
      loop_(loop),
      storeOpponentArmy_(std::move(hooks.storeOpponentArmy)) {}

void ControlPK::start() {
  // Read once and captured by value below, so a later change of the scratch flag can't alter what
  // the reply charges.
  auto temp = sys_.asTemp();
  const bool paid = temp.PvPUseGoldFight() == 1;
  auto rq = std::make_shared<net::CS_PACK_PLAYER_PVP_DUEL_RQ>();
  rq->miDueledUserID = temp.PvPFightID();
  rq->miPosCount = 9;
  *rq->moPosSet = formation(info_, sys_, 0).slots;
  rq->miDuelType = paid ? 1 : 0;
  fetch(
      rq, kFightStart, "[通知:后端]获取战斗错误，包ID没有对应上",
      [this, paid](net::SC_PACK_PLAYER_PVP_DUEL_RS& rs) { onDuelReply(rs, paid); },
      [this](uint32_t code) {
        if (code == kCoolDownRunning) {
          offerPaidDuel();
          return;
        }
        refuseStart(code);
      });
}

void ControlPK::onDuelReply(net::SC_PACK_PLAYER_PVP_DUEL_RS& rs, bool paid) {
  auto battle = battleOfDuel(rs);
  auto temp = sys_.asTemp();
  if (storeOpponentArmy_) storeOpponentArmy_(temp.PvPFightID(), rs.moDetailArmy);
  publishBattle(battle);
  auto user = info_.user();
  // Energy is overwritten with the server's figure, while the ingots are reduced locally and stop
  // at 0 if the balance is below the price.
  user.setEnergy(static_cast<int32_t>(rs.miCurEnergy));
  if (paid) user.setRmb(std::max(0.0, user.rmb() - static_cast<double>(::model::rules::kPaidDuelIngots)));
  auto pvp = info_.userPVPData();
  const double now = loop_.wallClockMs();
  // Results 1 and 2 take the loss branch. The configured cool-down is in seconds: a value of 600
  // would put its end 600,000 ms after now. Without tables it counts as 0, so it ends at once.
  if (battle->combatResult == 1 || battle->combatResult == 2) {
    int64_t coolDown = 0;
    if (const ::model::ReadModel* tables = read())
      coolDown = ::model::progression::ClientVars(tables->clientVarsConfig()).integer(::model::progression::vars::kPkFailCD);
    temp.setPvPCDLastTime(now + static_cast<double>(coolDown) * 1000);
    pvp.setWinningStreak(0);
  } else {
    temp.setPvPCDLastTime(0);
    pvp.setMiCD(now);
    pvp.setWinningStreak(pvp.winningStreak() + 1);
  }
  fetchRemainingRounds([this](const std::shared_ptr<model::BattleModel>& added) {
    complete();
    logBattleJson(this, *added);
  });
  // Runs outside the rounds callback, so quest progress doesn't depend on that download.
  for (const char* hook : {keys::kQuestHandFinish, keys::kQuestSectHandFinish, keys::kQuestAllianceHandFinish})
    frame::g::event().runEventBridge(hook, kQuestDuel);
}

void ControlPK::offerPaidDuel() {
  // The duel does not happen now: the flag must not hold the daily reset and the polls. The confirm
  // action sets it again.
  info_.game().setInGame(false);
  std::weak_ptr<ControlPK> weak = sharedAs(this);
  auto confirm = rt::makeFunction([weak] {
    if (auto self = weak.lock()) self->paidDuel();
  });
  const auto answers = frame::g::event().runEventBridge(keys::kBuyPrompt, keys::kBuyPKCDAlert, rt::Value(confirm));
  // With no handler for the prompt nobody could run the confirm action, so the caller gets its
  // failure now instead of waiting.
  if (answers.empty()) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "没有购买提示, 付费决斗无法提供");
    failed();
  }
}

void ControlPK::paidDuel() {
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  publishFetchKey(key());
  // Must be set before start(), which reads it to choose the duel type and the price.
  sys_.asTemp().setPvPUseGoldFight(1);
  auto game = info_.game();
  game.setInGame(true);
  game.setInGameReplay(false);
  start();
  frame::g::event().runEventBridge(keys::kCloseGuide);
}

}  // namespace game::control
