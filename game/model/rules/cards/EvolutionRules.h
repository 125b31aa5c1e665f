#pragma once
// Pure rules of evolution and inheritance: filling recipe slots from the player's possessions, readiness,
// previews, and the inheritance rule with its previews.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/read_card.h"
#include "game/model/read_skill.h"

namespace model::cards {

inline constexpr int32_t kSectPlaceholder = 65500;

// One slot of a recipe: goods kind 0 (empty), 1 card, 2 equipment, 3 item, 7 fragment.
struct RecipeSlot {
  int32_t kind = 0;
  int32_t id = 0;
  int32_t num = 0;
};
std::vector<RecipeSlot> recipeSlots(const CardRoleEvolution& recipe);
std::vector<RecipeSlot> recipeSlots(const CardEquipEvolution& recipe);

// One owned card, equipment piece or stack the slots may take. `excluded` marks what may never be taken:
// the evolving card or piece, a card of the line-up, a worn piece.
struct Possession {
  uint32_t instanceId = 0;
  int32_t kind = 0;      // 1, 2, 3 or 7
  int32_t planId = 0;
  int32_t sect = 0;      // cards: Cmenpai
  int32_t quality = 0;   // cards: Cquality
  uint32_t count = 1;    // stacks: units held
  bool locked = false;
  bool excluded = false;
};

struct SlotFill {
  bool satisfied = false;
  std::vector<uint32_t> instances;  // the instances taken (one for kinds 1 and 2)
  std::vector<uint32_t> counts;     // units taken from each instance (kinds 3 and 7)
  bool locked = false;              // a protected instance was taken
};
struct Readiness {
  std::vector<SlotFill> slots;
  bool allSatisfied = true;
  bool usesLocked = false;  // confirming shows "evolutionProtect"
};
// Fills the slots in order: each card or piece fills at most one slot (unlocked ones first; a locked piece
// of equipment is taken but leaves its slot unsatisfied); an item or fragment slot compares the last
// unlocked stack of its id with its own count, whatever other slots take of it. With `stopAtEmpty` the slots are read up to the first empty one (the hub's check).
Readiness fillRecipe(const std::vector<RecipeSlot>& slots, const std::vector<Possession>& owned,
                     bool stopAtEmpty = false);

struct Purse {
  int64_t gold = 0, honor = 0, prestige = 0;
};

enum class EvolveState { Ready, MaterialsLacking, LevelTooLow };
EvolveState cardEvolveState(const CardRoleEvolution& recipe, uint32_t level, const Readiness& readiness);
// Every slot satisfied, the level reached and the purse enough.
bool canConfirmCardEvolution(const CardRoleEvolution& recipe, uint32_t level, const Readiness& readiness,
                             const Purse& purse);
bool canConfirmEquipEvolution(const CardEquipEvolution& recipe, uint32_t level, const Readiness& readiness,
                              const Purse& purse);
// Listed for evolution: Cjinhua set, no material quality, and a recipe.
bool cardEvolvable(const RoleCardModel& card, const CardRoleEvolution_ArrayLib& recipes);
// Level after evolution: `level_change` when positive, else the old cap (cards) or level (equipment) plus it.
int64_t evolvedCardLevel(const CardRoleEvolution& recipe, const RoleCardModel& oldCard);
int64_t evolvedEquipLevel(const CardEquipEvolution& recipe, uint32_t level);
// The leadership warning of a card in the line-up.
bool evolutionOverLead(int64_t consumption, int64_t consumptionMax, const RoleCardModel& oldCard,
                       const RoleCardModel& newCard);

// --- Inheritance -----------------------------------------------------------------------------------------
bool inheritMainCandidate(const RoleCardModel& card);
// The last rule of the main and material ranks.
std::optional<ChuanchengduiyingModel> inheritRule(const ChuanchengduiyingModel_ArrayLib& rules,
                                                  const RoleCardModel& main, const RoleCardModel& material);
int32_t inheritBreakthrough(const RoleCardModel& main, const RoleCardModel& material,
                            const ChuanchengduiyingModel& rule);
uint32_t inheritLevel(const RoleCardModel& main, uint32_t mainLevel, uint32_t materialLevel, int32_t breakthrough);
uint32_t inheritSkillCap(const RoleCardModel& main, int32_t breakthrough, const CardRoleEvolution_ArrayLib& recipes,
                         const RoleCardModel_ArrayLib& cards, const SkillActiveModel_ArrayLib& skills);
uint32_t inheritSkillLevel(uint32_t mainSkillLevel, uint32_t materialSkillLevel, uint32_t cap);
// The request's choice: 1 passive skills, 2 formation skill, 3 both, 0 neither.
inline int32_t inheritChoice(bool passives, bool formation) { return (passives ? 1 : 0) + (formation ? 2 : 0); }

}  // namespace model::cards
