/*
 * Covers the campaign rules that read config tables: which chapters and gates are open, how stars
 * add up, when a fight is charged, what a gate may drop, and which story lines and card pictures
 * are used. CampaignTest links gates to chapters through the connections and locks either of them
 * through the conditions. The player's state is handed in as OpenFlags and Progress, so a test
 * changes an outcome by editing those values between calls. Costs take two steps: fightCharge
 * decides whether anything is due, and payFight takes it from the user.
 */
#include "game/model/rules/cards/CampaignRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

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
  // Kind 71 rows hold level bounds, and the kind 72 row makes gate 201 wait for gate 102.
  CopyConditionModel_ArrayLib conditions{rows({
      row({{"chapter_or_gate_id", 201}, {"action_type", 72}, {"condition_value_min", 0}, {"condition_value_max", 102}}),
      row({{"chapter_or_gate_id", 30001}, {"action_type", 71}}),  // lacks condition_value_min: stays closed
      row({{"chapter_or_gate_id", 30002}, {"action_type", 71}, {"condition_value_min", 0}, {"condition_value_max", 0}}),
      row({{"chapter_or_gate_id", 10001}, {"action_type", 71}, {"condition_value_min", 20}, {"condition_value_max", 30}}),
      row({{"chapter_or_gate_id", 200}, {"action_type", 71}, {"condition_value_min", 15}}),
  })};
};

TEST_F(CampaignTest, LocksStarsAndNewMarks) {
  Progress progress = {{10001, {2, 1}}, {101, {3, 0}}, {102, {0, 0}}};
  OpenFlags flags{{101, 102, 201, 10001, 30002}, {100, 200, 10000, 30000}};

  // The row of chapter 200 has a minimum of 15 and no maximum, which is enough, since chapters are
  // checked against the minimum only.
  EXPECT_FALSE(chapterEnterable(conditions, 200, flags, 14));
  EXPECT_TRUE(chapterEnterable(conditions, 200, flags, 15));
  EXPECT_TRUE(chapterEnterable(conditions, 100, flags, 1));  // no row
  EXPECT_FALSE(gateFightable(conditions, 201, progress, 99));  // gate 102 has no stars yet
  // A record with 0 stars did not open gate 201; one star does. The change also carries into the
  // star sum below, 3 + 1 = 4.
  progress[102].quality = 1;
  EXPECT_TRUE(gateFightable(conditions, 201, progress, 99));
  // Both ends of 20 to 30 belong to the range, so 31 and 19 fail while 30 passes. The two stars
  // already held on this gate do not lift the level check.
  EXPECT_FALSE(gateFightable(conditions, 10001, progress, 31));
  EXPECT_TRUE(gateFightable(conditions, 10001, progress, 30));
  EXPECT_FALSE(gateFightable(conditions, 10001, progress, 19));

  EXPECT_EQ(chapterMaxStars(connections, 100), 6);
  EXPECT_EQ(chapterStars(connections, flags, progress, 100), 4);
  // Gate 201 lies above the mark of 101 and has no record. Gate 101 has a record and lies on the
  // mark, so neither it nor its chapter is new.
  EXPECT_TRUE(gateIsNew(progress, 201, 101));
  EXPECT_FALSE(gateIsNew(progress, 101, 101));
  EXPECT_FALSE(chapterIsNew(connections, progress, 100, 101));
}

TEST_F(CampaignTest, FightCostIsChargedWhereTheReplyConfirmsIt) {
  CopySmallModel_ArrayLib gates(rows({row({{"gate_id", 101}, {"need_power", 6}, {"need_energy", 2},
                                           {"need_tael", 100}, {"need_money", 1}, {"number_of_times", 3}})}));
  auto gate = *gates.getItem("gate_id", 101);
  // A campaign fight costs nothing at the start and nothing for a result other than
  // kCombatCleared. Charging at both replies would take the cost twice.
  EXPECT_FALSE(fightCharge(gate, FightKind::Campaign, FightReply::Start, 0));
  EXPECT_FALSE(fightCharge(gate, FightKind::Campaign, FightReply::Result, 1));
  auto cost = fightCharge(gate, FightKind::Campaign, FightReply::Result, kCombatCleared);
  // The cost is an optional that is empty when nothing is due, so it must be tested before the
  // fields are read. need_tael arrives as gold and need_money as rmb.
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->gold, 100);
  EXPECT_EQ(cost->energy, 2);
  EXPECT_EQ(cost->rmb, 1);
  // The world boss is charged as soon as the start is confirmed, whereas a sweep is not charged by
  // a cleared result.
  EXPECT_TRUE(fightCharge(gate, FightKind::WorldBoss, FightReply::Start, 0));
  EXPECT_FALSE(fightCharge(gate, FightKind::Sweep, FightReply::Result, kCombatCleared));

  UserModel user;
  user.setEnergy(5);
  user.setGold(150);
  user.setRmb(1);
  // 5 - 2 = 3 energy, 150 - 100 = 50 gold and 1 - 1 = 0 rmb.
  payFight(user, *cost);
  EXPECT_EQ(user.energy(), 3);
  EXPECT_EQ(user.gold(), 50);
  EXPECT_EQ(user.rmb(), 0);
}

