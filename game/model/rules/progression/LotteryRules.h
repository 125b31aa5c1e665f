#pragma once
// The lottery's rules that are no drawing: which kinds a tab or the guild lottery lists, the checks a draw
// passes before it is sent (one order per row kind, the first failure wins), when the player's base data is
// refreshed, the award split as the result screens show it, the prize wheel's stop sector and amounts, and
// the guild lottery's texts. Everything here is a pure function of plain values, tested by tables. Where
// the cards and the wheel's icons stand is the lottery screens' (view/getreward).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace model {
class LotteryTypeModel;
class TurnTableItems;
}  // namespace model

namespace model::progression::lottery {

// One lottery kind as the screens read it (a row of lotteryTypeData).
struct Kind {
  int32_t id = 0;
  int32_t bigtype = 0;
  int32_t uitype = 0;
  int32_t costtype = 0;
  int32_t costnum = 0;
  int32_t tencostnum = 0;
  int32_t prestigeNeed = 0, prestigeDisplay = 0;
  int32_t lvNeed = 0, lvDisplay = 0;
  int32_t teamlvNeed = 0, teamlvDisplay = 0;
  int32_t name = 0, describe = 0;
  // (goods kind, plan id) of the four award previews.
  std::array<std::pair<int32_t, int32_t>, 4> prizes{};
};
Kind kindOf(const model::LotteryTypeModel& row);

// What the checks read of the player.
struct Holdings {
  int32_t level = 1;
  int32_t prestige = 0;
  double gold = 0, rmb = 0, friendship = 0;
  uint32_t guildCoins = 0;
  int32_t guildLevel = 0;
  uint32_t roleCards = 0, cardBag = 0;  ///< owned role cards, the card bag's size
  uint32_t equips = 0;                  ///< owned equipment items
  int32_t equipMax = 0;                 ///< the player's `equip_max`
  bool onCoolDown = false;              ///< the guild kind cools down now
};

// The outcome of the checks: send, or the first refusal; the screens show each their way.
enum class Refusal {
  None,           ///< send the draw
  LevelToast,     ///< the toast "GZF00023"; the row's buttons stay enabled
  PrestigeAlert,  ///< the alert "GZF00013" / "GZF00021"
  CardBagFull,    ///< the pop-up "view_RoleCardNumOutPanel"
  Prompt,         ///< the named prompt of "场景.购买提示" that `prompt` says
  GuildCoolDown,  ///< the alert "GZF00031" / "GZF00035"
  GuildLevel,     ///< the alert "GZF00031" / "GZF00032"
  GuildCoins,     ///< the alert "GZF00031" / "GZF00034"
  Unsendable,     ///< a currency no check knows: nothing is sent; the prompt "notOpen" says why
};
// Which shortage a Prompt refusal names.
enum class Shortage { None, GoodsBag, Silver, Ingots, FriendPoints, TopUp };
struct Check {
  Refusal refusal = Refusal::None;
  Shortage prompt = Shortage::None;  ///< for Prompt
  bool operator==(const Check&) const = default;
};

// The balance of a currency kind (4 silver, 10 ingots, 14 friendship, 24 guild coins); nothing for others.
std::optional<double> balanceOf(const Holdings& h, int32_t costtype);
int32_t priceOf(const Kind& k, int32_t times);

// A row's draw button: n draws (1 or 10).
Check checkRowDraw(const Kind& k, int32_t times, const Holdings& h);
// The draw-again bar: bag by bigtype, then the currency of costtype.
Check checkAgainDraw(const Kind& k, int32_t times, const Holdings& h);
// A guild row: cool-down, guild level, coins, then the bags its prizes need.
Check checkGuildDraw(const Kind& k, const Holdings& h);

// The kinds a tab lists, in table order, and whether a kind gets a row at all.
bool rowKindKnown(int32_t uitype);
std::vector<Kind> listedKinds(const std::vector<Kind>& all, int32_t tab, int32_t level, int32_t prestige);
std::vector<Kind> listedGuildKinds(const std::vector<Kind>& all, int32_t guildLevel);
// The draw-again bar offers ten more only where ten draws have a price and the kind is no guild kind.
bool offersTenMore(const Kind& k);
bool offersOnceMore(const Kind& k);

// The base-data refresh: sent when more than 300,000 ms passed since `last` (a `last` in the future is
// taken as now). Gives whether to send and the new `last`.
inline constexpr double kRefreshDelayMs = 300000;
std::pair<bool, double> refreshDue(double last, double now);

// --- The award split as the result screens show it ---
inline constexpr size_t kTenSlots = 10;
enum class EntryKind { Card, Fragment, Item, Currency };
struct Entry {
  EntryKind kind = EntryKind::Item;
  uint32_t instanceId = 0;  ///< miCardID or miPropsID
  int32_t planId = 0;       ///< miCardTypeID or miPropsTypeID
  int32_t goods = 0;        ///< the item's goods kind, or the currency's
  uint32_t count = 0;
  size_t index = 0;         ///< place in ChouJiangResult
};
struct Split {
  std::vector<Entry> bigCards;   ///< cards and items that are not fragments, at most ten
  std::vector<Entry> fragments;  ///< fragments that take a slot (plan id 1 skipped on the ten-draw screen)
  std::vector<Entry> currencies;
  size_t dropped = 0;            ///< big cards past the ten slots
};
Split splitTen(const std::vector<Entry>& entries);

// --- The prize wheel ---
// Whether a non-card sector shows its amount.
bool showsAmount(int32_t type);
// The amount's text id and number.
inline constexpr std::string_view kTextAmount = "GZF00040";
inline constexpr std::string_view kTextAmountWan = "GZF00041";
inline constexpr std::string_view kTextAmountYi = "GZF00042";
std::pair<std::string_view, int64_t> amountText(int64_t amount);
struct PrizeKey {
  int32_t type = 0, value = 0, awardId = 0;
};
struct Sector {
  int32_t type = 0, value = 0, awardId = 0, tips = 0;
};
Sector sectorOf(const model::TurnTableItems& row);
// The first sector matching the key, or nothing.
std::optional<size_t> stopSector(const std::vector<Sector>& sectors, const PrizeKey& key);

// --- The guild lottery ---
inline constexpr std::string_view kTextCoins = "GZF00039";
inline constexpr std::string_view kTextCoinsWan = "GZF00139";
inline constexpr std::string_view kTextCoinsYi = "GZF00239";
std::pair<std::string_view, int64_t> coinText(uint32_t coins);
// The remaining cool-down as one whole unit: the unit's text id and the number.
inline constexpr std::string_view kTextGuildDays = "GZF000281";
inline constexpr std::string_view kTextGuildHours = "GZF000282";
inline constexpr std::string_view kTextGuildMinutes = "GZF000283";
std::pair<std::string_view, int64_t> coolDownText(double remainingMs);

}  // namespace model::progression::lottery
