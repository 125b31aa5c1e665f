/*
 * Checks what the card and equipment screens show: stat lines, level comparisons, evolution
 * previews, formation texts, frame and mark pictures, album neighbours and the drag of page
 * strips. Most tests run a table of cases through one pure function, with config rows built in
 * memory where the rule needs them. Expected texts are compared exactly, so ids, picture paths,
 * signs and decimals are part of what is pinned. No state passes from one test to another.
 */
#include "game/model/rules/cards/ScreenRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

// Keeps the order of the lines, since the order is what the tests compare. The views borrow their
// text, so the caller must keep the lines alive while it uses the result.
std::vector<std::string_view> columnsOf(const std::vector<StatLine>& lines) {
  std::vector<std::string_view> out;
  for (const auto& l : lines) out.push_back(l.column);
  return out;
}

TEST(ScreenRulesTest, SlotTwoListsAngerThenItsSkillThenTheRest) {
  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"Type", 2}, {"Anger", 10}, {"Skill_id", 700}, {"tenacity", 50}, {"Att", 30}}),
      row({{"Id", 2}, {"Type", 2}, {"Anger", 10}, {"tenacity", 50}}),
      row({{"Id", 3}, {"Type", 2}, {"Skill_id", 700}, {"Att", 30}}),
  }));
  struct Case {
    uint32_t id;
    size_t lines;
    std::vector<std::string_view> columns;
  };
  // Slot 2 never lists its main stats in a description: only Anger, the skill and the extra list.
  const Case cases[] = {
      {1, 3, {"Anger", "Skill_id", "tenacity"}},
      {1, 1, {"Anger"}},
      {2, 3, {"Anger", "tenacity"}},
      {3, 3, {"Skill_id"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto lines = equipStatLines(*equips.getItem("Id", c.id), 0, c.lines);
    EXPECT_EQ(columnsOf(lines), c.columns);
    for (const auto& l : lines) {
      // A skill line hands over the skill's id as its value and leaves the text empty, so whoever
      // draws it has to supply the words.
      if (l.column == "Skill_id") {
        EXPECT_EQ(l.value, 700u);
        EXPECT_EQ(l.text, "");
      }
    }
  }
}

TEST(ScreenRulesTest, TwoLevelComparisonLines) {
  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"Type", 2}, {"Anger", 10}, {"Angerxnum", 1}, {"Skill_id", 700}, {"Att", 0},
           {"Pow", 0}, {"Sp", 4}, {"Spxnum", 1}, {"Hit", 100}}),
      row({{"Id", 2}, {"Type", 0}, {"Att", 10}, {"attXnum", 2}, {"Hit", 0}, {"Hitxnum", 50}, {"Hp", 5}}),
  }));
  auto skill = equips.getItem("Id", 1);
  // The levels compared are 1 and 11, with at most 10 lines. Each value is base plus growth times
  // level: Anger goes from 10 + 1 x 1 = 11 to 10 + 1 x 11 = 21, and Sp ends at 4 + 1 x 11 = 15.
  // Att and Pow are zero and are passed over, so Sp is the main stat chosen, and Hit is left out
  // although it is positive.
  auto lines = equipCompareLines(*skill, 1, 11, 10);
  // The four fixed lines (zero values included), then the first positive main stat only.
  ASSERT_EQ(lines.size(), 5u);
  const std::string_view expected[] = {"Anger", "tenacity", "HpX", "Hp", "Sp"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].column, expected[i]);
  EXPECT_EQ(lines[0].before, 11u);
  EXPECT_EQ(lines[0].after, 21u);
  EXPECT_EQ(lines[2].afterText, "+0.00%");
  EXPECT_EQ(lines[4].afterText, "+15");
  // The limit cuts the fixed lines as well.
  EXPECT_EQ(equipCompareLines(*skill, 1, 11, 2).size(), 2u);

  // Other slots compare the lines that are positive at the new level, even when zero before.
  auto plain = equipCompareLines(*equips.getItem("Id", 2), 0, 2, 3);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0].column, "Att");
  EXPECT_EQ(plain[0].beforeText, "+10");
  EXPECT_EQ(plain[0].afterText, "+14");
  EXPECT_EQ(plain[1].column, "Hp");
  EXPECT_EQ(plain[2].column, "Hit");
  // Hit is held in hundredths of a percent: 0 + 50 x 2 = 100 at level 2, shown as +1.00%. Att is a
  // plain number: 10 + 2 x 2 = 14.
  EXPECT_EQ(plain[2].beforeText, "+0.00%");
  EXPECT_EQ(plain[2].afterText, "+1.00%");
}

