/*
 * Pins down the numbers and texts shown for cards and equipment: quality styles, experience,
 * strengthening costs, prices and value lines. The experience table stores running totals, so bars
 * and costs come out as differences between two rows. Tunable factors are read through ClientVars,
 * and running a rule with an empty table shows what it falls back to. Equipment lines are built in
 * two ways, by equipStatLines and equipValueLines, and a test near the end holds the two together.
 * Most expected values can be worked out by hand from the rows beside them.
 */
#include "game/model/rules/cards/CardRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/read/ConfigRows.h"
#include "tests/support/FrameTest.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;
using model::test::varsTable;

TEST(CardRulesTest, QualityStylesFramesAndFactors) {
  const auto none = varsTable({});
  const auto factor12 = varsTable({{"pCardupgradeFactor", "12"}});
  struct Case {
    int32_t quality;
    std::string_view style, word;
    int32_t frame, factor;
  };
  // Style, frame and factor go by the last digit without the sign: 13 acts as 3 and -4 as 4. The
  // frame is then held within 1 to 6, so 10 (digit 0) gets 1 and 19 (digit 9) gets 6. The factor
  // is not held in that way but falls back to 1 for a digit outside 1 to 6.
  const Case cases[] = {
      {1, "GWD006011", "GWD003019", 1, 2},  {2, "GWD006011", "GWD003019", 1, 2},
      {3, "GWD006013", "GWD003020", 3, 3},  {13, "GWD006013", "", 3, 3},
      {4, "GWD006014", "GWD003021", 4, 8},  {-4, "GWD006014", "", 4, 8},
      {15, "GWD006015", "", 5, 10},         {6, "GWD006016", "GWD003023", 6, 10},
      {0, "", "", 1, 1},                    {7, "", "", 6, 1},
      {19, "", "", 6, 1},                   {10, "", "", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    EXPECT_EQ(qualityNameStyle(c.quality), c.style);
    EXPECT_EQ(qualityWord(c.quality), c.word);
    EXPECT_EQ(qualityFrameGrade(c.quality), c.frame);
    EXPECT_EQ(strengthenFactor(c.quality, progression::ClientVars(none)), c.factor);
  }
  EXPECT_EQ(smallFramePicture(13), "art/card_kuang_3.png");
  EXPECT_EQ(bigFramePicture(0), "art/card_big_kuang_1.png");
  // The variable replaces the built-in factor of 10 for quality 5.
  EXPECT_EQ(strengthenFactor(5, progression::ClientVars(factor12)), 12);
}

TEST(CardRulesTest, CardPricesAndRelationSlots) {
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Csell", 30}, {"CstrAdd", 25}, {"CAttflair", 150},
                                          {"CphyAdd", 10}, {"CHpflair", 300}})}));
  auto card = *cards.getItem("card_id", 1);
  EXPECT_EQ(cardSalePrice(card, 20), 900u);
  EXPECT_EQ(cardStrengthenCost(12, 60, 3, 8), 12 * 10 * 3 * 8);
  // At the level cap there is nothing left to buy, so the cost is 0 whatever the other factors
  // are.
  EXPECT_EQ(cardStrengthenCost(60, 60, 3, 8), 0);
  // Slots count from 0, and quality 4 opens the first two.
  EXPECT_EQ(relationSlotOpen(4, 0), true);
  EXPECT_EQ(relationSlotOpen(4, 1), true);
  EXPECT_EQ(relationSlotOpen(4, 2), false);
  EXPECT_EQ(evolutionStageOf(2), 0);
  EXPECT_EQ(evolutionStageOf(5), 3);
  // Quality 5 gives stage 5 - 2 = 3, but 6 lies outside the range and gives -1 rather than 4.
  // Check for that before using the stage as an index.
  EXPECT_EQ(evolutionStageOf(6), -1);
}

