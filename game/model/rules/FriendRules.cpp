/*
 * Orders friends, computes waiting times, and prices goods for swaps. friendOrder and friendPlace
 * share one comparison, so inserting at the returned place keeps a sorted list sorted. offerValue
 * and swapCandidates both take unit prices from unitValue, so the two sides of a swap are measured
 * alike.
 */
#include "game/model/rules/FriendRules.h"

#include <algorithm>
#include <cmath>

namespace model::rules {
namespace {

double asId(uint32_t v) { return static_cast<double>(v); }

// Close, online first.
bool before(const FriendKey& a, const FriendKey& b) {
  if (a.relation != b.relation) return a.relation > b.relation;
  return a.status > b.status;
}

}  // namespace

FriendKey friendKey(const FriendModel& f) { return {f.relation(), f.status()}; }

// The result holds indexes into `keys`, and friends with equal keys keep their incoming order.
std::vector<size_t> friendOrder(const std::vector<FriendKey>& keys) {
  std::vector<size_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The keys are read once each: a comparison reads two plain numbers.
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return before(keys[a], keys[b]); });
  return order;
}

// An equal key goes behind its equals: with one status throughout, adding relation 3 to relations
// 5, 3, 3 gives place 3.
size_t friendPlace(const std::vector<FriendKey>& rows, FriendKey added) {
  // Rows are in order, so those not below the added key come first.
  const auto at = std::partition_point(rows.begin(), rows.end(), [&added](const FriendKey& k) { return !before(added, k); });
  return static_cast<size_t>(at - rows.begin());
}

uint32_t collectionSecondsLeft(uint32_t swapPropTime) {
  // The test comes first because the unsigned subtraction would wrap once the period has passed.
  return swapPropTime >= kCollectionPeriod ? 0 : kCollectionPeriod - swapPropTime;
}

// Part hours round up: 1 and 3600 seconds give 1, 3601 gives 2.
int64_t hoursUp(int64_t seconds) {
  if (seconds <= 0) return 0;
  return (seconds + 3599) / 3600;
}

// The result turns negative once the moment has passed.
int64_t cooldownLeft(uint32_t friendBlessing, double nowMs) {
  return static_cast<int64_t>(friendBlessing) - static_cast<int64_t>(std::trunc(nowMs / 1000));
}

ClearingKind clearingKind(uint32_t vip, double friendship, int64_t pointPrice) {
  // Both conditions must hold; friendship equal to the price already gives Points.
  return vip > 3 && friendship < static_cast<double>(pointPrice) ? ClearingKind::Premium : ClearingKind::Points;
}

std::optional<int64_t> unitValue(const ReadModel& read, uint32_t type, uint32_t planId) {
  if (type == kGoodsMaterial) {
    if (auto row = read.itemData().getItem("Itemid", asId(planId))) return row->value();
    return std::nullopt;
  }
  if (type == kGoodsFragment) {
    if (auto row = read.fragmentCompose().getItem("Itemid", asId(planId))) return row->Sell();
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int64_t> offerValue(const ReadModel& read, const Goods& offer) {
  auto unit = unitValue(read, offer.type, offer.planId);
  if (!unit) return std::nullopt;
  return *unit * static_cast<int64_t>(offer.count);
}

std::vector<SwapCandidate> swapCandidates(const ReadModel& read, const PropsModel_ArrayLib& props, int64_t value) {
  std::vector<SwapCandidate> out;
  if (value <= 0) return out;
  const auto owned = props.getAll();
  // The outer loop puts all materials before all fragments, whatever their order among the owned
  // items.
  for (uint32_t kind : {kGoodsMaterial, kGoodsFragment}) {
    for (const auto& item : owned) {
      if (item.type() != kind) continue;
      auto unit = unitValue(read, kind, item.planId());
      // Only an exact exchange qualifies: for a value of 100, a unit of 25 gives 4 pieces, while a
      // unit of 30 is skipped. Testing for a positive unit first also prevents division by zero.
      if (!unit || *unit <= 0 || value % *unit != 0) continue;
      const int64_t give = value / *unit;
      if (give > static_cast<int64_t>(item.count()) || give > kMaxSwapPieces) continue;
      out.push_back({item.serverId(), kind, item.planId(), static_cast<uint32_t>(give)});
    }
  }
  return out;
}

Goods randomGood(uint32_t typeId) {
  if (typeId >= 1000) return {kGoodsFragment, typeId, 1};
  // The last two digits choose the amount: 207 gives 3 pieces, 215 gives 20.
  const uint32_t tail = typeId % 100;
  const bool few = tail == 1 || tail == 7 || tail == 12;
  return {kGoodsMaterial, typeId, few ? 3u : 20u};
}

std::string gainLine(const std::string& colour, const std::string& name, int64_t gained) {
  return "<font color=\"" + colour + "\">" + name + "</font> x" + std::to_string(gained) + " \n";
}

}  // namespace model::rules