TEST(ScreenRulesTest, EvolutionPreviewKeepsBonusAndTrainedPoints) {
  RoleCardModel_ArrayLib cards(rows({
      row({{"card_id", 1}, {"Cphy", 50}, {"CphyAdd", 20}, {"CHpflair", 200}, {"Chp", 500}}),
      row({{"card_id", 2}, {"Cphy", 60}, {"CphyAdd", 30}, {"CHpflair", 250}, {"Chp", 600}}),
  }));
  // CHpflair is held in hundredths, so 200 counts as 2 and 250 as 2.5. CphyAdd is held in tenths a
  // level: 20 gives 20 points at level 10, and 30 gives 3 at level 1.
  auto oldCard = *cards.getItem("card_id", 1), newCard = *cards.getItem("card_id", 2);
  // Bonus 1000 - 100 x 2 - 500 = 300, trained 100 - 50 - 20 = 30, new physique 60 + 3 + 30 = 93:
  // 93 x 2.5 + 600 + 300 = 1132.5, cut to 1132.
  auto preview = evolutionPreview(oldCard, newCard, {0, 0, 1000, 0}, {0, 0, 100, 0}, 10, 1);
  EXPECT_EQ(preview.health, 1132);
  // The same type at the same level changes nothing.
  auto same = evolutionPreview(oldCard, oldCard, {0, 0, 1000, 0}, {0, 0, 100, 0}, 10, 10);
  // The round trip must lose nothing: physique 50 + 20 + 30 = 100, and 100 x 2 + 500 + 300 = 1000.
  EXPECT_EQ(same.health, 1000);
}