// A single step is a difference of totals: from level 2 to 3 it takes 300 - 100 = 200 in jexp1 and
// 150 - 50 = 100 in zexp6.
class ExpTableTest : public frame::testing::FrameTest {
 protected:
  // Levels 1 to 5 with running totals; level 6 missing.
  CardExpModel_ArrayLib table{rows({
      row({{"card_lv", 1}, {"jexp1", 0}, {"zexp6", 0}}),
      row({{"card_lv", 2}, {"jexp1", 100}, {"zexp6", 50}}),
      row({{"card_lv", 3}, {"jexp1", 300}, {"zexp6", 150}}),
      row({{"card_lv", 4}, {"jexp1", 600}, {"zexp6", 300}}),
      row({{"card_lv", 5}, {"jexp1", 1000}, {"zexp6", 500}}),
  })};
};

TEST_F(ExpTableTest, ExperienceToCapProgressAndPreviewLevel) {
  // The total at the cap, less the total at level 2, less the 40 already gained within that level.
  EXPECT_EQ(expToCap(table, "jexp1", 2, 40, 5), 1000 - 100 - 40);
  EXPECT_EQ(expToCap(table, "jexp1", 2, 40, 6), 0);  // cap row missing
  EXPECT_EQ(levelSpan(table, "jexp1", 2, 5), 200);
  // At the cap the span is 0, so code that divides by it for a bar must handle that.
  EXPECT_EQ(levelSpan(table, "jexp1", 5, 5), 0);
  // A level without its own row has an empty bar, even when the next level has one.
  CardExpModel_ArrayLib gap(rows({row({{"card_lv", 2}, {"jexp1", 100}})}));
  EXPECT_EQ(levelSpan(gap, "jexp1", 1, 5), 0);

  struct Case {
    uint32_t level;
    int64_t exp, added;
    uint32_t cap, reached;
    bool atCap;
  };
  // Reaching a total exactly is enough: 100 added at level 1 gives level 2. Experience within the
  // level counts too: 100 + 50 + 260 = 410 lies between 300 and 600, hence level 3. atCap is set
  // when the added experience carries the card to the cap. It stays false for a card that starts
  // there, and also when the rows end at 5 below a cap of 8.
  const Case cases[] = {
      {1, 0, 99, 5, 1, false}, {1, 0, 100, 5, 2, false}, {2, 50, 260, 5, 3, false},
      {1, 0, 5000, 5, 5, true}, {5, 0, 10, 5, 5, false}, {3, 0, 5000, 8, 5, false},  // no row past 5
  };
  for (const auto& c : cases) {
    auto p = previewLevel(table, "jexp1", c.level, c.exp, c.added, c.cap);
    EXPECT_EQ(p.level, c.reached) << c.level << "+" << c.added;
    EXPECT_EQ(p.atCap, c.atCap) << c.level << "+" << c.added;
  }
}

TEST_F(ExpTableTest, MaterialExperience) {
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"Cquality", 4}, {"Cexpclass", 1}, {"Clvcap", 5},
                                          {"CofferExp", 7}})}));
  auto card = *cards.getItem("card_id", 1);
  // The digit in QualityInitExp4 is the card's quality, and ExpRatio is a percentage.
  const auto table30 = varsTable({{"QualityInitExp4", "50"}, {"ExpRatio", "30"}});
  const auto none = varsTable({});
  const progression::ClientVars vars(table30);
  // 50 + (300 + 10) × 0.3 + 1 × 3 × 7 = 164
  EXPECT_EQ(cardMaterialExp(table, card, 3, 10, vars), 164);
  // at the cap the level part doubles: 50 + 1000 × 0.3 + 2 × 5 × 7 = 420
  EXPECT_EQ(cardMaterialExp(table, card, 5, 0, vars), 420);
  // Without the variables both the base and the ratio are 0, which leaves only 1 × 3 × 7.
  EXPECT_EQ(cardMaterialExp(table, card, 3, 10, progression::ClientVars(none)), 21);
  // Without column the total is 0 and the card's own experience is not added: 50 + 3 × 7.
  RoleCardModel_ArrayLib classless(rows({row({{"card_id", 2}, {"Cquality", 4}, {"Cexpclass", 6}, {"Clvcap", 5},
                                              {"CofferExp", 7}})}));
  EXPECT_EQ(cardMaterialExp(table, *classless.getItem("card_id", 2), 3, 10, vars), 71);

  EquipCardModel_ArrayLib equips(rows({row({{"Id", 1}, {"quality", 4}, {"Expclass", 6}, {"Lvcap", 9},
                                            {"offerExp", 2}})}));
  // For equipment with Expclass 6 the total is read from column zexp1 here. Level 3 is below the
  // cap of 9, so the level part is not doubled.
  CardExpModel_ArrayLib zexp(rows({row({{"card_lv", 3}, {"zexp1", 90}})}));
  // 50 + (90 + 10) × 0.3 + 3 × 2 = 86
  EXPECT_EQ(equipMaterialExp(zexp, *equips.getItem("Id", 1), 3, 10, vars), 86);
}

