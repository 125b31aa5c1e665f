#include "game/model/rules/cards/CampaignRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

TEST(CampaignRulesTest, IdsGiveChapterAndKind) {
  struct Case {
    int32_t gate, chapter, playId;
  };
  for (const Case& c : {Case{205, 200, 1}, Case{100, 100, 1}, Case{9999, 9900, 1}, Case{10001, 10000, 2},
                        Case{20000, 20000, 3}, Case{99, 0, 3}}) {
    EXPECT_EQ(chapterOfGate(c.gate), c.chapter) << c.gate;
    EXPECT_EQ(playIdOfGate(c.gate), c.playId) << c.gate;
  }
}

class CampaignTest : public ::testing::Test {
 protected:
  CopyBigModel_ArrayLib chapters{rows({row({{"chapter_id", 100}, {"play_id", 1}}),
                                       row({{"chapter_id", 200}, {"play_id", 1}}),
                                       row({{"chapter_id", 10000}, {"play_id", 2}})})};
  ActivityMessageModel_ArrayLib activities{rows({row({{"chapter_id", 30000}, {"play_id", 3}}),
                                                 row({{"chapter_id", 40000}, {"play_id", 4}}),
                                                 row({{"chapter_id", 40100}, {"play_id", 4}}),
                                                 row({{"chapter_id", 40200}, {"play_id", 4}})})};
  CopyConnectionModel_ArrayLib connections{rows({
      row({{"chapter_id", 100}, {"gate_id", 101}}), row({{"chapter_id", 100}, {"gate_id", 102}}),
      row({{"chapter_id", 200}, {"gate_id", 201}}), row({{"chapter_id", 10000}, {"gate_id", 10001}}),
      row({{"chapter_id", 30000}, {"gate_id", 30001}}), row({{"chapter_id", 30000}, {"gate_id", 30002}}),
      row({{"chapter_id", 40100}, {"gate_id", 40101}}),
  })};
  CopyConditionModel_ArrayLib conditions{rows({
      row({{"chapter_or_gate_id", 201}, {"action_type", 72}, {"condition_value_min", 0}, {"condition_value_max", 102}}),
      row({{"chapter_or_gate_id", 30001}, {"action_type", 71}}),  // lacks condition_value_min: stays closed
      row({{"chapter_or_gate_id", 30002}, {"action_type", 71}, {"condition_value_min", 0}, {"condition_value_max", 0}}),
      row({{"chapter_or_gate_id", 10001}, {"action_type", 71}, {"condition_value_min", 20}, {"condition_value_max", 30}}),
      row({{"chapter_or_gate_id", 200}, {"action_type", 71}, {"condition_value_min", 15}}),
  })};
};

TEST_F(CampaignTest, OpenFlagsListsLocksStarsAndNewMarks) {
  Progress progress = {{10001, {2, 1}}};
  auto flags = campaignOpenFlags(chapters, activities, connections, conditions, progress, 101);
  EXPECT_EQ(flags.gates, (std::set<int32_t>{101, 201, 10001, 30002}));
  EXPECT_EQ(flags.chapters, (std::set<int32_t>{100, 200, 10000, 30000}));
  EXPECT_EQ(progress[101].quality, 3);  // opened by the main-line progress

  EXPECT_EQ(chapterList(chapters, flags, 1), (std::vector<int32_t>{200, 100}));
  openGatesFromFight(flags, progress, {102});
  EXPECT_EQ(progress[102].quality, 0);
  EXPECT_EQ(gateList(connections, flags, 100), (std::vector<int32_t>{102, 101}));

  EXPECT_FALSE(chapterEnterable(conditions, 200, flags, 14));
  EXPECT_TRUE(chapterEnterable(conditions, 200, flags, 15));
  EXPECT_TRUE(chapterEnterable(conditions, 100, flags, 1));  // no row
  EXPECT_FALSE(gateFightable(conditions, 201, progress, 99));  // gate 102 has no stars yet
  progress[102].quality = 1;
  EXPECT_TRUE(gateFightable(conditions, 201, progress, 99));
  EXPECT_FALSE(gateFightable(conditions, 10001, progress, 31));
  EXPECT_TRUE(gateFightable(conditions, 10001, progress, 30));
  EXPECT_FALSE(gateFightable(conditions, 10001, progress, 19));

  EXPECT_EQ(chapterMaxStars(connections, 100), 6);
  EXPECT_EQ(chapterStars(connections, flags, progress, 100), 4);
  EXPECT_TRUE(gateIsNew(progress, 201, 101));
  EXPECT_FALSE(gateIsNew(progress, 101, 101));
  EXPECT_FALSE(chapterIsNew(connections, progress, 100, 101));
  EXPECT_TRUE(sweepOffered(2, 3));
  EXPECT_FALSE(sweepOffered(3, 3));
  EXPECT_FALSE(sweepOffered(1, 2));
  progress[101].times = 4;
  resetDailyAttempts(progress);
  EXPECT_EQ(progress[10001].times, 0);
  EXPECT_EQ(progress[101].times, 4);
}

