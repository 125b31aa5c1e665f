/*
 * Works out the level and leadership effects of an evolution and previews what a main card takes
 * over from a material card. The inheritance steps build on each other: inheritRule finds the
 * rule, inheritBreakthrough applies its loss, and the resulting breakthrough feeds inheritLevel
 * and inheritSkillCap, whose cap then limits inheritSkillLevel. Nothing is stored between calls.
 */
#include "game/model/rules/cards/EvolutionRules.h"

#include <algorithm>

#include "game/model/rules/cards/CardRules.h"

namespace model::cards {

namespace {

// A template because the card and equipment recipes are separate types with the same accessors.
// Empty slots are kept, so index 0 is material 1 in every result.
template <typename Recipe>
std::vector<RecipeSlot> slotsOf(const Recipe& r) {
  return {{r.material1_type(), r.material1_ID(), r.material1_num()},
          {r.material2_type(), r.material2_ID(), r.material2_num()},
          {r.material3_type(), r.material3_ID(), r.material3_num()},
          {r.material4_type(), r.material4_ID(), r.material4_num()},
          {r.material5_type(), r.material5_ID(), r.material5_num()}};
}

}  // namespace

std::vector<RecipeSlot> recipeSlots(const CardRoleEvolution& recipe) { return slotsOf(recipe); }
std::vector<RecipeSlot> recipeSlots(const CardEquipEvolution& recipe) { return slotsOf(recipe); }

// A change of 0 or less counts from the old card's cap, not from its current level: cap 60 with
// -10 gives 50, while a change of 1 gives level 1.
int64_t evolvedCardLevel(const CardRoleEvolution& recipe, const RoleCardModel& oldCard) {
  return recipe.level_change() > 0 ? recipe.level_change()
                                   : static_cast<int64_t>(oldCard.Clvcap()) + recipe.level_change();
}

int64_t evolvedEquipLevel(const CardEquipEvolution& recipe, uint32_t level) {
  return recipe.level_change() > 0 ? recipe.level_change() : static_cast<int64_t>(level) + recipe.level_change();
}

bool evolutionOverLead(int64_t consumption, int64_t consumptionMax, const RoleCardModel& oldCard,
                       const RoleCardModel& newCard) {
  // The old card's leadership is released before the new one's is added, and hitting the maximum
  // exactly is allowed: 50 - 8 + 12 = 54 passes with a maximum of 54.
  return consumption - static_cast<int64_t>(oldCard.Cleadership()) + newCard.Cleadership() > consumptionMax;
}

bool inheritMainCandidate(const RoleCardModel& card) {
  // Qualities 13 to 15 would pass the first comparison, so they are ruled out separately.
  return card.Cquality() >= 4 && !isMaterialQuality(card.Cquality()) && card.Cjie1234() <= 10;
}

std::optional<ChuanchengduiyingModel> inheritRule(const ChuanchengduiyingModel_ArrayLib& rules,
                                                  const RoleCardModel& main, const RoleCardModel& material) {
  auto found = rules.getListArr({"rare_master", "rare_next"}, {main.Cjie1234(), material.Cjie1234()},
                                {"==", "=="}, {true, true});
  if (found.empty()) return std::nullopt;
  return found.back();
}

int32_t inheritBreakthrough(const RoleCardModel& main, const RoleCardModel& material,
                            const ChuanchengduiyingModel& rule) {
  const int32_t own = static_cast<int32_t>(main.CtupoLV());
  int32_t t = std::max(own, static_cast<int32_t>(material.CtupoLV()) - rule.lose_lv());
  // The rank cap applies only when the material changes the value. Own 2, material 8 and a loss of
  // 1 give 7, which rank 3 cuts to 6.
  if (t != own) {
    const uint32_t rank = main.Cjie1234();
    const int32_t cap = rank == 1 || rank == 2 ? 5 : rank == 3 ? 6 : 7;
    t = std::min(t, cap);
  }
  return t;
}

uint32_t inheritLevel(const RoleCardModel& main, uint32_t mainLevel, uint32_t materialLevel, int32_t t) {
  const int32_t step = std::clamp(t, 0, 7);
  // Quality 4 stops gaining after three steps, at 75; the others run from 75 to 110. Quality 5
  // with breakthrough 2 has cap 85, so levels 70 and 90 give 85.
  const uint32_t cap = main.Cquality() == 4 ? 60 + 5 * static_cast<uint32_t>(std::min(step, 3))
                                            : 75 + 5 * static_cast<uint32_t>(step);
  return std::min(std::max(mainLevel, materialLevel), cap);
}

// Follows the evolution chain one recipe per gained breakthrough and reads the maximum level of
// the skill on the card reached. A missing first recipe, card or skill gives 30.
uint32_t inheritSkillCap(const RoleCardModel& main, int32_t breakthrough, const CardRoleEvolution_ArrayLib& recipes,
                         const RoleCardModel_ArrayLib& cards, const SkillActiveModel_ArrayLib& skills) {
  constexpr uint32_t kFallback = 30;
  auto recipe = recipes.getItem("card_ID", main.card_id());
  if (!recipe) return kFallback;
  auto capOf = [&](int32_t cardId) -> uint32_t {
    auto card = cards.getItem("card_id", cardId);
    if (!card) return kFallback;
    auto skill = skills.getItem("id", card->CHskill());
    return skill ? skill->Lvmax() : kFallback;
  };
  const int32_t steps = breakthrough - static_cast<int32_t>(main.CtupoLV());
  for (int32_t i = 0; i < steps; ++i) {
    auto next = recipes.getItem("card_ID", recipe->target_card_ID());
    // The chain ends at a card without a recipe of its own; its skill counts even if steps remain.
    if (!next) return capOf(recipe->target_card_ID());
    recipe = next;
  }
  return capOf(recipe->card_ID());
}

uint32_t inheritSkillLevel(uint32_t mainSkillLevel, uint32_t materialSkillLevel, uint32_t cap) {
  // A main skill that is already as high is kept even above the cap; only a level taken from the
  // material is limited.
  if (mainSkillLevel >= materialSkillLevel) return mainSkillLevel;
  return std::min(materialSkillLevel, cap);
}

}  // namespace model::cards