TEST_F(ExpTableTest, EquipmentStrengtheningCost) {
  EquipCardModel_ArrayLib equips(rows({row({{"Id", 1}, {"stype", 11}, {"Lvcap", 8}}),
                                       row({{"Id", 2}, {"stype", 15}, {"Lvcap", 8}})}));
  auto e = *equips.getItem("Id", 1);
  // The cost is the difference in zexp6 between levels 3 and 2, 150 - 50 = 100.
  EXPECT_EQ(equipStrengthenCost(table, e, 2, 1).silver, 100);
  EXPECT_EQ(equipStrengthenCost(table, e, 2, 10).silver, 0);  // target 8 has no row
  // 2 + 10 is first cut to the Lvcap of 8. Silver 0 therefore does not mean free: callers have to
  // look at targetMissing and refused, the latter for a piece already at its cap.
  EXPECT_TRUE(equipStrengthenCost(table, e, 2, 10).targetMissing);
  EXPECT_TRUE(equipStrengthenCost(table, e, 8, 1).refused);
  // With stype 15 the same step finds no price, so zexp6 does not serve every stype.
  EXPECT_EQ(equipStrengthenCost(table, *equips.getItem("Id", 2), 2, 1).silver, 0);
  // The log text says that no experience data was found for equipment planid 1 at level 8, the
  // capped target from above.
  EXPECT_TRUE(logged("没有找到装备planid[1]等级为8的经验数据"));

  // A column that falls between the two levels costs 0, not the negative difference.
  CardExpModel_ArrayLib falling(rows({row({{"card_lv", 2}, {"zexp6", 500}}), row({{"card_lv", 3}, {"zexp6", 100}})}));
  EXPECT_EQ(equipStrengthenCost(falling, e, 2, 1).silver, 0);
}

TEST(CardRulesTest, EquipmentStatsTextsPowerAndLines) {
  EquipCardModel_ArrayLib equips(rows({row({{"Id", 1}, {"Type", 1}, {"Att", 10}, {"attXnum", 2}, {"Hp", 100},
                                            {"hpXnum", 10}, {"Hit", 150}, {"Hitxnum", 5}, {"HpX", 0},
                                            {"relationship", 9}})}));
  auto e = *equips.getItem("Id", 1);
  EXPECT_EQ(equipStat(e, "Att", 0), 10u);
  // Base plus growth times level: 10 + 2 × 5 = 20. At level 0 only the base counts.
  EXPECT_EQ(equipStat(e, "Att", 5), 20u);
  EXPECT_EQ(equipStat(e, "Hit", 3), 165u);
  EXPECT_EQ(equipStatText("Hit", 165), "+1.65%");
  EXPECT_EQ(equipStatText("Hit", 5), "+0.05%");
  EXPECT_EQ(equipStatText("Att", 20), "+20");
  // (20) × 0.5 + 150 × 0.1 = 25
  EXPECT_EQ(equipPower(e, 5, 2), 25);
  // The third argument has to suit the piece: 2 suits Type 1, and with 3 the piece gives no power
  // at all. The relation check below draws the same line.
  EXPECT_EQ(equipPower(e, 5, 3), 0);
  auto lines = equipStatLines(e, 5, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].column, "Hp");  // slot 1 lists health first
  EXPECT_EQ(lines[1].column, "Att");
  // Hit at level 5 is 150 + 5 × 5 = 175, shown in hundredths of a percent.
  EXPECT_EQ(lines[2].text, "+1.75%");
  EXPECT_TRUE(equipFulfilsRelation(e, 2, 9));
  EXPECT_FALSE(equipFulfilsRelation(e, 3, 9));
  EXPECT_FALSE(equipFulfilsRelation(e, 2, 0));
}

