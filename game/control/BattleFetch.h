#pragma once
// What the four battle fetchers (campaign, duel, stronghold, world boss) share besides their base class:
// the fetch options, the formation's nine slots, the fight published as
// "PlayGameInfo", the reply conversions into BattleModel and the battle's JSON log.
//
// EXAMPLE:
//   game::control::publishBattle(battleOfCampaignStart(rs));
//   if (auto battle = game::control::publishedBattle()) use(battle->round.size());

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/model/BattleModel.h"
#include "game/model/info_root.h"
#include "game/control/Request.h"
#include "game/control/SocketItem.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"

namespace lib {
class CustomByteArray;
}
namespace model {
class ReadModel;
}
namespace game::net {
class SC_PACK_PLAYER_START_COMBAT_RS1;
class SC_PACK_PLAYER_COMBAT_ROUND_RS;
class SC_PACK_PLAYER_PVP_DUEL_RS;
class SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS;
class SC_PACK_PLAYER_BOSS_INST_START_RS;
}  // namespace game::net

namespace game::control {

// ---- Sending

// Battle fetches: the connection kept for the round requests, the failure alert, the overlay. A fight's
// start changes the player's state and is never sent again on its own; the round fetches only read.
inline constexpr RequestOptions kFightStart{.changesState = true, .keepConnection = true};
inline constexpr RequestOptions kRoundFetch{.repeat = 5, .keepConnection = true, .alertOnFailure = true};

// ---- The published fight

// The value under "PlayGameInfo": the fight being fetched or shown.
class PlayGameInfo : public rt::NativeObject {
  RT_CLASS(PlayGameInfo, rt::NativeObject, "system.PlayGameInfo")

 public:
  explicit PlayGameInfo(std::shared_ptr<model::BattleModel> battle) : battle(std::move(battle)) {}
  std::shared_ptr<model::BattleModel> battle;
};

void publishBattle(std::shared_ptr<model::BattleModel> battle);
// The published fight, or null when "PlayGameInfo" holds none.
std::shared_ptr<model::BattleModel> publishedBattle();
// "PlayGameEvent": the bridge key the battle screen runs for the next wave.
void publishFetchKey(std::string_view key);

// ---- Reply conversions (one per reply kind)

std::shared_ptr<model::BattleModel> battleOfCampaignStart(const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs);
std::shared_ptr<model::BattleModel> battleOfDuel(const net::SC_PACK_PLAYER_PVP_DUEL_RS& rs);
std::shared_ptr<model::BattleModel> battleOfStronghold(const net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs);
std::shared_ptr<model::BattleModel> battleOfWorldBoss(const net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs);

// A round reply: the new total, then its rounds appended in order. Returns the rounds added. The duel and
// the stronghold take their one round reply whole, whatever its counts.
size_t addRounds(model::BattleModel& battle, const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs);

// Where the rounds each round reply of a fight brought stand among its rounds. A copy of one of those
// replies reaching a later round request carries the same rounds again: it is known by them.
struct RoundReplies {
  std::weak_ptr<const model::BattleModel> fight;
  std::vector<std::pair<size_t, size_t>> taken;  // first round, count
};
// What one round reply brought to a download that runs to the total.
struct RoundsTaken {
  size_t added = 0;
  size_t dropped = 0;
};
// Whether a round reply is a copy of one taken before for the same fight (`replies`). A round carries no
// index, so a reply that repeats, round for round, the rounds such a reply brought is only a repeat: a fight
// of fixed damage brings equal batches. It is stale when it brings more rounds than the wave has left, which
// no answer to the request in hand does.
ReplyCopy copyOfTakenReply(const std::shared_ptr<model::BattleModel>& battle,
                           const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs, const RoundReplies& replies);
// A round reply of a download that runs to the fight's total: the rounds held never pass the total; the
// rounds dropped are logged. What it adds is remembered in `replies`, to tell copies of it later.
RoundsTaken addMissingRounds(const std::shared_ptr<model::BattleModel>& battle,
                             const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs, RoundReplies& replies,
                             const rt::NativeObject* source);

// The three "操作记录" lines around the fight's JSON form; also stores the rounds held into roundCount.
void logBattleJson(const rt::NativeObject* source, model::BattleModel& battle);

// ---- The formation

struct Formation {
  std::vector<uint32_t> slots = std::vector<uint32_t>(9, 0);  // server card id per slot, 0 for none
  uint32_t assistSlot = 0;
  uint32_t assistId = 0;
};
// Slots 0 to 5 always, 6 to 8 while the bench is on. With `assistId` not 0 a slot holding 9 is the
// assist's (the last such slot wins) and sends 0; otherwise 9 is the line-up's ninth item like any other.
Formation formation(const ::model::InfoModel& info, const ::model::SystemModel& sys, uint32_t assistId);

}  // namespace game::control
