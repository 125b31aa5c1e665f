#pragma once
// The awards of a lost campaign or world-boss fight and of an arena or guild-war fight: what each result
// screen shows and what it credits. A replayed fight shows the same amounts and credits nothing.
//
// EXAMPLE:
//   const auto shown = defeatAward(*battle->award);
//   if (!info.game().inGameReplay()) creditDefeat(info.user(), *battle->award, read);

#include <cstdint>
#include <iterator>
#include <optional>

#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace model::rules {

// A defeat keeps the silver (kind 4) and prestige (kind 11) the fight still earned; the last entry of a
// kind above 0 is shown, every such entry credited.
struct DefeatAward {
  std::optional<int32_t> silver;
  std::optional<int32_t> prestige;
};
DefeatAward defeatAward(const game::net::Stru_AWARD_INFO& award);
void creditDefeat(UserModel user, const game::net::Stru_AWARD_INFO& award, const ReadModel& read);

// The six rows of the arena and guild-war result, in screen order: ingots, silver, honour, prestige, guild
// coins, guild contribution. A row shows the last amount of its kind (won or lost); none shows 0.
inline constexpr uint32_t kPvpRowKinds[] = {10, 4, 12, 11, 24, 25};
inline constexpr size_t kPvpRows = std::size(kPvpRowKinds);
struct PvpAward {
  std::optional<int32_t> rows[kPvpRows];
};
PvpAward pvpAward(const game::net::Stru_AWARD_INFO& award);
// Credits every entry of a row's kind: the four currencies to the player, the guild coins and the
// contribution to the player's guild member record (never below 0).
void creditPvp(InfoModel& info, const game::net::Stru_AWARD_INFO& award, const ReadModel& read);

}  // namespace model::rules
