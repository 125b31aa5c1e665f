/*
 * Feeds small hand-built config tables to the card evolution, inheritance, skill and relation
 * rules and pins the results at their edges: caps, repeated rows, absent rows and empty input. The
 * rows go through the row and rows helpers into an ArrayLib, cards and recipes are fetched from it
 * by key, and the free functions under test get them as plain arguments. Where getItem's result is
 * dereferenced, the key must stand in the table. The tests share no state, so their order does not
 * matter.
 */
#include "game/model/rules/cards/EvolutionRules.h"

#include <gtest/gtest.h>

#include "game/model/rules/cards/SkillRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

TEST(EvolutionRulesTest, CardEvolutionLevelAndLeadership) {
  CardRoleEvolution_ArrayLib recipes(rows({row({{"card_ID", 10}, {"card_lv", 30}, {"target_card_ID", 11},
                                               {"level_change", -10}, {"material1_type", 1},
                                               {"material1_ID", 20}, {"tael", 500}, {"honour", 2}})}));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 10}, {"Clvcap", 40}, {"Cjinhua", 1}, {"Cquality", 4},
                                          {"Cleadership", 5}}),
                                     row({{"card_id", 11}, {"Cleadership", 8}}),
                                     row({{"card_id", 12}, {"Cjinhua", 1}, {"Cquality", 14}})}));
  auto recipe = *recipes.getItem("card_ID", 10);
  auto old = *cards.getItem("card_id", 10);
  EXPECT_EQ(evolvedCardLevel(recipe, old), 30);
  // The new card's leadership replaces the old one's in the total: 20 − 5 + 8 = 23, which is over
  // a limit of 22. With the limit at 23 the total only reaches it, and that still passes.
  EXPECT_TRUE(evolutionOverLead(20, 22, old, *cards.getItem("card_id", 11)));
  EXPECT_FALSE(evolutionOverLead(20, 23, old, *cards.getItem("card_id", 11)));
}

TEST(EvolutionRulesTest, InheritanceRuleAndPreviews) {
  // Both rows answer to the pair 2 and 3 and differ only in lose_lv, so their order in the table
  // decides which one is found.
  ChuanchengduiyingModel_ArrayLib rules(rows({row({{"rare_master", 2}, {"rare_next", 3}, {"lose_lv", 9}}),
                                              row({{"rare_master", 2}, {"rare_next", 3}, {"lose_lv", 1}})}));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Cquality", 5}, {"Cjie1234", 2}, {"CtupoLV", 1},
                                          {"CHskill", 901}}),
                                     row({{"card_id", 2}, {"Cquality", 5}, {"Cjie1234", 3}, {"CtupoLV", 8}}),
                                     row({{"card_id", 3}, {"CHskill", 903}})}));
  auto m = *cards.getItem("card_id", 1);
  auto s = *cards.getItem("card_id", 2);
  auto rule = inheritRule(rules, m, s);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->lose_lv(), 1);  // the last matching rule
  // The pair is ordered: with the cards swapped the ranks read 3 and 2, and no row has that pair.
  EXPECT_FALSE(inheritRule(rules, s, m));
  EXPECT_EQ(inheritBreakthrough(m, s, *rule), 5);  // 8 − 1 = 7, capped at 5 for rank 2
  // 120 − 5 = 115 is more than the 100 expected, so this case also pins a ceiling on the inherited
  // level.
  EXPECT_EQ(inheritLevel(m, 50, 120, 5), 100u);
  RoleCardModel_ArrayLib blue(rows({row({{"card_id", 4}, {"Cquality", 4}})}));
  EXPECT_EQ(inheritLevel(*blue.getItem("card_id", 4), 80, 10, 2), 70u);
  EXPECT_TRUE(inheritMainCandidate(m));

  CardRoleEvolution_ArrayLib recipes(rows({row({{"card_ID", 1}, {"target_card_ID", 3}})}));
  // The two Lvmax values differ so that the cap tells which card's skill was read. The 30 expected
  // for card 2 stands in neither row: it comes from the rule itself.
  SkillActiveModel_ArrayLib skills(rows({row({{"id", 901}, {"Lvmax", 10}}), row({{"id", 903}, {"Lvmax", 40}})}));
  EXPECT_EQ(inheritSkillCap(m, 1, recipes, cards, skills), 10u);  // no step: its own skill
  EXPECT_EQ(inheritSkillCap(m, 3, recipes, cards, skills), 40u);  // walks to card 3, which has no recipe
  EXPECT_EQ(inheritSkillCap(s, 9, recipes, cards, skills), 30u);  // no recipe
  // Only the second level is cut to the cap; the first acts as a floor. Here max(5, min(12, 10)) =
  // 10, and on the next line max(12, min(5, 10)) = 12, kept although it is above the cap.
  EXPECT_EQ(inheritSkillLevel(5, 12, 10), 10u);
  EXPECT_EQ(inheritSkillLevel(12, 5, 10), 12u);
  EXPECT_EQ(inheritChoice(true, true), 3);
}

