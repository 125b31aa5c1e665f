#pragma once
// Pure rules of evolution and inheritance: a recipe's slots, the level and leadership after an evolution,
// and the inheritance rule with its previews. Filling the slots is game/model/rules/Evolution.h's.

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
