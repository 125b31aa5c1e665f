/*
 * Works out what a training press, a wash or a skill re-roll would bring and cost, with no state
 * of its own: callers pass in models, prices and the clock. The attribute accessors and the level
 * formula share one numbering, 1 to 4. A friend's cool-down is a time in seconds that one function
 * produces and the blessing checks compare with the current time. For a re-roll, the charge is
 * decided first and then applied to the same wallet with the same prices.
 */
#include "game/model/rules/Training.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Numbers.h"

namespace model::rules::training {

// A number outside 1 to 4 reads as 0 here and in the other getters, and setTrained ignores it, so
// an unknown attribute changes nothing.
uint32_t totalOf(const InfoRoleCardModel& card, uint8_t attr) {
  switch (attr) {
    case 1: return card.str();
    case 2: return card.magic();
    case 3: return card.phy();
    case 4: return card.agi();
    default: return 0;
  }
}

int32_t trainedOf(const InfoRoleCardModel& card, uint8_t attr) {
  switch (attr) {
    case 1: return card.Pstr();
    case 2: return card.Pmagic();
    case 3: return card.Pphy();
    case 4: return card.Pagi();
    default: return 0;
  }
}

void setTrained(InfoRoleCardModel& card, uint8_t attr, int32_t value) {
  switch (attr) {
    case 1: card.setPstr(value); break;
    case 2: card.setPmagic(value); break;
    case 3: card.setPphy(value); break;
    case 4: card.setPagi(value); break;
    default: break;
  }
}

int32_t trainedIn(const game::net::Stru_CARD_COMBAT_BASE_INFO& info, uint8_t attr) {
  switch (attr) {
    case 1: return info.miStr;
    case 2: return info.miMagic;
    case 3: return info.miPhy;
    case 4: return info.miAgi;
    default: return 0;
  }
}

double baseValue(const RoleCardModel& row, uint8_t attr, uint32_t level) {
  double base = 0, growth = 0;
  switch (attr) {
    case 1: base = row.Cstr(); growth = row.CstrAdd(); break;
    case 2: base = row.Cint(); growth = row.CintAdd(); break;
    case 3: base = row.Cphy(); growth = row.CphyAdd(); break;
    case 4: base = row.Cagi(); growth = row.CagiAdd(); break;
    default: break;
  }
  // Growth counts in tenths per level, and the double arithmetic keeps the fraction: base 20 with
  // growth 15 at level 7 gives 20 + 10.5 = 30.5.
  return base + growth * level / 10;
}

uint32_t totalAt(const RoleCardModel& row, uint8_t attr, uint32_t level, int32_t trained) {
  // The fraction is cut after the trained part is added: 30.5 with 3 trained points is 33.5 and
  // becomes 33.
  return rt::clampedWholeNumber<uint32_t>(std::trunc(baseValue(row, attr, level) + trained));
}

// The bonuses add up: no blessing gives 1 to 1, a friend's 1 to 3, premium 2 to 3, both 2 to 5.
GainRange gainRange(bool friendBlessing, bool premiumBlessing) {
  GainRange r;
  if (friendBlessing) r.most += 2;
  if (premiumBlessing) {
    r.least += 1;
    r.most += 2;
  }
  return r;
}

uint8_t blessingType(bool friendBlessing, bool premiumBlessing) {
  return static_cast<uint8_t>((friendBlessing ? 1 : 0) + (premiumBlessing ? 2 : 0));
}

AddCheck checkAdd(uint32_t potential, int32_t honour, uint32_t total, bool premium, double rmb, int64_t price) {
  if (potential == 0) return AddCheck::NoPotential;
  // A press needs honour of at least the attribute's current total. Both sides widen to signed 64
  // bits, since a negative honour compared as unsigned would look huge and pass.
  if (static_cast<int64_t>(honour) < static_cast<int64_t>(total)) return AddCheck::ShortHonour;
  if (premium && rmb < static_cast<double>(price)) return AddCheck::ShortPremium;
  return AddCheck::Send;
}

int64_t nowSeconds(double nowMs) { return static_cast<int64_t>(std::trunc(nowMs / 1000)); }

bool blessingFree(uint32_t friendBlessing, int64_t now) { return now - static_cast<int64_t>(friendBlessing) >= 0; }

std::optional<uint32_t> pickBlessingFriend(const std::vector<FriendModel>& friends, int64_t now) {
  std::optional<uint32_t> chosen;
  uint32_t power = 0;
  for (const auto& f : friends) {
    if (f.status() != 1 || !blessingFree(f.friendBlessing(), now)) continue;
    // The first eligible friend is taken whatever its power; after that only a strictly lower
    // power replaces it, which keeps the earliest among equals.
    if (!chosen || f.friendPower() < power) {
      chosen = f.id();
      power = f.friendPower();
    }
  }
  return chosen;
}

uint32_t blessingEnd(int64_t now, int64_t hours) {
  const int64_t end = now + hours * 3600;
  // The clamp comes before the narrowing; a larger end would otherwise wrap to a small time
  // already past, and blessingFree would let the friend bless at once.
  return static_cast<uint32_t>(std::clamp<int64_t>(end, 0, std::numeric_limits<uint32_t>::max()));
}

std::vector<FriendModel> pickerOrder(const std::vector<FriendModel>& friends, int64_t now) {
  std::vector<FriendModel> out;
  // Two passes over the same list keep the list order inside each group, with no sort needed.
  for (bool free : {true, false})
    for (const auto& f : friends)
      if (f.status() == 1 && blessingFree(f.friendBlessing(), now) == free) out.push_back(f);
  return out;
}

// Adding 3599 rounds up: 1 and 3600 seconds give 1 hour, 3601 gives 2.
int64_t hoursLeft(int64_t seconds) { return seconds <= 0 ? 0 : (seconds + 3599) / 3600; }

uint8_t clearanceKind(uint32_t vip, double friendship, int64_t pointCost) {
  return vip > 3 && friendship < static_cast<double>(pointCost) ? 1 : 0;
}

double paid(double balance, int64_t cost) {
  const double left = balance - static_cast<double>(cost);
  return left > 0 ? left : 0;
}

// The total has lost its fraction while the base keeps it. With base 20.5 an untrained total is
// 20, not above the base, so the wash is Special; one trained point makes it 21 and Normal. At 3
// trained points the ten-point tab washes 3 for 3 x 5 = 15 at the default price. A total at or
// below base - depth leaves the kind None.
WashCost washCost(double base, uint32_t total, int32_t trained, uint32_t count, const WashPrices& prices) {
  WashCost c;
  const double t = total;
  if (t > base) {
    c.kind = WashKind::Normal;
    c.points = count >= 10 ? static_cast<uint32_t>(std::clamp<int64_t>(trained, 1, 10)) : 1;
    c.price = static_cast<int64_t>(c.points) * prices.normal;
  } else if (t > base - static_cast<double>(prices.depth)) {
    c.kind = WashKind::Special;
    c.points = 1;
    c.price = prices.special;
  }
  return c;
}

std::array<int, 6> groupIndexes(const std::vector<uint32_t>& typesInOrder) {
  std::array<int, 6> out;
  out.fill(-1);
  // Types of 6 or more are skipped before they can index the array, and a filled entry is not
  // overwritten: {2, 2, 0, 7} gives index 0 for type 2, index 2 for type 0 and -1 for the rest.
  for (size_t i = 0; i < typesInOrder.size(); ++i)
    if (typesInOrder[i] < 6 && out[typesInOrder[i]] < 0) out[typesInOrder[i]] = static_cast<int>(i);
  return out;
}

RerollCharge rerollCharge(uint32_t usedFree, uint32_t skillPT, const RerollPrices& prices) {
  // Free re-rolls are settled before the prices are looked at, so missing price rows do not block
  // them. A paid one needs both prices, even when the skill points would suffice; points equal to
  // the price still pay.
  if (usedFree < kFreeRerolls) return RerollCharge::Free;
  if (!prices.points || !prices.money) return RerollCharge::Unpriced;
  return static_cast<int64_t>(skillPT) < *prices.points ? RerollCharge::Premium : RerollCharge::SkillPoints;
}

// The wallet is a copy, and the caller keeps the returned one. The charge must come from
// rerollCharge on this same wallet, because a shortfall is not reported here: the balances just
// stop at 0.
RerollWallet chargeReroll(RerollWallet wallet, RerollCharge charge, const RerollPrices& prices) {
  switch (charge) {
    case RerollCharge::Free: ++wallet.usedFree; break;
    case RerollCharge::SkillPoints:
      wallet.skillPT = static_cast<uint32_t>(std::max<int64_t>(0, int64_t{wallet.skillPT} - prices.points.value_or(0)));
      break;
    case RerollCharge::Premium: wallet.rmb = paid(wallet.rmb, prices.money.value_or(0)); break;
    case RerollCharge::Unpriced: break;
  }
  return wallet;
}

}  // namespace model::rules::training