struct EquipRows {
  model::test::ConfigRows rows;
  EquipCardModel equip(std::initializer_list<rt::Object::Entry> columns) {
    rows.clear("cardEquip");
    // Each call replaces the previous piece, so Id 1 stays unique and the lookup cannot find an
    // older row. Only cardEquip is cleared, so skill rows added earlier remain.
    rows.add("cardEquip", columns)->set("Id", 1);
    return *rows.read().cardEquip().getItem("Id", 1);
  }
};

// Rows 1 to 3 ("-" for an empty one), without the empty rows at the end.
std::vector<std::string> shown(const ValueLines& lines) {
  std::vector<std::string> out;
  // Joining label, format and value lets one string check all three. A gap before a filled row
  // stays visible as "-", which shows whether a line sits in its proper row.
  for (const auto& r : lines.rows) out.push_back(r ? r->label + " " + r->format + " " + r->value : "-");
  while (!out.empty() && out.back() == "-") out.pop_back();
  return out;
}

TEST(CardRulesTest, ValueTextsAreWholeOrHundredths) {
  EXPECT_EQ(equipStatText("Att", 120), "+120");
  EXPECT_EQ(equipStatText("dod", 1234), "+12.34%");
  // The hundredths need their leading zero: 5 is 0.05, not 0.5.
  EXPECT_EQ(equipStatText("seal", 5), "+0.05%");
  EXPECT_EQ(equipStatText("lethality", 100), "+1.00%");
  EXPECT_EQ(equipStatText("godres", 250), "+2.50%");
}

TEST(CardRulesTest, ValueLinesFollowTheSlotTypesOrderAndFillThreeRows) {
  EquipRows t;
  // Level 10: attack 100 + 12 × 10.
  auto e = t.equip({{"Type", 0}, {"Att", 100}, {"attXnum", 12}, {"Pow", 5}, {"Hp", 7}, {"Sp", 9}, {"lethality", 3}});
  auto lines = equipValueLines(e, 10, t.rows.read().skillActive());
  // The label belongs to the stat, while the format id belongs to the row it lands in.
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002001 GWD000007 +220", "GWD002002 GWD000010 +5",
                                                    "GWD002003 GWD000011 +7"}));
  EXPECT_EQ(lines.count, 4);  // speed counted, not shown; no secondary line tried
  EXPECT_EQ(equipValueLines(e, 1, t.rows.read().skillActive()).rows[0]->value, "+112");

  // Type 4 has health as its primary line here, and the two free rows go to secondary stats.
  // godres and HpX are set as well but find no row left.
  e = t.equip({{"Type", 4}, {"Hp", 40}, {"Hit", 300}, {"tenacity", 250}, {"godres", 1}, {"HpX", 2}});
  EXPECT_EQ(shown(equipValueLines(e, 0, t.rows.read().skillActive())),
            (std::vector<std::string>{"GWD002003 GWD000007 +40", "GWD002005 GWD000010 +3.00%",
                                      "GWD002012 GWD000011 +2.50%"}));
  e = t.equip({{"Type", 5}, {"Hp", 1}, {"Sp", 2}});
  // The label is not GWD002003, the one for health, so type 5 puts another stat first although Hp
  // is set.
  EXPECT_EQ(equipValueLines(e, 0, t.rows.read().skillActive()).rows[0]->label, "GWD002004");
  EXPECT_TRUE(shown(equipValueLines(t.equip({{"Type", 1}}), 9, t.rows.read().skillActive())).empty());
  EXPECT_TRUE(shown(equipValueLines(t.equip({{"Type", 8}, {"Att", 5}}), 1, t.rows.read().skillActive())).empty());
}

