#pragma once
// Pure rules of the skill, relation and formation tables: name styles, the levelled-skill estimate, the
// replay's display row of a hit, and relation activation.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/read_card.h"
#include "game/model/read_skill.h"

namespace model::cards {

std::string_view skillNameStyle(uint32_t skillquality);
std::string_view formationNameStyle(uint32_t quality);

// The levelled-skill estimate of the strengthening screen. `materialSkills` holds the levelled skill
// (`CHskill`) of each chosen material card.
struct SkillEstimate {
  bool shown = false;   // false without the main skill's row or before any material is chosen
  bool atMax = false;   // the skill is at Lvmax: "GVSTX1014" and no estimate
  int64_t value = 0;
  std::string_view word;  // "GVSTX0009" to "GVSTX0014"
};
SkillEstimate skillLevelUpEstimate(const SkillActiveModel_ArrayLib& skills, uint32_t mainSkill,
                                   uint32_t mainSkillLevel, const std::vector<uint32_t>& materialSkills);
std::string_view skillEstimateWord(int64_t estimate);


// Relations of a card: up to three rows of its relation group, with their open and active state.
struct RelationState {
  RelationSkillModel row;
  bool open = false;
  bool active = false;
};
// `worn` holds the equipment rows the card wears (pieces without a row are left out by the caller).
std::vector<RelationState> cardRelations(const RoleCardModel& card, const RelationSkillModel_ArrayLib& relations,
                                         const std::vector<EquipCardModel>& worn);

}  // namespace model::cards
