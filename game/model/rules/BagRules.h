#pragma once
// The local rules of the bag screens: sale prices, the valuable items a sale asks about, the quick-selects
// and the one-byte limit of a sale request; the fragment lists' orders, their shares and their texts; and
// the inheritance preview with the question its button asks first. Everything reads plain values and the
// tables; the server decides the real outcome.
//
// EXAMPLE:
//   auto picked = quickSelect(entries, [](const SaleEntry& e) { return e.quality <= 2; });
//   auto preview = inheritPreview({.main = mt, .material = tt, ...});

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::rules {

// --- Selling ---------------------------------------------------------------------------------------------
// A sale request counts its ids in one byte.
inline constexpr size_t kSaleLimit = 255;
// Card types the green quick-select passes over.
inline constexpr uint32_t kGreenSkipFrom = 15489, kGreenSkipTo = 15500;

enum class SaleKind : uint32_t { Role = 1, Equip = 2, Material = 3 };
enum SaleState : int32_t { kSaleFree = 0, kSaleTicked = 1, kSaleLocked = 2, kSaleInTeam = 3, kSaleWorn = 4 };

uint32_t roleSalePrice(const RoleCardModel& card, uint32_t level);
uint32_t equipSalePrice(const EquipCardModel& equip, uint32_t level);
uint32_t materialSalePrice(const ItemDataModel& item, uint32_t count);

// One row of a sale list as the quick-selects see it.
struct SaleEntry {
  uint32_t serverId = 0;
  int32_t state = kSaleFree;
  bool free = true;  // not locked, not in the card team, not worn
  uint32_t planId = 0;
  int32_t quality = 0;
  uint32_t level = 0;
  bool typeFound = true;
};
enum class QuickSelect { White, Green, EquipGreen, EquipBlue };
// Whether a free entry of a known type is picked by the button.
bool quickPicks(QuickSelect button, const SaleEntry& entry);
// Replaces the selection: picked free entries become ticked (the first kSaleLimit of them, in list order),
// every other free entry clear; entries that are not free keep their state. The new selection in order.
std::vector<uint32_t> quickSelect(std::vector<SaleEntry>& entries, QuickSelect button);
// Whether a hand tick may add one more id to a selection of `count`.
inline bool saleRoomFor(size_t count) { return count < kSaleLimit; }

// Valuable items of a sale: role cards of quality 4 and up but 13, other kinds of quality 4 and up.
bool saleValuable(SaleKind kind, int32_t quality);
struct Valuable {
  int32_t quality = 0;
  uint32_t typeId = 0;
  uint32_t serverId = 0;
};
// Highest absolute quality first, then the higher type id.
void sortValuables(std::vector<Valuable>& items);
// How the confirmation shows them: at most four at full size 110 apart; five or more as the first five at
// 80 %, 88 apart for role cards and 82 for the others.
struct ValuableStrip {
  size_t shown = 0;
  double scale = 1, spacing = 110;
};
ValuableStrip valuableStrip(SaleKind kind, size_t count);
// The confirmation's text.
std::string_view saleConfirmText(SaleKind kind);

// --- Fragments -------------------------------------------------------------------------------------------
struct FragmentEntry {
  uint32_t serverId = 0;  // the stack
  uint32_t planId = 0;    // the fragment's item id
  int32_t madeId = 0;     // the card or equipment it makes
  int32_t quality = 0;    // of what it makes
  uint32_t nameId = 0;
  uint32_t count = 0;
  uint32_t need = 0;
  uint32_t maxUniversal = 0;
};
inline uint32_t usableUniversal(const FragmentEntry& e, uint32_t universal) { return std::min(universal, e.maxUniversal); }
inline bool roleComposable(const FragmentEntry& e, uint32_t universal) {
  return e.count + usableUniversal(e, universal) >= e.need;
}
inline bool equipComposable(const FragmentEntry& e) { return e.count >= e.need; }
// Composable first, then higher absolute quality, then more fragments (with the usable universal ones).
void roleFragmentOrder(std::vector<FragmentEntry>& entries, uint32_t universal);
// By absolute quality high first and count; then each composable entry moved to the front in turn, so the
// composable ones stand in reverse (lowest quality first) before the others in sorted order.
void equipFragmentOrder(std::vector<FragmentEntry>& entries);
struct FragmentShares {
  uint32_t own = 0, universal = 0;
};
// Own fragments first (box clear) or universal ones first, never more than the need.
FragmentShares fragmentShares(const FragmentEntry& e, uint32_t universal, bool universalFirst);
// The confirmation texts by the quality made; empty for a quality without one.
std::string_view roleComposeText(int32_t quality, bool withUniversal);
std::string_view equipComposeText(int32_t quality);
std::string_view equipComposedText(int32_t quality);

// --- Inheritance -----------------------------------------------------------------------------------------
struct InheritCard {
  uint32_t planId = 0;
  uint32_t level = 0;
  uint32_t skillLevel = 0;
  uint32_t formation = 0;  // 0: none
};
struct InheritInput {
  const RoleCardModel* mainType = nullptr;
  const RoleCardModel* materialType = nullptr;
  InheritCard main, material;
  bool mainInFront = false;  // line-up slots 1 to 5
  int64_t consumption = 0, consumptionMax = 0;
};
struct InheritPreview {
  bool ruled = false;
  uint32_t price = 0;
  int32_t stage = 0;            // after the tier's cap
  bool stageShownChanged = false;  // the changed format: the uncapped stage differs
  bool stageChanged = false;    // the flag the button reads
  uint32_t level = 0;
  bool levelChanged = false;
  bool skillKnown = false;
  uint32_t skillLevel = 0;
  bool skillChanged = false;
  bool overLead = false;
};
InheritPreview inheritPreview(const ReadModel& read, const InheritInput& in);

enum class InheritAsk { Nothing, SilverShort, FormationLost, OverLead, NoStageChange, Send };
// What the inheritance button does: nothing without a rule; the silver alert before all; with a stage
// change the formation warning before the leadership one (or none); without one the stage question.
InheritAsk inheritAsk(const InheritPreview& p, int64_t gold, bool mainHasFormation, bool materialHasFormation,
                      bool formationToggle);
std::string_view inheritAskText(InheritAsk ask);

}  // namespace model::rules