TEST(SkillRulesTest, StylesEstimateAndHitRows) {
  struct Style {
    uint32_t q;
    std::string_view skill, formation;
  };
  // Skills and formations grade the same quality differently: 6 gives GWD004204 to a skill but
  // GWD004216 to a formation. Quality 21 gets the same style as 1, not an empty text.
  for (const Style& c : {Style{1, "GWD004201", "GWD004201"}, Style{3, "GWD004202", "GWD004202"},
                         Style{7, "GWD004204", "GWD004201"}, Style{13, "GWD004208", "GWD004201"},
                         Style{20, "GWD004216", "GWD004201"}, Style{21, "GWD004201", "GWD004201"},
                         Style{6, "GWD004204", "GWD004216"}}) {
    EXPECT_EQ(skillNameStyle(c.q), c.skill) << c.q;
    EXPECT_EQ(formationNameStyle(c.q), c.formation) << c.q;
  }
  SkillActiveModel_ArrayLib skills(rows({row({{"id", 100}, {"Lvmax", 10}, {"lvuptype", 1}, {"probability", 500},
                                              {"Effect_id", 2}}),
                                         row({{"id", 101}, {"lvuptype", 1}, {"skillquality", 8}, {"Effect_id", 4}}),
                                         row({{"id", 102}, {"lvuptype", 2}, {"skillquality", 20}, {"Effect_id", 9}})}));
  // A repeated id counts each time: 101 twice gives 8 + 8 = 16. Skill 102 adds nothing because its
  // lvuptype differs from that of skill 100, and 555 has no row. The value is then 16 x 500 / 2 =
  // 4000.
  auto e = skillLevelUpEstimate(skills, 100, 2, {101, 101, 102, 555});
  EXPECT_TRUE(e.shown);
  EXPECT_EQ(e.value, 16 * 500 / 2);
  EXPECT_EQ(e.word, "GVSTX0012");
  // Level 10 equals the skill's Lvmax, so reaching the maximum is enough to set atMax.
  EXPECT_TRUE(skillLevelUpEstimate(skills, 100, 10, {101}).atMax);
  EXPECT_FALSE(skillLevelUpEstimate(skills, 100, 2, {}).shown);
  EXPECT_EQ(skillLevelUpEstimate(skills, 100, 0, {101}).word, "GVSTX0009");
  EXPECT_EQ(skillEstimateWord(7000), "GVSTX0014");
  EXPECT_EQ(skillEstimateWord(999), "GVSTX0010");

}

TEST(SkillRulesTest, RelationActivation) {
  // The rows are keyed by the card's Ctu5zi, 7, not by its card_id. Rows 1, 3 and 4 differ only in
  // bskillid, so any difference between their states comes from their place in the list.
  RelationSkillModel_ArrayLib relations(rows({
      row({{"cardid", 7}, {"bskillid", 1}, {"type", 2}, {"condition1", 40}}),
      row({{"cardid", 7}, {"bskillid", 2}, {"type", 3}, {"condition1", 41}}),
      row({{"cardid", 7}, {"bskillid", 3}, {"type", 2}, {"condition1", 40}}),
      row({{"cardid", 7}, {"bskillid", 4}, {"type", 2}, {"condition1", 40}}),
  }));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Cquality", 5}, {"Ctu5zi", 7}, {"CtupoLV", 4}}),
                                     row({{"card_id", 2}, {"Cquality", 4}, {"Ctu5zi", 7}, {"CtupoLV", 5}})}));
  EquipCardModel_ArrayLib equips(rows({row({{"Id", 1}, {"relationship", 40}, {"relationship2", 41}})}));
  // This one item carries 40 in relationship and 41 in relationship2, so a single piece can
  // satisfy two relations at once.
  auto worn = std::vector<EquipCardModel>{*equips.getItem("Id", 1)};
  auto states = cardRelations(*cards.getItem("card_id", 1), relations, worn);
  // Four rows match, but the card at CtupoLV 4 gets three states, the last of them not yet open.
  ASSERT_EQ(states.size(), 3u);
  EXPECT_TRUE(states[0].active);
  EXPECT_TRUE(states[1].active);
  EXPECT_FALSE(states[2].open);
  // Card 2 has the same Ctu5zi and a higher CtupoLV; its lower Cquality is what leaves it without
  // relations.
  EXPECT_TRUE(cardRelations(*cards.getItem("card_id", 2), relations, worn).empty());
  EXPECT_FALSE(cardRelations(*cards.getItem("card_id", 1), relations, {})[0].active);
}

}  // namespace
}  // namespace model::cards