TEST(ScreenRulesTest, FormationFallbacks) {
  struct Case {
    FormationReader reader;
    std::string_view name, style, description;
    bool learn;
  };
  // The reader picks the fallback, not the name: three readers share GHZ00009 and still differ in
  // style or in learnEnabled. An empty text means that the reader has no such fallback.
  const Case cases[] = {
      {FormationReader::CardPopup, "GVD004101", "", "GVD004102", true},
      {FormationReader::LearnedFormation, "GHZ00009", "GHZ00005", "", true},
      {FormationReader::CandidateFormation, "GHZ00009", "GHZ00005", "", false},
      {FormationReader::FormationList, "GVSBA0006", "GWD004201", "", true},
      {FormationReader::BattleOwn, "GWF00008", "", "", true},
      {FormationReader::BattleAssist, "GWF00007", "", "", true},
      {FormationReader::AssistList, "GWD006006", "GWD004201", "", true},
      {FormationReader::ArenaLineUp, "GHZ00009", "GWD004201", "", true},
      {FormationReader::Inheritance, "GGC01005", "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = formationFallback(c.reader);
    EXPECT_EQ(f.name, c.name);
    EXPECT_EQ(f.nameStyle, c.style);
    EXPECT_EQ(f.description, c.description);
    EXPECT_EQ(f.learnEnabled, c.learn);
  }

}

TEST(ScreenRulesTest, FormationTextsWithAndWithoutARow) {
  ZhenfaModel_ArrayLib formations(rows({row({{"id", 1}, {"name", 501}, {"describe", 502}, {"quality", 5}}),
                                        row({{"id", 2}, {"name", 503}})}));
  auto found = formationText(FormationReader::FormationList, formations.getItem("id", 1));
  EXPECT_EQ(found.name, "501");
  EXPECT_EQ(found.description, "502");
  EXPECT_EQ(found.nameStyle, "GWD004208");
  // A row without a quality gets the plain style and is still treated as found.
  EXPECT_EQ(formationText(FormationReader::FormationList, formations.getItem("id", 2)).nameStyle, "GWD004201");
  // The empty result of getItem goes in as it is, and the answers are those of the reader's
  // fallback.
  auto missing = formationText(FormationReader::CandidateFormation, formations.getItem("id", 9));
  EXPECT_EQ(missing.name, "GHZ00009");
  EXPECT_EQ(missing.nameStyle, "GHZ00005");
  EXPECT_FALSE(missing.learnEnabled);
}

TEST(ScreenRulesTest, FramesMarksAndImages) {
  struct Case {
    int32_t quality, frame;
  };
  // These cases follow the last digit of the quality with its sign dropped: 13 gives 3 and −4
  // gives 4. Digits up to 2 share frame 0, and 7 and 9 stop at 6.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 3}, Case{13, 3}, Case{14, 4}, Case{-4, 4},
                        Case{15, 5}, Case{6, 6}, Case{7, 6}, Case{19, 6}, Case{10, 0}}) {
    EXPECT_EQ(equipFrameGrade(c.quality), c.frame) << c.quality;
  }
  EXPECT_EQ(equipSmallFrame(14), "art/equip_bg_4.png");
  EXPECT_EQ(equipBigFrame(2), "art/equip_big_bg_0.png");
  struct Mark { uint32_t level, evolves; bool big; std::string_view picture; };
  // No mark appears below the cap of 60; at or above it, evolves chooses the picture. The value 2
  // is where the sizes part: the small mark is empty, the big one shows the evolve icon.
  for (const Mark& m : {Mark{59, 1, false, ""}, Mark{59, 0, true, ""}, Mark{60, 1, false, "art/evolveSmallIcon.png"},
                        Mark{60, 0, false, "art/maxSmallIcon.png"}, Mark{60, 2, false, ""},
                        Mark{60, 1, true, "art/evolveBigIcon.png"}, Mark{61, 0, true, "art/maxBigIcon.png"},
                        Mark{60, 2, true, "art/evolveBigIcon.png"}}) {
    EXPECT_EQ(levelCapMark(m.level, 60, m.evolves, m.big), m.picture) << m.level << " " << m.evolves << " " << m.big;
  }
  EXPECT_EQ(sectEmblem(12), "img_mp_12");
  EXPECT_EQ(breakthroughImage(0), "");
  EXPECT_EQ(breakthroughImage(3), "img_tpLvB_3");
}

