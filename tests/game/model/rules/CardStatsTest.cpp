// The card stat rule on worked examples, its missing rows, relations and recomputation; combat power.

#include "game/model/rules/CardStats.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class CardStatsTest : public testing::PlayerFixture {};

TEST_F(CardStatsTest, StartRageIsTheTypesRowAndNothingWithoutOne) {
  cardType(7, {{"Cstartrage", 35}});
  EXPECT_EQ(startRage(read(), 7), 35u);
  EXPECT_EQ(startRage(read(), 8), 0u);
}

TEST_F(CardStatsTest, AttributesDropTheirFraction) {
  struct Case {
    uint32_t level;
    int32_t points;
    uint32_t str;
  } cases[] = {{10, 0, 35}, {11, 0, 36}, {10, -5, 30}, {0, 0, 20}};
  cardType(7, {{"Cstr", 20}, {"CstrAdd", 15}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto s = server(1, 7, c.level);
    s.moCardCambatBaseInfo->miStr = c.points;
    InfoRoleCardModel card;
    updateCard(card, s, read(), ownItems(info.props()));
    EXPECT_EQ(card.str(), c.str);
    EXPECT_EQ(card.Pstr(), c.points);
  }
}

TEST_F(CardStatsTest, WorkedExampleOfALevelSevenCard) {
  cardType(7, {{"Cstr", 30}, {"CstrAdd", 25}, {"Cint", 20}, {"CintAdd", 15}, {"Cphy", 40}, {"CphyAdd", 35},
               {"Cagi", 10}, {"CagiAdd", 12}, {"CAttflair", 150}, {"CPowflair", 120}, {"CHpflair", 300},
               {"CSpflair", 100}, {"Catt", 50}, {"Cpow", 40}, {"Chp", 500}, {"Csp", 20}});
  equipType(500, 0, {{"Att", 20}, {"attXnum", 4}, {"Hp", 100}, {"hpXnum", 10}, {"HpX", 200}, {"HpXxnum", 50}});
  addItem(90, 500, 3);
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 7, {90}), read(), ownItems(info.props()));
  const uint32_t want[] = {47, 30, 64, 18, 152, 76, 850, 38, 180, 350, 191};
  const uint32_t got[] = {card.str(),    card.magic(),   card.phy(),     card.agi(),
                          card.attack(), card.mAttack(), card.health(),  card.speed(),
                          card.sealHit(), card.sealDodge(), combatPower(card)};
  EXPECT_EQ(std::vector<uint32_t>(std::begin(got), std::end(got)), std::vector<uint32_t>(std::begin(want), std::end(want)));
}

TEST_F(CardStatsTest, HealthScalesByTheWornTenThousandths) {
  cardType(7, {{"Cphy", 33}, {"CHpflair", 150}, {"Chp", 100}});
  InfoRoleCardModel bare;
  updateCard(bare, server(1, 7, 0), read(), ownItems(info.props()));
  EXPECT_EQ(bare.health(), 149u);

  equipType(500, 2, {{"HpX", 400}, {"HpXxnum", 20}});  // 500 at level 5
  addItem(90, 500, 5);
  InfoRoleCardModel worn;
  updateCard(worn, server(1, 7, 0, {90}), read(), ownItems(info.props()));
  EXPECT_EQ(worn.health(), 156u);
  EXPECT_EQ(ids(worn.equipIDList()), (std::vector<uint32_t>{0, 0, 90, 0, 0, 0}));
  EXPECT_EQ(info.props().getItem("serverId", 90)->ownerId(), 1u);
}

TEST_F(CardStatsTest, CombatValuesAddEquipmentAndSkills) {
  cardType(7, {{"Cstr", 10}, {"CAttflair", 200}, {"Catt", 5}, {"Cint", 10}, {"CPowflair", 100}, {"Cpow", 1},
               {"Cagi", 4}, {"CSpflair", 50}, {"Csp", 2}, {"Chit", 3}, {"Cdod", 4}, {"Cseal", 5}, {"Csealres", 6}});
  equipType(500, 0, {{"Att", 10}, {"attXnum", 1}, {"Sp", 1}, {"Hit", 2}, {"Sealxnum", 1}});
  rows.add("skillPassive", {{"id", 12}, {"Att", 7}, {"Pow", 8}, {"Dod", 1}, {"sealres", 2}});
  addItem(90, 500, 3);
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 2, {90}, {12, 0, 0, 0}), read(), ownItems(info.props()));
  EXPECT_EQ(card.attack(), 20u + 5 + 13 + 7);
  EXPECT_EQ(card.mAttack(), 10u + 1 + 8);
  EXPECT_EQ(card.speed(), 2u + 2 + 1);
  EXPECT_EQ(card.hit(), 3u + 2);
  EXPECT_EQ(card.dodge(), 4u + 1);
  EXPECT_EQ(card.sealHit(), 40u + 5 + 3);
  EXPECT_EQ(card.sealDodge(), 100u + 6 + 2);
  EXPECT_EQ(ids(card.skillIDList()), (std::vector<uint32_t>{12, 0, 0, 0}));
  EXPECT_EQ(combatPower(card), static_cast<uint32_t>((45 + 19 + 5) * 0.4 + card.health() * 0.1));
}

