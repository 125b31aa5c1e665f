#pragma once
// The decisions of the guild-war screens that draw nothing: what the war tab's start button and a target's
// attack button lead to, what a stronghold row says, the defender choice and whether the defenders changed,
// the war result among fetched events, and what a won war plunders. The screens call these and draw the outcome.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/info_guild.h"
#include "game/model/rules/progression/GuildRules.h"

namespace game::net {
class SC_PACK_GUILD_FIGHTING_INFO_RS;
class Stru_CL_GUILD_FIGHTING_DATA;
}  // namespace game::net

namespace model::progression::guildwar {

// The leader test: only these two posts start, stop or declare a war and choose defenders.
using model::progression::isLeader;

// What pressing "attack" on a target guild (or "start" on the war tab) leads to, tested in this order.
enum class Attack {
  FetchState,  ///< no war state is held: fetch it and test again
  NotLeader,   ///< "BZ000035"/"BZ000036"
  NoMoreBuys,  ///< no ticket and every purchase of the level made: "BZ000047"/"BZ000130"
  BuyTicket,   ///< no ticket: the purchase prompt
  WarRunning,  ///< "BZ000047"/"BZ000056" (the target rows only)
  Go,          ///< declare war on the guild (target rows) or open the target list (war tab)
};
// `warRunningCounts` is false for the war tab's start button, which the hub shows only while no war runs.
Attack attackTest(uint32_t post, const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* state, uint32_t bangzhanMax,
                  bool warRunningCounts = true);

// The status line of a stronghold row.
struct Status {
  std::string outer;  ///< "BZ000025", "BZ000023" or "BZ000024"
  std::string inner;  ///< "BZ000127", "BZ000125" or "BZ000126"
  bool tagged = false;  ///< the inner text takes the post tag and the name
  uint32_t post = 0;
  std::string name;
};
enum class RowButton { Attack, Captured, Change };
struct Capture {
  uint32_t userId = 0;
  uint32_t post = 0;
  std::string name;
};
Status strongholdStatus(const std::optional<Capture>& capture, const std::string& defenderName, uint32_t defenderPost,
                        bool mine);
RowButton strongholdButton(const std::optional<Capture>& capture);

// Whether `userId` has captured any stronghold of this war.
bool capturedAlready(uint32_t userId, const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS& state);
// The captured strongholds among the enemy's.
uint32_t capturedCount(const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS& state);

// Choosing `member` for stronghold `stronghold` (1-based) when `current` defends it now: tapping the current
// defender clears the stronghold; another member leaves any other stronghold first. Returns the new defender.
uint32_t chooseDefender(std::vector<uint32_t>& defenders, uint32_t stronghold, uint32_t current, uint32_t member);
// True when the working list differs from the server's in any of the server's places.
bool defendersDiffer(const std::vector<uint32_t>& server, const std::vector<uint32_t>& working);
// The members in the choice's order: the current defender, the free members, then those defending elsewhere.
std::vector<model::AllianceMemModel> choiceOrder(const std::vector<model::AllianceMemModel>& members,
                                                 const std::vector<uint32_t>& defenders, uint32_t current);

// The war-result event of a fetched log: type 103 or 104 with the smallest age, the first on equal ages.
inline constexpr uint32_t kWarWon = 103, kWarLost = 104;
std::optional<model::AllianceEvent> latestWarResult(const std::vector<model::AllianceEvent>& events);
// The result alert's title, text id and fill-ins.
struct ResultAlert {
  std::string title, text;
  std::vector<std::string> fill;
};
std::optional<ResultAlert> resultAlert(const model::AllianceEvent& event);

// What a won war plunders: the share of the target guild's funds above its reserve, growing with the level gap
// and capped by the target level's most. The target list and the declaration show it; the war's win pays it.
struct LootFacts {
  double funds = 0;        // the target guild's funds
  int64_t level = 0;       // the target guild's level
  int64_t ownLevel = 0;    // the own guild's level
  double levelUpCost = 0;  // `lvup_cost` of the target level's row
  int32_t most = 0;        // `zijin_max` of the target level's row
};
uint32_t loot(const LootFacts& facts);

}  // namespace model::progression::guildwar