TEST(ScreenRulesTest, AlbumNeighbours) {
  RoleCardModel_ArrayLib cards(rows({
      row({{"card_id", 10}, {"Ctujian", 1}, {"Ctujianno", 1}}),
      row({{"card_id", 11}, {"Ctujian", 2}, {"Ctujianno", 2}}),
      row({{"card_id", 12}, {"Ctujian", 1}, {"Ctujianno", 3}}),
      row({{"card_id", 13}, {"Ctujian", 0}, {"Ctujianno", 4}}),
  }));
  struct Case {
    uint32_t number;
    int step;
    uint32_t id;  // 0: no page
  };
  // The reviewer never steps onto an entry of Ctujian 2 or one left out of the album.
  for (const Case& c : {Case{1, -1, 0}, Case{1, 1, 0}, Case{3, -1, 0}, Case{2, 1, 12}, Case{2, -1, 10},
                        Case{3, 1, 0}, Case{0, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.number << " " << c.step);
    auto n = cardAlbumNeighbour(cards, c.number, c.step);
    EXPECT_EQ(n ? n->card_id() : 0u, c.id);
  }

  // Two items share number 2 and only Id 3 is displayed, so the search must not stop at the first
  // row with that number.
  EquipCardModel_ArrayLib equips(rows({
      row({{"Id", 1}, {"display", 1}, {"tujianno", 1}}),
      row({{"Id", 2}, {"display", 0}, {"tujianno", 2}}),
      row({{"Id", 3}, {"display", 1}, {"tujianno", 2}}),
  }));
  EXPECT_FALSE(equipAlbumNeighbour(equips, 1, -1));
  EXPECT_EQ(equipAlbumNeighbour(equips, 1, 1)->Id(), 3u);
  EXPECT_EQ(equipAlbumNeighbour(equips, 2, -1)->Id(), 1u);
  EXPECT_FALSE(equipAlbumNeighbour(equips, 2, 1));
}

TEST(ScreenRulesTest, SectNamesStandInTwoDigits) {
  EXPECT_EQ(sectNameId(1), "GWC010301");
  EXPECT_EQ(sectNameId(3), "GWC010303");
  EXPECT_EQ(sectNameId(11), "GWC010311");
  EXPECT_EQ(sectNameId(12), "GWC010312");
  // Only 1 to 12 have a name; either side of that range gives an empty id.
  EXPECT_EQ(sectNameId(13), "");
  EXPECT_EQ(sectNameId(0), "");
}

TEST(ScreenRulesTest, TheCardPagesFollowTheFingerAndTurnPastAHundred) {
  struct Follow {
    double stripAtPress, drag;
    int32_t x;
  };
  // Towards another page the strip moves one to one; past the first or last page it moves 0.3 of
  // the drag, so 50 gives 15, and −640 − 30 gives −670. Fractions round down, not towards zero:
  // 3.3 becomes 3 and −3.3 becomes −4.
  const Follow follows[] = {{0, -80, -80}, {0, -120, -120}, {0, 50, 15}, {0, 11, 3}, {-640, -100, -670},
                            {-640, 120, -520}, {0, -3.3, -4}};
  for (const auto& f : follows) EXPECT_EQ(pageFollowX(f.stripAtPress, 500, 500 + f.drag, 2), f.x) << f.drag;
  // Page 1 rests at 0 and page 2 at −640, and the distance from rest decides. Exactly 100 stays,
  // 101 turns; −520 is 120 away from page 2's rest and turns back.
  EXPECT_EQ(pageAfterRelease(-80, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-100, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-101, 1, 2), 2);
  EXPECT_EQ(pageAfterRelease(15, 1, 2), 1);
  EXPECT_EQ(pageAfterRelease(-520, 2, 2), 1);
  EXPECT_EQ(pageAfterRelease(-670, 2, 2), 2);
}

TEST(ScreenRulesTest, TheReviewerStripLagsAtTheAlbumsEndsAndStopsAt640) {
  // The two flags say whether a previous and a next entry exist. Without one on that side the drag
  // counts 0.3, so 1000 gives 300; with one it counts in full, up to 640 either way.
  EXPECT_EQ(reviewerFollowX(0, 0, 200, false, true), 60);
  EXPECT_EQ(reviewerFollowX(0, 0, 1000, false, true), 300);
  EXPECT_EQ(reviewerFollowX(0, 0, 900, true, true), 640);
  EXPECT_EQ(reviewerFollowX(0, 0, -900, true, true), -640);
  EXPECT_EQ(reviewerFollowX(0, 0, -50, true, false), -15);
  // Position 2 is the entry being viewed, 1 the previous and 3 the next. A long drag towards a
  // missing entry returns to 2.
  EXPECT_EQ(reviewerPositionAfterRelease(-100, true, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-101, true, true), 3);
  EXPECT_EQ(reviewerPositionAfterRelease(101, true, true), 1);
  EXPECT_EQ(reviewerPositionAfterRelease(300, false, true), 2);
  EXPECT_EQ(reviewerPositionAfterRelease(-300, true, false), 2);
}

}  // namespace
}  // namespace model::cards