TEST_F(CampaignTest, FightCostIsChargedOnceWhereTheReplyConfirmsIt) {
  CopySmallModel_ArrayLib gates(rows({row({{"gate_id", 101}, {"need_power", 6}, {"need_energy", 2},
                                           {"need_tael", 100}, {"need_money", 1}, {"number_of_times", 3}})}));
  auto gate = *gates.getItem("gate_id", 101);
  EXPECT_FALSE(enoughPower(gate, 5));
  EXPECT_TRUE(enoughPower(gate, 6));
  EXPECT_FALSE(fightCharge(gate, FightKind::Campaign, FightReply::Start, 0));
  EXPECT_FALSE(fightCharge(gate, FightKind::Campaign, FightReply::Result, 1));
  auto cost = fightCharge(gate, FightKind::Campaign, FightReply::Result, kCombatCleared);
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->gold, 100);
  EXPECT_EQ(cost->energy, 2);
  EXPECT_EQ(cost->rmb, 1);
  EXPECT_TRUE(fightCharge(gate, FightKind::WorldBoss, FightReply::Start, 0));
  EXPECT_FALSE(fightCharge(gate, FightKind::Sweep, FightReply::Result, kCombatCleared));

  FightLedger ledger;
  EXPECT_FALSE(ledger.charge(1, gate, FightKind::Campaign, FightReply::Start, 0));
  EXPECT_TRUE(ledger.charge(1, gate, FightKind::Campaign, FightReply::Result, kCombatCleared));
  EXPECT_FALSE(ledger.charge(1, gate, FightKind::Campaign, FightReply::Result, kCombatCleared));
  EXPECT_TRUE(ledger.charge(2, gate, FightKind::Campaign, FightReply::Result, kCombatCleared));

  Progress progress = {{101, {1, 3}}};
  EXPECT_TRUE(gateOutOfAttempts(gate, progress));
  progress[101].times = 2;
  EXPECT_FALSE(gateOutOfAttempts(gate, progress));
}

TEST_F(CampaignTest, WorldBossPickAndActivityTab) {
  // 40000 has no server entry; 40100 ended 100 s ago; 40200 starts in 50 s.
  ActivityTimes times = {{30000, {0, 2000}}, {40100, {0, 900}}, {40200, {1050, 5000}}};
  EXPECT_EQ(activityTab(activities, times, 1000), std::vector<int32_t>{30000});
  EXPECT_TRUE(activityTab(activities, times, 2000).empty());
  EXPECT_EQ(pickWorldBoss(activities, times, 1000).chapter, 40100);
  EXPECT_EQ(pickWorldBoss(activities, times, 1100).chapter, 40200);  // running now
  EXPECT_EQ(pickWorldBoss(activities, times, 4600).chapter, 40200);
  times[40200] = {1050, 1100};
  EXPECT_EQ(pickWorldBoss(activities, times, 1200).chapter, 40200);  // ended last
  EXPECT_FALSE(pickWorldBoss(activities, times, 9000).chapter);
  EXPECT_FALSE(pickWorldBoss(activities, times, 9000).returnHome);
  EXPECT_TRUE(pickWorldBoss(activities, {{30000, {0, 1}}}, 0).returnHome);
  EXPECT_EQ(bossGate(connections, 40100), 40101);
  EXPECT_TRUE(isActivityFight(activities, 30002));
  EXPECT_FALSE(isActivityFight(activities, 102));
}

