/*
 * Sends the attack on a guild-war stronghold and turns the accepted reply into either an award or
 * a battle to replay. Control runs from start() through the inherited fetch to onAttackReply,
 * which updates energy first and then splits on the combat result. A refusal and a win without a
 * fight both pass through backToGuildWar; only the battle path reaches complete(), after its
 * remaining rounds have arrived.
 */
#include "game/control/ControlBangZhan.h"

#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
std::shared_ptr<ControlBangZhan> ControlBangZhan::create(::model::InfoModel info, ::model::SystemModel sys, Hooks hooks) {
  auto self = std::make_shared<ControlBangZhan>(std::move(info), std::move(sys), std::move(hooks));
  self->registerBridge();
  return self;
}

// hooks.fetch is copied into the base before the whole struct is moved into extra_; bases are
// initialised first, so the order holds.
ControlBangZhan::ControlBangZhan(::model::InfoModel info, ::model::SystemModel sys, Hooks hooks)
    : BattleFetcher(std::move(info), std::move(sys), hooks.fetch, keys::kBangZhanKey, true), extra_(std::move(hooks)) {}

void ControlBangZhan::start() {
  auto rq = std::make_shared<net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ>();
  const uint32_t stronghold = sys_.asTemp().attackJuDianID();
  // The record counts strongholds from 1 and the request from 0: 3 is sent as 2. The test keeps an
  // unsigned 0 from wrapping to 4294967295.
  rq->miAttackIdx = stronghold > 0 ? stronghold - 1 : 0;
  rq->miAttackType = 0;
  rq->miPosCount = 9;
  *rq->moPosSet = formation(info_, sys_, 0).slots;
  fetch(
      rq, kFightStart, "[通知:后端]获取帮派战斗错误，包ID没有对应上",
      [this](net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs) { onAttackReply(rs); },
      [this](uint32_t code) {
        // Every refusal, the cool-down code included, goes back to the war with the server's text.
        backToGuildWar();
        refuseStart(code);
      });
}

void ControlBangZhan::backToGuildWar() {
  if (extra_.clearGuildWarInfo) extra_.clearGuildWarInfo();
  sys_.asTemp().setWaiwuCurTab(1);
  scene::switchModule(keys::kBangZhanView);
}

void ControlBangZhan::onAttackReply(net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs) {
  auto user = info_.user();
  const auto energy = static_cast<int32_t>(rs.miCurEnergy);
  // Must run before setEnergy, as it compares the old energy with the new. With a cap of 50, going
  // from 50 to 45 restarts the count-down; 45 to 40 leaves it running.
  if (user.energy() >= user.energyMax() && energy < user.energyMax()) {
    int64_t period = 0;
    if (const ::model::ReadModel* tables = read())
      period = ::model::progression::ClientVars(tables->clientVarsConfig()).integer("energyCD");
    user.setEnergyNextTime(static_cast<double>(period));
  }
  user.setEnergy(energy);
  if (rs.miCombatResult == kTakenWithoutFight) {
    // No fight to replay: the award is given here, and no battle screen waits for the flag.
    info_.game().setInGame(false);
    backToGuildWar();
    if (extra_.applyAward)
      extra_.applyAward(frame::g::bridge().getObjByName(keys::kJuDianView, false), rs.moAward);
    return;
  }
  auto battle = battleOfStronghold(rs);
  if (extra_.storeOpponentArmy) extra_.storeOpponentArmy(sys_.asTemp().PvPFightID(), rs.moDetailArmy);
  // Publishing comes before the rounds request, which works on the published battle.
  publishBattle(battle);
  fetchRemainingRounds([this](const std::shared_ptr<model::BattleModel>&) { complete(); });
}

}  // namespace game::control
