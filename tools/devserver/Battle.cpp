// The campaign fight: a start request is answered with a one-wave fight the player wins, scripted from the
// sample's "battle" (the enemies, and how many rounds the leader strikes the first of them), all rounds in
// the start reply. The round request, asked only for rounds the start left out, brings none.

#include <algorithm>

#include "engine/value/Array.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

constexpr uint8_t kVictory = 3;
constexpr uint8_t kHpChange = 3;
constexpr uint8_t kMarker = 0;
constexpr uint8_t kFirstEnemySlot = 128;

std::shared_ptr<net::Stru_ACTION_PROPERTY_CHG> change(uint8_t kind, int32_t value) {
  auto c = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
  c->miChgPropertyType = kind;
  c->miTargetValue = value;
  return c;
}

// The leader (slot 0) strikes one enemy slot for `damage`.
std::shared_ptr<net::Stru_COMBAT_ROUND> strike(uint8_t enemySlot, int32_t damage) {
  auto target = std::make_shared<net::Stru_ACTION_TARGET_STATUS>();
  target->miTargetPos = enemySlot;
  target->moChgPropertyList->push_back(change(kMarker, 0));
  target->moChgPropertyList->push_back(change(kHpChange, -damage));
  target->miChgPropertyCount = static_cast<uint8_t>(target->moChgPropertyList->size());
  auto action = std::make_shared<net::Stru_COMBAT_ACTION>();
  action->miActionPos = 0;
  action->miActionType = 0;
  action->moTargets->push_back(target);
  action->miTargetCount = 1;
  auto round = std::make_shared<net::Stru_COMBAT_ROUND>();
  round->moActions->push_back(action);
  round->miActionCount = 1;
  return round;
}

}  // namespace

void answerBattle(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
      [&server](const auto& rq, auto& rs) {
        const rt::Value battle = at(server.sample(), "battle");
        rs.miResult = 0;
        rs.miCombatResult = kVictory;
        rs.miCombatIdx = rq.miCombatIdx;
        rs.moOpposites = recordsOf<net::Stru_OPPOSITE_DISPLAY_INFO>(arrayAt(battle, "enemies"));
        rs.miOppositeCount = static_cast<uint8_t>(rs.moOpposites->size());
        const uint32_t rounds = std::max<uint32_t>(1, at(battle, "rounds").toUint32());
        const uint32_t enemyHp = rs.moOpposites->empty() ? 0 : (*rs.moOpposites)[0]->miHP;
        const int32_t damage = static_cast<int32_t>((enemyHp + rounds - 1) / rounds);
        for (uint32_t i = 0; i < rounds; ++i) rs.moRound->push_back(strike(kFirstEnemySlot, damage));
        rs.miRoundCount = static_cast<uint8_t>(rs.moRound->size());
        rs.miTotalRoundCount = rs.miRoundCount;
        rs.miCurInstQuality = 3;
        rs.miCurSpirit = static_cast<uint8_t>(at(battle, "spirit").toUint32());
      });
  server.answer<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
      [](const auto& rq, auto& rs) {
        rs.miResult = 0;
        rs.miCombatIdx = rq.miCombatIdx;
      });
}

}  // namespace devserver