TEST(CampaignRulesTest, DropsAndNextWave) {
  CopyToBattleModel_ArrayLib waves(rows({row({{"gate_id", 101}, {"battle_id", 1}}),
                                         row({{"gate_id", 101}, {"battle_id", 2}}),
                                         row({{"gate_id", 101}, {"battle_id", 3}})}));
  BattleMessageModel_ArrayLib battles(rows({row({{"battle_id", 1}, {"monster1_id", 11}, {"monster3_id", 12}}),
                                            row({{"battle_id", 2}, {"monster2_id", 12}, {"monster6_id", 99}}),
                                            row({{"battle_id", 3}, {"random_open", 1}, {"monster1_id", 13}})}));
  MonsterAttributeModel_ArrayLib monsters(rows({row({{"Id", 11}, {"lootid", 500}, {"Card", 1001}, {"Hp", 80}}),
                                                row({{"Id", 12}, {"lootid", 501}, {"Boss", 1}, {"Anger", 2}}),
                                                row({{"Id", 13}, {"lootid", 502}})}));
  MonsterDownModel_ArrayLib loot(rows({row({{"lootid", 500}, {"Type", 3}, {"Id", 7}}),
                                       row({{"lootid", 500}, {"Type", 1}, {"Id", 1001}}),
                                       row({{"lootid", 501}, {"Type", 2}, {"Id", 2001}}),
                                       row({{"lootid", 501}, {"Type", 1}, {"Id", 1001}}),
                                       row({{"lootid", 501}, {"Type", 1}, {"Id", 4040}}),  // no such card
                                       row({{"lootid", 501}, {"Type", 5}, {"Id", 7}}),
                                       row({{"lootid", 502}, {"Type", 1}, {"Id", 1002}})}));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1001}}), row({{"card_id", 1002}})}));
  EquipCardModel_ArrayLib equips(rows({row({{"Id", 2001}})}));
  ItemDataModel_ArrayLib items(rows({row({{"Itemid", 7}})}));
  auto drops = possibleDrops(waves, battles, monsters, loot, cards, equips, items, 101);
  EXPECT_EQ(drops.cards, std::vector<int32_t>{1001});
  EXPECT_EQ(drops.equipment, std::vector<int32_t>{2001});
  EXPECT_EQ(drops.items, std::vector<int32_t>{7});

  auto first = nextWavePreview(waves, battles, monsters, 101, 0);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 2u);
  EXPECT_EQ((*first)[0].position, 128);
  EXPECT_EQ((*first)[0].card, 1001);
  EXPECT_EQ((*first)[1].position, 130);
  EXPECT_TRUE((*first)[1].boss);
  auto second = nextWavePreview(waves, battles, monsters, 101, 1);
  ASSERT_EQ(second->size(), 1u);  // monster 99 has no row
  EXPECT_EQ((*second)[0].position, 129);
  EXPECT_FALSE(nextWavePreview(waves, battles, monsters, 101, 2));  // random wave
  EXPECT_FALSE(nextWavePreview(waves, battles, monsters, 101, 3));
}

TEST(CampaignRulesTest, StoryLinesAndPortraitPlaces) {
  StoryModel_ArrayLib story(rows({row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 1}}),
                                  row({{"gate_id", 101}, {"battle_order", 2}, {"head_name", 9}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 2}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 1}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 3}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 2}})}));
  auto lines = storyLines(story, 101, 1);
  ASSERT_EQ(lines.size(), 5u);
  auto places = portraitPlaces(lines);
  struct Want {
    int32_t left, right;
    bool leftSpeaks;
  };
  const Want want[] = {{1, 0, true}, {1, 2, false}, {1, 2, true}, {1, 3, false}, {2, 3, true}};
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].left, want[i].left) << i;
    EXPECT_EQ(places[i].right, want[i].right) << i;
    EXPECT_EQ(places[i].leftSpeaks, want[i].leftSpeaks) << i;
  }
  EXPECT_TRUE(storyPlays({}, 101));
  EXPECT_FALSE(storyPlays({{101, {2, 0}}}, 101));
}

TEST(CampaignRulesTest, ArtPlacementAndSectText) {
  CardRoleSizeModel_ArrayLib sizes(rows({row({{"id", 5}, {"name", "hero"}, {"x", 10}, {"y", 20}, {"length", 200}}),
                                         row({{"id", 6}, {"name", ""}})}));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"CImage", 5}}), row({{"card_id", 2}, {"CImage", 6}}),
                                     row({{"card_id", 3}, {"CImage", 5}}), row({{"card_id", 4}})}));
  auto crop = headCrop(sizes, 5, 1.5);
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->picture, "assets/img/card/big/hero.png");
  EXPECT_EQ(crop->side, 142);
  EXPECT_EQ(crop->length, 200u);
  EXPECT_FALSE(headCrop(sizes, 7, 1));
  EXPECT_EQ(headImageIds(cards), (std::vector<uint32_t>{5, 6}));
  EXPECT_EQ(bigCardPicture(cards, sizes, 1), "assets/img/card/big/hero.png");
  EXPECT_EQ(bigCardPicture(cards, sizes, 2), "art/nobody.png");
  EXPECT_EQ(bigCardPicture(cards, sizes, 9), "art/nobody.png");

  MenpaikaModel_ArrayLib texts(rows({row({{"menpai", 4}, {"quality", 5}, {"stringid", 321}})}));
  EXPECT_EQ(sectCardText(texts, 65504, 5), 321);
  EXPECT_FALSE(sectCardText(texts, 65504, 4));
  EXPECT_FALSE(sectCardText(texts, 4, 5));
}

}  // namespace
}  // namespace model::cards