TEST(CardRulesTest, SlotTypeTwoShowsAngerAndSkillBeforeAnySecondaryLine) {
  EquipRows t;
  t.rows.add("skillActive", {{"id", 900}, {"Name", 41}, {"describe", 42}});
  // Anger is 10 + 2 × 5 = 20 and, unlike the other stats, is written with a space after the plus.
  // The skill fills rows 2 and 3, so tenacity is not shown.
  auto e = t.equip({{"Type", 2}, {"Anger", 10}, {"Angerxnum", 2}, {"Skill_id", 900}, {"tenacity", 100}});
  auto lines = equipValueLines(e, 5, t.rows.read().skillActive());
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002009 GWD000007 + 20", "GLD000009 GWD000008 41",
                                                    "GLD0000010 GLD000008 42"}));
  // 41 and 42 are text ids from the skill row and must be looked up before they are drawn.
  EXPECT_TRUE(lines.rows[1]->valueIsTextId);
  // Without its skill the free rows take secondary lines, after the anger row.
  e = t.equip({{"Type", 2}, {"Anger", 10}, {"Skill_id", 901}, {"tenacity", 100}, {"HpX", 3}, {"cureX", 4}});
  lines = equipValueLines(e, 0, t.rows.read().skillActive());
  EXPECT_TRUE(lines.skillMissing);
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002009 GWD000007 + 10", "GWD002012 GWD000010 +1.00%",
                                                    "GWD002016 GWD000011 +0.04%"}));
  // Without anger the skill still stands in rows 2 and 3; row 1 stays free for a secondary line.
  e = t.equip({{"Type", 2}, {"Skill_id", 900}});
  EXPECT_EQ(shown(equipValueLines(e, 5, t.rows.read().skillActive())),
            (std::vector<std::string>{"-", "GLD000009 GWD000008 41", "GLD0000010 GLD000008 42"}));
  // The skill keeps rows 2 and 3, so only row 1 is free; tenacity takes it and HpX is left out.
  e = t.equip({{"Type", 2}, {"Skill_id", 900}, {"tenacity", 100}, {"HpX", 3}});
  EXPECT_EQ(shown(equipValueLines(e, 0, t.rows.read().skillActive())),
            (std::vector<std::string>{"GWD002012 GWD000007 +1.00%", "GLD000009 GWD000008 41",
                                      "GLD0000010 GLD000008 42"}));
}

TEST(CardRulesTest, SlotTypesOutsideZeroToFiveListOnlyTheSecondaryLines) {
  EquipRows t;
  // A type the table does not know draws no primary line, in the body and in the description alike.
  for (int64_t type : {6, 7, 8, 99, -1}) {
    SCOPED_TRACE(type);
    // Att and Hp are set on purpose: they must not appear for these types, even though they have
    // values.
    auto e = t.equip({{"Type", type}, {"Att", 100}, {"Hp", 7}, {"lethality", 300}, {"godres", 2}});
    EXPECT_EQ(shown(equipValueLines(e, 0, t.rows.read().skillActive())),
              (std::vector<std::string>{"GWD002011 GWD000007 +3.00%", "GWD002019 GWD000010 +0.02%"}));
    const auto lines = equipStatLines(e, 0, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].column, "lethality");
    EXPECT_EQ(lines[1].column, "godres");
  }
  // Inside 0 to 5 the two agree on the first line too.
  for (int64_t type : {0, 1, 3, 4, 5}) {
    SCOPED_TRACE(type);
    auto e = t.equip({{"Type", type}, {"Att", 100}, {"Hp", 7}, {"Sp", 3}, {"lethality", 300}});
    const auto body = equipValueLines(e, 0, t.rows.read().skillActive());
    const auto lines = equipStatLines(e, 0, 3);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
      // The row is an optional, so this has to stop the test before the value is read.
      ASSERT_TRUE(body.rows[i]);
      EXPECT_EQ(body.rows[i]->value, lines[i].text);
    }
  }
}

TEST(CardRulesTest, ItemSalePrice) {
  ItemDataModel_ArrayLib items(rows({row({{"Itemid", 5}, {"sell", 7}, {"value", 20}})}));
  auto item = *items.getItem("Itemid", 5);
  // The price is sell × count, 7 × 3; the value column plays no part.
  EXPECT_EQ(itemSalePrice(item, 3), 21);

}

}  // namespace
}  // namespace model::cards
