/*
 * Turns skill, formation and relation data into what the screens show, working on the tables and
 * cards passed in and keeping no state. The strengthening estimate looks skills up by id, sums the
 * matching materials and hands the result to the word scale, while relation activation tests each
 * row against the worn equipment.
 */
#include "game/model/rules/cards/SkillRules.h"

#include "game/model/rules/cards/CardRules.h"

namespace model::cards {

// Quality 0, 1 and anything above 20 fall through to the last style.
std::string_view skillNameStyle(uint32_t q) {
  if (q == 2 || q == 3) return "GWD004202";
  if (q >= 4 && q <= 7) return "GWD004204";
  if (q >= 8 && q <= 13) return "GWD004208";
  if (q >= 14 && q <= 20) return "GWD004216";
  return "GWD004201";
}

std::string_view formationNameStyle(uint32_t q) {
  switch (q) {
    case 3: return "GWD004202";
    case 4: return "GWD004204";
    case 5: return "GWD004208";
    case 6: return "GWD004216";
    default: return "GWD004201";
  }
}

// Thresholds are tested from the highest down, so the order matters: 3600 fails 7000 and 5000 and
// stops at "GVSTX0012".
std::string_view skillEstimateWord(int64_t e) {
  if (e >= 7000) return "GVSTX0014";
  if (e >= 5000) return "GVSTX0013";
  if (e >= 3000) return "GVSTX0012";
  if (e >= 1000) return "GVSTX0011";
  if (e >= 1) return "GVSTX0010";
  return "GVSTX0009";
}

SkillEstimate skillLevelUpEstimate(const SkillActiveModel_ArrayLib& skills, uint32_t mainSkill,
                                   uint32_t mainSkillLevel, const std::vector<uint32_t>& materialSkills) {
  SkillEstimate out;
  auto main = skills.getItem("id", mainSkill);
  if (!main) return out;
  if (mainSkillLevel >= main->Lvmax()) {
    out.atMax = true;
    return out;
  }
  if (materialSkills.empty()) return out;
  int64_t weight = 0;
  for (uint32_t id : materialSkills) {
    auto s = skills.getItem("id", id);
    // A material without a row or of another `lvuptype` adds nothing, yet the estimate is still
    // shown, with value 0 if none match.
    if (s && s->lvuptype() == main->lvuptype()) weight += s->skillquality();
  }
  out.shown = true;
  // Level 0 is answered first to avoid dividing by zero. Multiplying before dividing keeps
  // precision: weight 6, probability 3000 and level 5 give 3600.
  out.value = mainSkillLevel == 0 ? 0 : weight * main->probability() / mainSkillLevel;
  out.word = skillEstimateWord(out.value);
  return out;
}

std::vector<RelationState> cardRelations(const RoleCardModel& card, const RelationSkillModel_ArrayLib& relations,
                                         const std::vector<EquipCardModel>& worn) {
  std::vector<RelationState> out;
  if (card.Cquality() <= 4) return out;
  const auto rows = relations.getList("cardid", card.Ctu5zi());
  for (size_t i = 0; i < rows.size() && i < 3; ++i) {
    RelationState state{rows[i]};
    state.open = relationSlotOpen(card.CtupoLV(), static_cast<int32_t>(i));
    // A closed slot is never active, and an open one whose `condition1` is 0 stays inactive
    // whatever is worn.
    if (state.open && rows[i].condition1() != 0) {
      for (const auto& piece : worn) {
        if (equipFulfilsRelation(piece, rows[i].type(), rows[i].condition1())) state.active = true;
      }
    }
    out.push_back(state);
  }
  return out;
}

}  // namespace model::cards
