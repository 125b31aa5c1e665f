/*
 * Turns a bridge run into a world-boss request and applies the reply to the player's state.
 * start() reads the scratch record and the clock, settles whether this is a paid restart, and
 * sends; that decision travels with the request into onStartReply(). There the battle is published
 * first, then costs, power, wave and balance are written, and complete() runs after them so its
 * callback finds them in place.
 */
#include "game/control/ControlWorldBoss.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlPK.h"
#include "game/model/info_copy.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
namespace {


}  // namespace

std::shared_ptr<ControlWorldBoss> ControlWorldBoss::create(rt::FrameLoop& loop, ::model::InfoModel info,
                                                           ::model::SystemModel sys, FetchHooks hooks) {
  auto self = std::make_shared<ControlWorldBoss>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridge();
  return self;
}

ControlWorldBoss::ControlWorldBoss(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, FetchHooks hooks)
    : BattleFetcher(std::move(info), std::move(sys), std::move(hooks), keys::kWorldBossKey, true), loop_(loop) {}

void ControlWorldBoss::start() {
  auto temp = sys_.asTemp();
  bool paid = false;
  if (temp.worldBossMoneyFight()) {
    // At exactly the next-fight time the cool-down counts as over: with a next time of 5000, clock
    // 4999 is paid and 5000 is not.
    if (loop_.wallClockMs() < temp.worldBossFightNextTime()) {
      paid = true;
    } else {
      temp.setWorldBossMoneyFight(false);  // the cool-down ran out: an ordinary fight, free
    }
  }
  auto rq = std::make_shared<net::CS_PACK_PLAYER_BOSS_INST_START_RQ>();
  rq->miInstID = temp.worldBossID();
  rq->miStartType = paid ? 1 : 0;
  rq->miPosCount = 9;
  *rq->moPosSet = formation(info_, sys_, 0).slots;
  // The reply handler captures paid by value, so the charge follows the request as sent even if
  // the flag or the clock has moved on since.
  fetch(
      rq, kFightStart, "[通知:后端]获取战斗错误，包ID没有对应上",
      [this, paid](net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs) { onStartReply(rs, paid); },
      [this](uint32_t code) {
        if (code == kCoolDownRunning) {
          failed();  // no alert
          return;
        }
        refuseStart(code);
      });
}

void ControlWorldBoss::onStartReply(net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs, bool paid) {
  auto battle = battleOfWorldBoss(rs);
  publishBattle(battle);
  auto user = info_.user();
  // Without tables or a matching gate row no gate charge is made, but the rest of the reply still
  // applies.
  if (const ::model::ReadModel* tables = read()) {
    if (auto row = tables->copySmall().getItem("gate_id", static_cast<int32_t>(info_.copy().small()))) {
      using namespace ::model::cards;
      if (auto cost = fightCharge(*row, FightKind::WorldBoss, FightReply::Start, 0)) payFight(user, *cost);
    }
  }
  // Set after payFight, so the server's spirit value is the one that stands.
  user.setPower(static_cast<int32_t>(rs.miCurSpirit));
  info_.game().setField(static_cast<int32_t>(rs.miCombatIdx) + 1);
  // The price is taken before the callback: the battle screen may read the balance.
  if (paid) user.setRmb(std::max(0.0, user.rmb() - kPaidRestartPrice));
  complete();
  logBattleJson(this, *battle);
}

}  // namespace game::control
