#pragma once
// The guild lobby of a player without a guild: the checks before an application and before founding (each
// answers the first check that fails), the guild-id search field, the ranking's paging and the lengths the
// inputs count in 16-bit code units. Pure rules; the lobby screens draw what these answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/guild.h"

namespace model::rules {

inline constexpr size_t kGuildApplyMax = 5;
inline constexpr size_t kGuildDeclarationMax = 100;
inline constexpr size_t kGuildNameMax = 5;
inline constexpr uint32_t kGuildRankPage = 10;

// The length of UTF-8 text in 16-bit code units (a character beyond the basic plane counts two).
size_t codeUnits(std::string_view text);
// The text cut to at most `max` code units, never inside a character.
std::string_view cutToCodeUnits(std::string_view text, size_t max);

// An application: the pending applications, the seconds since the player last left a guild and the guild's
// seconds since its dissolution began (at least the period when none is under way).
// A row's apply tap also stops silently at a guild already applied to, after the cooldown.
enum class ApplyCheck { Pass, Full, Cooldown, Applied, Dismissing };
struct ApplyFacts {
  size_t applications = 0;
  bool applied = false;
  int64_t joinCd = progression::vars::kAllianceJoinCd.missing;
  int64_t dismissTime = progression::vars::kAllianceDismissTime.missing;
  int64_t joinCdSetting = progression::vars::kAllianceJoinCd.missing;
  int64_t dismissSetting = progression::vars::kAllianceDismissTime.missing;
};
ApplyCheck applyCheck(const ApplyFacts& facts);
// The whole waiting period in hours, as the cooldown prompt states it.
int64_t joinCdHours(int64_t joinCdSetting);

// Founding: the pay type is 0 for silver, 1 for premium currency. Texts are as typed, "" for an input that
// still holds its default.
enum class FoundCheck { Pass, LevelLow, SilverShort, PremiumShort, NameTooLong, NameEmpty, Banned };
struct FoundFacts {
  int64_t level = 0;
  int64_t levelSetting = 15;
  uint32_t payType = 0;
  double silver = 0, premium = 0;
  double silverPrice = 5000000, premiumPrice = 400;
  std::string_view name, announcement;
};
// `banned` is the banned-word test.
FoundCheck foundCheck(const FoundFacts& facts, bool (*banned)(std::string_view));
// A balance after the price is charged: never below 0.
double charged(double balance, double price);
// The guild-task maximum of a new guild: `perTurn` of its level row (2 without one) for each turn, the
// first turn and the ones bought.
int64_t guildTaskMax(std::optional<int64_t> perTurn, int64_t bought);

// The search field: a guild id of digits only and within 32 bits; none for anything else.
std::optional<uint32_t> searchedGuildId(std::string_view text);

// The ranking's next-page press with `kept` guilds kept on `page`.
enum class NextPage { NoMore, FromKept, Fetch };
NextPage nextPage(uint32_t page, size_t kept);

// --- The lobby's lists ---
// Which list the guild the lobby picked stands in (`SelectAllianceType`); the search record is one guild.
inline constexpr uint32_t kSelectRanks = 0, kSelectJoins = 1, kSelectApplys = 2, kSelectSearch = 3;
// The picked guild (`SelectAllianceId` in the list `type` names; the search record whatever its id); none
// when it is not there.
std::optional<AllianceModel> selectedGuild(const InfoModel& info, uint32_t type, uint32_t id);
// A batch of guilds to join, page `draw` of 0 to 4,999 (the caller draws it anew each time), and a page of
// the ranking.
inline constexpr uint32_t kJoinBatchDraws = 5000;
std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> joinBatchRequest(uint32_t draw);
std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> rankPageRequest(uint32_t page);
// The guilds of a listing reply, in its order: a batch replaces info.allianceJoins whole, a first page
// info.allianceRanks; a later page is appended to the kept ranking.
void keepJoinBatch(InfoModel& info, const std::vector<AllianceModel>& guilds);
void keepFirstRankPage(InfoModel& info, const std::vector<AllianceModel>& guilds);
void appendRankPage(InfoModel& info, const std::vector<AllianceModel>& guilds);

}  // namespace model::rules