TEST_F(CardStatsTest, MissingRowsAreLoggedAndSkipped) {
  cardType(7, {{"Catt", 5}});
  equipType(501, 6, {{"Att", 1000}});  // slot number past the six slots
  addItem(91, 501);
  addItem(92, 999);  // no equipment row
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 1, {91, 92, 93}, {44}), read(), ownItems(info.props()));
  EXPECT_EQ(ids(card.equipIDList()), std::vector<uint32_t>(6, 0));
  EXPECT_EQ(card.attack(), 5u);
  EXPECT_EQ(info.props().getItem("serverId", 92)->ownerId(), 1u);
  EXPECT_TRUE(logged("没有获取到93的装备!"));
  EXPECT_TRUE(logged("被动技能配置read.skillPassive中没有44的技能!"));
  EXPECT_EQ(ids(card.skillIDList()), std::vector<uint32_t>{44});

  auto s = server(2, 8, 3);
  s.miCardExp = 40;
  s.moCardProtect = 1;
  InfoRoleCardModel unknown;
  updateCard(unknown, s, read(), ownItems(info.props()));
  EXPECT_EQ(unknown.planId(), 8u);
  EXPECT_EQ(unknown.exp(), 40u);
  EXPECT_TRUE(unknown.protect());
  EXPECT_EQ(unknown.attack(), 0u);
  EXPECT_TRUE(unknown.equipIDList()->empty());
  EXPECT_TRUE(logged("updateCard 的时候,没有在策划表中获取到 : 8"));
}

TEST_F(CardStatsTest, RelationsNeedQualityBreakthroughAndAMatchingPiece) {
  rows.add("skillPassive", {{"id", 300}, {"Att", 50}});
  rows.add("skillRelation", {{"cardid", 66}, {"bskillid", 300}, {"type", 2}, {"condition1", 17}});
  equipType(500, 1, {{"relationship", 17}});
  addItem(90, 500);
  struct Case {
    int32_t quality;
    uint32_t breakthrough;
    uint32_t attack;
  } cases[] = {{4, 9, 0}, {5, 2, 0}, {5, 3, 50}, {6, 3, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.quality << "/" << c.breakthrough);
    cardType(7, {{"Cquality", c.quality}, {"CtupoLV", c.breakthrough}, {"Ctu5zi", 66}});
    InfoRoleCardModel card;
    updateCard(card, server(1, 7, 1, {90}), read(), ownItems(info.props()));
    EXPECT_EQ(card.attack(), c.attack);
  }
  // A met relation granting skill 0 only logs.
  rows.add("skillRelation", {{"cardid", 67}, {"bskillid", 0}, {"type", 2}, {"condition1", 17}});
  cardType(7, {{"Cquality", 5}, {"CtupoLV", 3}, {"Ctu5zi", 67}});
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 1, {90}), read(), ownItems(info.props()));
  EXPECT_EQ(card.attack(), 0u);
  EXPECT_TRUE(logged("[通知策划]被动技能配置read.skillPassive中没有0的技能!"));
}

TEST_F(CardStatsTest, RecomputingFromItselfIsStable) {
  cardType(7, {{"Cstr", 20}, {"CstrAdd", 15}, {"CAttflair", 130}, {"Cphy", 9}, {"CHpflair", 110}});
  equipType(500, 4, {{"Att", 3}, {"attXnum", 2}});
  addItem(90, 500, 4);
  auto s = server(1, 7, 9, {90}, {0, 0});
  s.moCardCambatBaseInfo->miStr = 3;
  InfoRoleCardModel card = addCard(s);
  const uint32_t attack = card.attack();
  recomputeCard(card, read(), ownItems(info.props()));
  recomputeCard(card, read(), ownItems(info.props()));
  EXPECT_EQ(card.attack(), attack);
  EXPECT_EQ(ids(card.equipIDList()), (std::vector<uint32_t>{0, 0, 0, 0, 90, 0}));
  card.setLevel(19);
  recomputeCard(card, read(), ownItems(info.props()));
  EXPECT_GT(card.attack(), attack);
}

TEST_F(CardStatsTest, AnotherPlayersCardUsesTheGivenEquipment) {
  cardType(7, {{"Catt", 1}});
  equipType(500, 0, {{"Att", 10}});
  PropsModel theirs;
  theirs.setServerId(90);
  theirs.setPlanId(500);
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 1, {90}), read(), itemsIn({theirs}));
  EXPECT_EQ(card.attack(), 11u);
  EXPECT_TRUE(info.props().getAll().empty());
}

TEST_F(CardStatsTest, TheProtocolRecordFillsTheCard) {
  cardType(7, {{"Cstr", 20}});
  game::net::Stru_CARD_DISPLAY_INFO net;
  net.miCardID = 3;
  net.miCardTypeID = 7;
  net.miCardLv = 1;
  net.moCardProtect = 1;
  net.moCardCambatBaseInfo->miStr = -4;
  net.moCardCambatBaseInfo->miPotential = 2;
  *net.moSkillIDList = {0, 9};
  net.moArmySkillID = 55;
  InfoRoleCardModel card;
  updateCard(card, net, read(), ownItems(info.props()));
  EXPECT_EQ(card.serverId(), 3u);
  EXPECT_TRUE(card.protect());
  EXPECT_EQ(card.str(), 16u);
  EXPECT_EQ(card.potential(), 2u);
  EXPECT_EQ(ids(card.skillIDList()), (std::vector<uint32_t>{0, 9}));
  EXPECT_EQ(card.zhenFaSkillsId(), 55u);
}

}  // namespace
}  // namespace model::rules
