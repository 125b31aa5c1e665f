#pragma once
// Training role cards: the four attributes and their totals, the gain a press may bring, the checks of an
// attribute press, the pick of a blessing friend, the order of the blessing picker, the wash cost, the hit
// on the equipment slot strip and the formation-skill re-roll. Pure rules over the models and the tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace model::rules::training {

// --- Attributes ------------------------------------------------------------------------------------------
// 1 strength, 2 magic, 3 physique, 4 agility (the wire's attribute numbers).
inline constexpr std::array<uint8_t, 4> kAttributes = {1, 2, 3, 4};
// The order in which a reply's changes are applied; the highlight stays on the last changed.
inline constexpr std::array<uint8_t, 4> kApplyOrder = {4, 2, 3, 1};

uint32_t totalOf(const InfoRoleCardModel& card, uint8_t attr);
int32_t trainedOf(const InfoRoleCardModel& card, uint8_t attr);
void setTrained(InfoRoleCardModel& card, uint8_t attr, int32_t value);
int32_t trainedIn(const game::net::Stru_CARD_COMBAT_BASE_INFO& info, uint8_t attr);
// Base + growth x level / 10, its fraction kept.
double baseValue(const RoleCardModel& row, uint8_t attr, uint32_t level);
// The attribute's total on a card of that type and level: the whole part of its base value and its trained part.
uint32_t totalAt(const RoleCardModel& row, uint8_t attr, uint32_t level, int32_t trained);

// --- Adding points ---------------------------------------------------------------------------------------
struct GainRange {
  int least = 1;
  int most = 1;
  bool operator==(const GainRange&) const = default;
};
GainRange gainRange(bool friendBlessing, bool premiumBlessing);
// 0 none, 1 a friend's, 2 premium, 3 both.
uint8_t blessingType(bool friendBlessing, bool premiumBlessing);

// The checks of a press, in this order; the first that fails stops it.
enum class AddCheck : uint8_t { Send, NoPotential, ShortHonour, ShortPremium };
AddCheck checkAdd(uint32_t potential, int32_t honour, uint32_t total, bool premium, double rmb, int64_t price);

// Whole seconds of a device clock in milliseconds, the fraction cut.
int64_t nowSeconds(double nowMs);
// A friend may bless when now - friendBlessing is 0 or more (in signed 64 bits).
bool blessingFree(uint32_t friendBlessing, int64_t now);
// The weakest online friend who may bless; the earliest in list order among equals. None when no one may.
std::optional<uint32_t> pickBlessingFriend(const std::vector<FriendModel>& friends, int64_t now);
// The end of a friend's cool-down after blessing: now + hours x 3600, held to the field's range.
uint32_t blessingEnd(int64_t now, int64_t hours);

// --- Blessing picker -------------------------------------------------------------------------------------
// Online friends who may bless, then online friends who rest, each group in list order.
std::vector<FriendModel> pickerOrder(const std::vector<FriendModel>& friends, int64_t now);
// Hours shown for a remaining cool-down: a part of an hour counts as a whole one.
int64_t hoursLeft(int64_t seconds);
// 0 points for a player of VIP 3 or less or one with enough points, else 1 premium.
uint8_t clearanceKind(uint32_t vip, double friendship, int64_t pointCost);
// A balance after a payment, never below 0.
double paid(double balance, int64_t cost);

// --- Washing ---------------------------------------------------------------------------------------------
enum class WashKind : uint8_t { Normal, Special, None };
struct WashPrices {
  int64_t normal = 5;
  int64_t special = 100;
  int64_t depth = 10;
};
struct WashCost {
  WashKind kind = WashKind::None;
  uint32_t points = 0;
  int64_t price = 0;
  bool operator==(const WashCost&) const = default;
};
// `count` 1 or 10 (the tab). A ten-point normal wash takes the smaller of 10 and the trained part, at
// least 1: with a fractional base the whole difference of total and base is one short of the trained part.
WashCost washCost(double base, uint32_t total, int32_t trained, uint32_t count, const WashPrices& prices);

// --- Equipment slots -------------------------------------------------------------------------------------
// The first cell of each slot type in a candidate list of slot types (-1 for a type not listed).
std::array<int, 6> groupIndexes(const std::vector<uint32_t>& typesInOrder);

// --- Formation skills ------------------------------------------------------------------------------------
inline constexpr uint32_t kFreeRerolls = 2;
// What a re-roll costs: free while free re-rolls are left, else skill points, else premium currency. A
// paid re-roll whose price row is missing is Unpriced: the server would charge what the client cannot show.
enum class RerollCharge : uint8_t { Free, SkillPoints, Premium, Unpriced };
struct RerollPrices {
  std::optional<int64_t> points;  // "ResetArmySkillPointUse"; none when the row is missing
  std::optional<int64_t> money;   // "ResetArmySkillMoneyUse"
};
RerollCharge rerollCharge(uint32_t usedFree, uint32_t skillPT, const RerollPrices& prices);
// The player after a re-roll of that charge: free count, skill points, premium currency.
struct RerollWallet {
  uint32_t usedFree = 0;
  uint32_t skillPT = 0;
  double rmb = 0;
  bool operator==(const RerollWallet&) const = default;
};
RerollWallet chargeReroll(RerollWallet wallet, RerollCharge charge, const RerollPrices& prices);

}  // namespace model::rules::training