TEST(CampaignRulesTest, DropsOfEveryWave) {
  // The search goes from the gate to its battles, from there to the monsters, and through each
  // lootid to the loot rows.
  CopyToBattleModel_ArrayLib waves(rows({row({{"gate_id", 101}, {"battle_id", 1}}),
                                         row({{"gate_id", 101}, {"battle_id", 2}}),
                                         row({{"gate_id", 101}, {"battle_id", 3}})}));
  // Monster 99 has no attribute row and is passed over. Battle 3 has random_open set, and its loot
  // stays out: card 1002 exists in the card table but is not in the result.
  BattleMessageModel_ArrayLib battles(rows({row({{"battle_id", 1}, {"monster1_id", 11}, {"monster3_id", 12}}),
                                            row({{"battle_id", 2}, {"monster2_id", 12}, {"monster6_id", 99}}),
                                            row({{"battle_id", 3}, {"random_open", 1}, {"monster1_id", 13}})}));
  MonsterAttributeModel_ArrayLib monsters(rows({row({{"Id", 11}, {"lootid", 500}, {"Card", 1001}, {"Hp", 80}}),
                                                row({{"Id", 12}, {"lootid", 501}, {"Boss", 1}, {"Anger", 2}}),
                                                row({{"Id", 13}, {"lootid", 502}})}));
  // Type 1 is looked up among the cards and type 2 among the equipment. Card 1001 hangs on both
  // lootid 500 and 501 and is listed once, as is item 7.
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
}

TEST(CampaignRulesTest, StoryLinesOfAWave) {
  StoryModel_ArrayLib story(rows({row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 1}}),
                                  row({{"gate_id", 101}, {"battle_order", 2}, {"head_name", 9}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 2}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 1}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 3}}),
                                  row({{"gate_id", 101}, {"battle_order", 1}, {"head_name", 2}})}));
  auto lines = storyLines(story, 101, 1);
  // Five of the six rows belong to wave 1. Repeated speakers are kept, since each row is a line of
  // its own.
  ASSERT_EQ(lines.size(), 5u);
}

TEST(CampaignRulesTest, ArtPlacement) {
  CardRoleSizeModel_ArrayLib sizes(rows({row({{"id", 5}, {"name", "hero"}, {"x", 10}, {"y", 20}, {"length", 200}}),
                                         row({{"id", 6}, {"name", ""}})}));
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1}, {"CImage", 5}}), row({{"card_id", 2}, {"CImage", 6}}),
                                     row({{"card_id", 3}, {"CImage", 5}}), row({{"card_id", 4}})}));
  auto crop = headCrop(sizes, 5, 1.5);
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->picture, "assets/img/card/big/hero.png");
  EXPECT_EQ(crop->side, 142);
  EXPECT_EQ(crop->length, 200u);
  // No size row has id 7, so the result is an empty optional rather than a crop of zero size.
  EXPECT_FALSE(headCrop(sizes, 7, 1));
  // Image 5 serves cards 1 and 3 and is listed once. Card 4 has no CImage and adds no 0 to the
  // list.
  EXPECT_EQ(headImageIds(cards), (std::vector<uint32_t>{5, 6}));
  EXPECT_EQ(bigCardPicture(cards, sizes, 1), "assets/img/card/big/hero.png");
  EXPECT_EQ(bigCardPicture(cards, sizes, 2), "art/nobody.png");
  // A card id without a row still yields a picture path, so callers need no check of their own.
  EXPECT_EQ(bigCardPicture(cards, sizes, 9), "art/nobody.png");
}

}  // namespace
}  // namespace model::cards
