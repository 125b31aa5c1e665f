#pragma once
// The rules of the lottery screens that are no drawing: which kinds a tab or the guild lottery lists, the
// checks a draw passes before it is sent (one order per row kind, the first failure wins), when the
// player's base data is refreshed, the layout of the ten-draw reveal, and the prize wheel's sectors, icons,
// stop sector and angle. Everything here is a pure function of plain values, tested by tables.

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

namespace view::getreward {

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

// The outcome of the checks: send, or the first refusal and how it is shown.
enum class Refusal {
  None,           ///< send the draw
  LevelToast,     ///< the toast "GZF00023"; the row's buttons stay enabled
  PrestigeAlert,  ///< the alert "GZF00013" / "GZF00021"
  CardBagFull,    ///< the pop-up "view_RoleCardNumOutPanel"
  Prompt,         ///< the named prompt of "场景.购买提示"
  GuildCoolDown,  ///< the alert "GZF00031" / "GZF00035"
  GuildLevel,     ///< the alert "GZF00031" / "GZF00032"
  GuildCoins,     ///< the alert "GZF00031" / "GZF00034"
  Unsendable,     ///< a currency no check knows: nothing is sent; the prompt "notOpen" says why
};
struct Check {
  Refusal refusal = Refusal::None;
  std::string_view prompt;  ///< for Prompt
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

// --- The ten-draw reveal ---
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Pose {
  double x = 0, y = 0, rotation = 0;
};
inline constexpr size_t kTenSlots = 10;
inline constexpr Point kBackStart{257, 13};
inline constexpr Point kFanPivot{320, 163};
// Big card i (0..9) by its centre, before it moves up.
Point bigCardCentre(size_t i);
// Deal slot j (0..9) by its top-left corner; fragments take the same slots.
Point dealSlot(size_t j);
// Card back `index` after the unfolding: its top-left corner turned about the pivot by its fan angle.
double fanAngle(size_t index);
Pose fanPose(size_t index);
// The deal: card back k goes to slot 9 - k after 0.1 * (9 - k) s.
size_t dealSlotOf(size_t back);
double dealDelay(size_t back);
// The card back a big card lies over: top row i over back 5 + i, bottom row i over back 9 - i.
size_t backUnder(size_t bigCard);
// When big card i turns over, in ms after its row's light starts.
double turnDelayMs(size_t bigCard);

// The award split as the result screens show it.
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
inline constexpr Point kWheelCentre{320, 390};
inline constexpr double kWheelRadius = 210, kSectorStep = 36;
inline constexpr size_t kSectors = 10;
// The centre of sector s's icon relative to the wheel's centre, and its rotation (counter-clockwise is
// negative on screen).
Pose sectorPose(size_t s);
// The prize picture of a non-card sector, "" for a type without one; whether it shows the amount.
std::string_view prizePicture(int32_t type, int32_t value);
bool showsAmount(int32_t type);
// The amount's text id and number.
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
// N = 5 + floor(5 r), r in [0, 1).
int32_t wholeTurns(double r);
double targetAngle(int32_t turns, size_t sector);

// --- The guild lottery ---
std::pair<std::string_view, int64_t> coinText(uint32_t coins);
// The remaining cool-down as one whole unit: the unit's text id and the number.
std::pair<std::string_view, int64_t> coolDownText(double remainingMs);

}  // namespace view::getreward
