#pragma once
// The material rules of evolution that the hub, the two evolution screens and their pickers share: the
// slot records of a recipe, the restoring of the chosen materials, the automatic fill of one slot and when
// it is satisfied, the hub's owned-material tallies and its availability test, and the role screen's
// preview, hint and cost line. Everything reads snapshots of the player state and the tables; the server
// performs the evolution itself.
//
// EXAMPLE:
//   auto slots = orderMInfo(cards::recipeSlots(*recipe));
//   restoreChosen(slots, chosen, mainId, stock);
//   for (size_t i = 0; i < slots.size(); ++i) drawMaterial(slots, i, mainId, stock, read);
//   if (allMOk(slots) == -1) ...

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/EvolutionRules.h"
#include "game/net/card.h"

namespace model::rules {

// One slot of a recipe as the evolution screens and pickers hold it.
class MaterialInfo {
 public:
  MaterialInfo(int32_t type, int32_t id, int32_t num) : type_(type), id_(id), num_(num) {}
  int32_t type() const { return type_; }
  int32_t id() const { return id_; }
  int32_t num() const { return num_; }

  bool ok = false;
  game::net::Stru_PROPS_INST_INFO card;  // miPropsID 0: nothing chosen

 private:
  int32_t type_, id_, num_;
};

// The owned things a slot may take, in the candidate orders of the screen that draws the slots.
struct StockCard {
  uint32_t serverId = 0, planId = 0, level = 0, exp = 0;
  bool protect = false, inLineUp = false;
  bool hasRow = false;  // the type has a cardRole row
  int32_t sect = 0, quality = 0;
};
struct StockItem {
  uint32_t serverId = 0, planId = 0, ownerId = 0, level = 0, type = 0, count = 0, exp = 0;
  bool protect = false;
};
struct Stock {
  std::vector<StockCard> cards;   // candidate order of role cards
  std::vector<StockItem> equips;  // candidate order of equipment (goods kind 2)
  std::vector<StockItem> items;   // every item in list order
};
// The stock of the player's cards in `cardOrder` and equipment in `equipOrder` (instance ids; ids that name
// nothing are left out).
Stock stockOf(const InfoModel& info, const ReadModel& read, const std::vector<uint32_t>& cardOrder,
              const std::vector<uint32_t>& equipOrder);

// The slot list: every recipe slot of a kind other than 0, in recipe order (a gap is skipped).
std::vector<MaterialInfo> orderMInfo(const std::vector<cards::RecipeSlot>& recipe);
// Entry i of `chosen` becomes slot i's record when it names a card other than `mainId` outside the
// line-up, or an item other than `mainId` that nobody wears; entries past the slots are ignored.
void restoreChosen(std::vector<MaterialInfo>& slots, const std::vector<uint32_t>& chosen, uint32_t mainId,
                   const Stock& stock);
void setMaterialCard(game::net::Stru_PROPS_INST_INFO& record, const StockCard& card);
void setMaterialCard(game::net::Stru_PROPS_INST_INFO& record, const StockItem& item);

// The automatic fill of slot `index` among `slots` for the instance `mainId`: the slot's record (a
// restored choice stays, except on stacks), have, need and its `ok`.
struct SlotCount {
  uint32_t have = 0, need = 0;
};
SlotCount drawMaterial(std::vector<MaterialInfo>& slots, size_t index, uint32_t mainId, const Stock& stock,
                       const ReadModel& read);
// The index of the first unsatisfied slot; -1 when all are.
int allMOk(const std::vector<MaterialInfo>& slots);
// The chosen instance ids, one entry per slot (0 for none), and the non-zero ones in slot order.
std::vector<uint32_t> chosenList(const std::vector<MaterialInfo>& slots);
std::vector<uint32_t> consumptionList(const std::vector<MaterialInfo>& slots);
// The fragment recipe's kind of a kind-7 slot: 1 card fragment, 2 equipment fragment, 0 neither.
int32_t fragmentKind(const ReadModel& read, int32_t itemId);

// One row of a material picker, in list order.
struct PickRow {
  uint32_t serverId = 0;
  bool isLock = false, isSelect = false, canSelect = true;
};
// The candidates of slot `index` (kind 1 cards, kind 2 equipment, nothing otherwise): the slot's current
// choice first, selected; then every fitting candidate in stock order that is not `mainId`, not chosen for
// any slot, not in the line-up and not worn; protected ones only with `listProtected`. While the slot holds
// a choice the others cannot be selected. An index outside the slots lists nothing.
std::vector<PickRow> pickerRows(const Stock& stock, const std::vector<MaterialInfo>& slots,
                                const std::vector<uint32_t>& working, size_t index, uint32_t mainId,
                                bool listProtected);

// --- The hub ---------------------------------------------------------------------------------------------
struct Tallies {
  std::unordered_map<uint32_t, uint32_t> cardDic;                      // type -> cards outside the line-up
  std::map<int32_t, std::map<int32_t, uint32_t>> menpaiDic;            // sect -> quality -> cards
  std::unordered_map<uint32_t, uint32_t> equipDic, itemDic, fragDic;  // type -> unworn pieces / stack count
  // What the availability test looks the evolving instance up by.
  std::unordered_map<uint32_t, StockCard> cardsById;
  std::unordered_map<uint32_t, StockItem> itemsById;
};
Tallies initInfoData(const InfoModel& info, const ReadModel& read);
// Whether the tallies cover the recipe (read up to its first empty slot) for the instance `instanceId`.
bool MaterialsOK(const Tallies& tallies, const std::vector<cards::RecipeSlot>& recipe, uint32_t instanceId,
                 const ReadModel& read);

// --- The role evolution screen ---------------------------------------------------------------------------
// The hint id of an evolution from `now` to `next`; empty for none.
std::string_view evolutionHint(const RoleCardModel& now, const RoleCardModel& next);

struct CostLine {
  bool label = false;
  std::vector<std::string_view> icons;  // bottom first
  std::string_view amountText;          // empty: no amount
  int64_t amount = 0;
};
CostLine evolutionCost(int64_t tael, int64_t honour, int64_t prestige, int64_t gold, int64_t honor, int64_t held);

// --- The equipment evolution screen ----------------------------------------------------------------------
// One preview entry (class Attribute of the screen): the label and the old and new value texts.
struct Attribute {
  std::string_view label;
  std::string oldText, newText;
};
struct EquipPreview {
  std::vector<Attribute> entries;  // in order; the screen shows the first three
  bool skillLine = false;          // slot 2: the skill line is shown
};
// The entries of the equipment preview: by the main row's slot order, an attribute taken when its old value
// (main row at `level`) is positive, its new value from the target row at `newLevel`; at most three, except
// that slot 2 takes its anger, tenacity, HpX and health lines whenever positive.
EquipPreview equipEvolutionPreview(const EquipCardModel& main, const EquipCardModel& target, uint32_t level,
                                   int64_t newLevel);
// " + 12" or, for the hundredths attributes, " + 12.34%".
std::string evolutionValueText(std::string_view column, int64_t value);

}  // namespace model::rules
