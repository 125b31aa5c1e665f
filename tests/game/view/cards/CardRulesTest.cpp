// The pure rules of the card pop-ups: value lines, value texts, sect names and the swipe arithmetic.

#include <gtest/gtest.h>

#include "game/view/cards/CardRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace view::cards {
namespace {

struct Rows {
  model::test::ConfigRows rows;
  model::EquipCardModel equip(std::initializer_list<rt::Object::Entry> columns) {
    rows.clear("cardEquip");
    rows.add("cardEquip", columns)->set("Id", 1);
    return *rows.read().cardEquip().getItem("Id", 1);
  }
};

// Rows 1 to 3 ("-" for an empty one), without the empty rows at the end.
std::vector<std::string> shown(const ValueLines& lines) {
  std::vector<std::string> out;
  for (const auto& r : lines.rows) out.push_back(r ? r->label + " " + r->format + " " + r->value : "-");
  while (!out.empty() && out.back() == "-") out.pop_back();
  return out;
}

TEST(CardRulesTest, ValueTextsAreWholeOrHundredths) {
  EXPECT_EQ(wholeValueText(120), "+120");
  EXPECT_EQ(hundredthsValueText(1234), "+12.34%");
  EXPECT_EQ(hundredthsValueText(5), "+0.05%");
  EXPECT_EQ(hundredthsValueText(100), "+1.00%");
  EXPECT_EQ(hundredthsValueText(250), "+2.50%");
}

TEST(CardRulesTest, ValueLinesFollowTheSlotTypesOrderAndFillThreeRows) {
  Rows t;
  // Level 10: attack 100 + 12 × 10.
  auto e = t.equip({{"Type", 0}, {"Att", 100}, {"attXnum", 12}, {"Pow", 5}, {"Hp", 7}, {"Sp", 9}, {"lethality", 3}});
  auto lines = equipValueLines(e, 10, t.rows.read());
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002001 GWD000007 +220", "GWD002002 GWD000010 +5",
                                                    "GWD002003 GWD000011 +7"}));
  EXPECT_EQ(lines.count, 4);  // speed counted, not shown; no secondary line tried
  EXPECT_EQ(equipValueLines(e, 1, t.rows.read()).rows[0]->value, "+112");

  e = t.equip({{"Type", 4}, {"Hp", 40}, {"Hit", 300}, {"tenacity", 250}, {"godres", 1}, {"HpX", 2}});
  EXPECT_EQ(shown(equipValueLines(e, 0, t.rows.read())),
            (std::vector<std::string>{"GWD002003 GWD000007 +40", "GWD002005 GWD000010 +3.00%",
                                      "GWD002012 GWD000011 +2.50%"}));
  e = t.equip({{"Type", 5}, {"Hp", 1}, {"Sp", 2}});
  EXPECT_EQ(equipValueLines(e, 0, t.rows.read()).rows[0]->label, "GWD002004");
  EXPECT_TRUE(shown(equipValueLines(t.equip({{"Type", 1}}), 9, t.rows.read())).empty());
  EXPECT_TRUE(shown(equipValueLines(t.equip({{"Type", 8}, {"Att", 5}}), 1, t.rows.read())).empty());
}

TEST(CardRulesTest, SlotTypeTwoShowsAngerAndSkillBeforeAnySecondaryLine) {
  Rows t;
  t.rows.add("skillActive", {{"id", 900}, {"Name", 41}, {"describe", 42}});
  auto e = t.equip({{"Type", 2}, {"Anger", 10}, {"Angerxnum", 2}, {"Skill_id", 900}, {"tenacity", 100}});
  auto lines = equipValueLines(e, 5, t.rows.read());
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002009 GWD000007 + 20", "GLD000009 GWD000008 41",
                                                    "GLD0000010 GLD000008 42"}));
  EXPECT_TRUE(lines.rows[1]->valueIsTextId);
  // Without its skill the free rows take secondary lines, after the anger row.
  e = t.equip({{"Type", 2}, {"Anger", 10}, {"Skill_id", 901}, {"tenacity", 100}, {"HpX", 3}, {"cureX", 4}});
  lines = equipValueLines(e, 0, t.rows.read());
  EXPECT_TRUE(lines.skillMissing);
  EXPECT_EQ(shown(lines), (std::vector<std::string>{"GWD002009 GWD000007 + 10", "GWD002012 GWD000010 +1.00%",
                                                    "GWD002016 GWD000011 +0.04%"}));
  // Without anger the skill still stands in rows 2 and 3; row 1 stays free for a secondary line.
  e = t.equip({{"Type", 2}, {"Skill_id", 900}});
  EXPECT_EQ(shown(equipValueLines(e, 5, t.rows.read())),
            (std::vector<std::string>{"-", "GLD000009 GWD000008 41", "GLD0000010 GLD000008 42"}));
  e = t.equip({{"Type", 2}, {"Skill_id", 900}, {"tenacity", 100}, {"HpX", 3}});
  EXPECT_EQ(shown(equipValueLines(e, 0, t.rows.read())),
            (std::vector<std::string>{"GWD002012 GWD000007 +1.00%", "GLD000009 GWD000008 41",
                                      "GLD0000010 GLD000008 42"}));
}

TEST(CardRulesTest, SectNamesStandInTwoDigits) {
  EXPECT_EQ(sectNameId(1), "GWC010301");
  EXPECT_EQ(sectNameId(3), "GWC010303");
  EXPECT_EQ(sectNameId(11), "GWC010311");
  EXPECT_EQ(sectNameId(12), "GWC010312");
  EXPECT_EQ(sectNameId(13), "");
  EXPECT_EQ(sectNameId(0), "");
}

TEST(CardRulesTest, TheCardPagesFollowTheFingerAndTurnPastAHundred) {
  struct Follow {
    double stripAtPress, drag;
    int32_t x;
  };
  const Follow follows[] = {{0, -80, -80}, {0, -120, -120}, {0, 50, 15}, {0, 11, 3}, {-640, -100, -670},
                            {-640, 120, -520}, {0, -3.3, -4}};
  for (const auto& f : follows) EXPECT_EQ(pageFollowX(f.stripAtPress, 500, 500 + f.drag, 2), f.x) << f.drag;
  EXPECT_EQ(pageAfterRelease(-80, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-100, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-101, 1, 2), 2);
  EXPECT_EQ(pageAfterRelease(15, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-520, 2, 2), 1);
  EXPECT_EQ(pageAfterRelease(-670, 2, 2), 2);
}

TEST(CardRulesTest, TheReviewerStripLagsAtTheAlbumsEndsAndStopsAt640) {
  EXPECT_EQ(reviewerFollowX(0, 0, 200, false, true), 60);
  EXPECT_EQ(reviewerFollowX(0, 0, 1000, false, true), 300);
  EXPECT_EQ(reviewerFollowX(0, 0, 900, true, true), 640);
  EXPECT_EQ(reviewerFollowX(0, 0, -900, true, true), -640);
  EXPECT_EQ(reviewerFollowX(0, 0, -50, true, false), -15);
  EXPECT_EQ(reviewerPositionAfterRelease(-100, true, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-101, true, true), 3);
  EXPECT_EQ(reviewerPositionAfterRelease(101, true, true), 1);
  EXPECT_EQ(reviewerPositionAfterRelease(300, false, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-300, true, false), 2);
}

}  // namespace
}  // namespace view::cards
