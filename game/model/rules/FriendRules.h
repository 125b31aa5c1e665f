#pragma once
// Friends: the order of the friend list, the daily goods collection's gate, assist cool-downs and their
// clearing, the goods a friend offers and what the player may give for them in a swap. Pure rules over the
// player models and the tables; the friend screens draw what these answer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules {

// Goods kinds of an item and of a friend's offered good.
inline constexpr uint32_t kGoodsMaterial = 3;
inline constexpr uint32_t kGoodsFragment = 7;
// Recipe types of a fragment: it composes a role card or an equipment card.
inline constexpr int32_t kRecipeRole = 1;
inline constexpr int32_t kRecipeEquip = 2;

// What orders a friend's row: `relation` (1 close, 0 followed), then `status` (1 online, 0 offline), both
// from high to low.
struct FriendKey {
  uint32_t relation = 0, status = 0;
  bool operator==(const FriendKey&) const = default;
};
FriendKey friendKey(const FriendModel& f);
// The list positions of the friends of `keys` (in list order) in row order: close friends before followed
// ones, online before offline; equal friends keep their list order.
std::vector<size_t> friendOrder(const std::vector<FriendKey>& keys);
// The row at which a friend appended to the list stands, given the keys of the rows in row order: after
// every row whose key is not below its own.
size_t friendPlace(const std::vector<FriendKey>& rows, FriendKey added);

// The daily collection opens this many seconds after the last one.
inline constexpr uint32_t kCollectionPeriod = 86400;
// Seconds until the next collection, never below 0.
uint32_t collectionSecondsLeft(uint32_t swapPropTime);
// Whole hours shown for a number of seconds, raised to the next hour (1 second shows 1 hour).
int64_t hoursUp(int64_t seconds);
// Seconds left of a friend's assist cool-down at the device time `nowMs`; 0 or less means none.
int64_t cooldownLeft(uint32_t friendBlessing, double nowMs);

// How a cool-down is paid: friendship points, or premium currency for a player above VIP 3 whose points
// fall short of the point price.
enum class ClearingKind : uint8_t { Points = 0, Premium = 1 };
ClearingKind clearingKind(uint32_t vip, double friendship, int64_t pointPrice);

// A good that a friend offers, or a good the player owns: its kind, type id and count.
struct Goods {
  uint32_t type = 0;
  uint32_t planId = 0;
  uint32_t count = 0;
};

// The unit value of a good of this kind and type: `value` of its itemData row for a material, `Sell` of its
// fragmentCompose row for a fragment; none for another kind or a missing row.
std::optional<int64_t> unitValue(const ReadModel& read, uint32_t type, uint32_t planId);
// The offer's value, unit value × count in 64 bits; none when the unit value is not known.
std::optional<int64_t> offerValue(const ReadModel& read, const Goods& offer);

// One owned good the player may give for an offer, and how many pieces.
struct SwapCandidate {
  uint32_t serverId = 0;
  uint32_t type = 0;
  uint32_t planId = 0;
  uint32_t give = 0;
};
// The most pieces one request can carry.
inline constexpr int64_t kMaxSwapPieces = 65535;
// The owned materials, then the owned fragments, each in the order of `props`, whose unit value divides the
// offer's value exactly and who hold enough pieces; a good whose count to give would not fit the request is
// left out, and nothing qualifies for an offer worth 0 or less.
std::vector<SwapCandidate> swapCandidates(const ReadModel& read, const PropsModel_ArrayLib& props, int64_t value);

// The goods a friend below id 10000 offers: a random pick per slot from this list.
inline constexpr uint32_t kRandomGoodsBelowId = 10000;
inline constexpr std::array<uint32_t, 10> kRandomGoods{301, 312, 309, 311, 410, 20023, 20066, 20210, 20194, 20038};
// The good of a type id: below 1000 a material of 3 pieces (id modulo 100 of 1, 7 or 12) or 20, else a
// card fragment of 1 piece.
Goods randomGood(uint32_t typeId);

// One line of the collection's gains text: the name in the colour, " x", the count gained, a space and a
// line feed. The caller escapes the name; the colour is the pack's own.
std::string gainLine(const std::string& colour, const std::string& name, int64_t gained);

}  // namespace model::rules
