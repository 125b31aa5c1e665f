// The card stat rule on worked examples, its missing rows, relations and recomputation; combat power and
// the experience figures of the card experience table.

#include "game/model/rules/CardStats.h"

#include "game/model/rules/FromServer.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class CardStatsTest : public testing::PlayerFixture {};

TEST_F(CardStatsTest, AttributesDropTheirFraction) {
  struct Case {
    uint32_t level;
    int32_t points;
    uint32_t str;
  } cases[] = {{10, 0, 35}, {11, 0, 36}, {10, -5, 30}, {0, 0, 20}};
  CardTypeRow& t = cardType(7);
  t.Cstr = 20;
  t.CstrAdd = 15;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ServerCard s = server(1, 7, c.level);
    s.str = c.points;
    InfoRoleCardModel card;
    updateCard(card, s, tables, ownItems(info.props()));
    EXPECT_EQ(card.str(), c.str);
    EXPECT_EQ(card.Pstr(), c.points);
  }
}

TEST_F(CardStatsTest, HealthScalesByTheWornTenThousandths) {
  CardTypeRow& t = cardType(7);
  t.Cphy = 33;
  t.CHpflair = 150;
  t.Chp = 100;
  InfoRoleCardModel bare;
  updateCard(bare, server(1, 7, 0), tables, ownItems(info.props()));
  EXPECT_EQ(bare.health(), 149u);

  equipType(500, 2).HpX = {400, 20};  // 500 at level 5
  addItem(90, 500, 5);
  InfoRoleCardModel worn;
  updateCard(worn, server(1, 7, 0, {90}), tables, ownItems(info.props()));
  EXPECT_EQ(worn.health(), 156u);
  EXPECT_EQ(ids(worn.equipIDList()), (std::vector<uint32_t>{0, 0, 90, 0, 0, 0}));
  EXPECT_EQ(info.props().getItem("serverId", 90)->ownerId(), 1u);
}

TEST_F(CardStatsTest, CombatValuesAddEquipmentAndSkills) {
  CardTypeRow& t = cardType(7);
  t.Cstr = 10, t.CAttflair = 200, t.Catt = 5;
  t.Cint = 10, t.CPowflair = 100, t.Cpow = 1;
  t.Cagi = 4, t.CSpflair = 50, t.Csp = 2;
  t.Chit = 3, t.Cdod = 4, t.Cseal = 5, t.Csealres = 6;
  EquipRow& e = equipType(500, 0);
  e.Att = {10, 1};
  e.Sp = {1, 0};
  e.Hit = {2, 0};
  e.seal = {0, 1};
  tables.passives[12] = {12, 7, 8, 0, 0, 0, 1, 0, 2, 0};
  addItem(90, 500, 3);
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 2, {90}, {12, 0, 0, 0}), tables, ownItems(info.props()));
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
  cardType(7).Catt = 5;
  EquipRow& bad = equipType(501, 6);  // slot number past the six slots
  bad.Att = {1000, 0};
  addItem(91, 501);
  addItem(92, 999);  // no equipment row
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 1, {91, 92, 93}, {44}), tables, ownItems(info.props()));
  EXPECT_EQ(ids(card.equipIDList()), std::vector<uint32_t>(6, 0));
  EXPECT_EQ(card.attack(), 5u);
  EXPECT_EQ(info.props().getItem("serverId", 92)->ownerId(), 1u);
  EXPECT_TRUE(logged("没有获取到93的装备!"));
  EXPECT_TRUE(logged("被动技能配置read.skillPassive中没有44的技能!"));
  EXPECT_EQ(ids(card.skillIDList()), std::vector<uint32_t>{44});

  ServerCard s = server(2, 8, 3);
  s.exp = 40;
  s.protect = 1;
  InfoRoleCardModel unknown;
  updateCard(unknown, s, tables, ownItems(info.props()));
  EXPECT_EQ(unknown.planId(), 8u);
  EXPECT_EQ(unknown.exp(), 40u);
  EXPECT_TRUE(unknown.protect());
  EXPECT_EQ(unknown.attack(), 0u);
  EXPECT_TRUE(unknown.equipIDList()->empty());
  EXPECT_TRUE(logged("updateCard 的时候,没有在策划表中获取到 : 8"));
}

TEST_F(CardStatsTest, RelationsNeedQualityBreakthroughAndAMatchingPiece) {
  tables.passives[300] = {300, 50, 0, 0, 0, 0, 0, 0, 0, 0};
  tables.relations = {{66, 300, 2, 17}};
  equipType(500, 1).relationship = 17;
  addItem(90, 500);
  struct Case {
    int32_t quality;
    uint32_t breakthrough;
    uint32_t attack;
  } cases[] = {{4, 9, 0}, {5, 2, 0}, {5, 3, 50}, {6, 3, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.quality << "/" << c.breakthrough);
    CardTypeRow& t = cardType(7);
    t.Cquality = c.quality;
    t.CtupoLV = c.breakthrough;
    t.Ctu5zi = 66;
    InfoRoleCardModel card;
    updateCard(card, server(1, 7, 1, {90}), tables, ownItems(info.props()));
    EXPECT_EQ(card.attack(), c.attack);
  }
}

TEST_F(CardStatsTest, RecomputingFromItselfIsStable) {
  CardTypeRow& t = cardType(7);
  t.Cstr = 20, t.CstrAdd = 15, t.CAttflair = 130, t.Cphy = 9, t.CHpflair = 110;
  equipType(500, 4).Att = {3, 2};
  addItem(90, 500, 4);
  ServerCard s = server(1, 7, 9, {90}, {0, 0});
  s.str = 3;
  InfoRoleCardModel card = addCard(s);
  const uint32_t attack = card.attack();
  recomputeCard(card, tables, ownItems(info.props()));
  recomputeCard(card, tables, ownItems(info.props()));
  EXPECT_EQ(card.attack(), attack);
  EXPECT_EQ(ids(card.equipIDList()), (std::vector<uint32_t>{0, 0, 0, 0, 90, 0}));
  card.setLevel(19);
  recomputeCard(card, tables, ownItems(info.props()));
  EXPECT_GT(card.attack(), attack);
}

TEST_F(CardStatsTest, AnotherPlayersCardUsesTheGivenEquipment) {
  cardType(7).Catt = 1;
  equipType(500, 0).Att = {10, 0};
  PropsModel theirs;
  theirs.setServerId(90);
  theirs.setPlanId(500);
  InfoRoleCardModel card;
  updateCard(card, server(1, 7, 1, {90}), tables, itemsIn({theirs}));
  EXPECT_EQ(card.attack(), 11u);
  EXPECT_TRUE(info.props().getAll().empty());
}

TEST_F(CardStatsTest, MaterialExperienceAndCosts) {
  tables.expColumns["jexp2"] = {{5, 400}, {6, 520}, {10, 900}};
  tables.vars = {{"QualityInitExp3", 100}, {"ExpRatio", 50}};
  CardTypeRow t;
  t.Cquality = 3;
  t.Cexpclass = 2;
  t.CofferExp = 12;
  t.Clvcap = 10;
  EXPECT_EQ(totalExperience(tables, cardExpColumn(t), 5, 30), 430);
  struct Case {
    uint32_t expClass, level, exp, cap;
    int64_t offer;
  } cases[] = {
      {2, 5, 30, 10, 375},       // 100 + 430 * 0.5 + 5 * 12
      {2, 5, 30, 5, 435},        // at the cap the level part doubles
      {0, 5, 30, 10, 160},       // no column: 100 + 60
      {2, 7, 0, 10, 100 + 84},   // no row for level 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    t.Cexpclass = c.expClass;
    t.Clvcap = c.cap;
    EXPECT_EQ(cardOfferExp(tables, t, c.level, c.exp), c.offer);
  }

  tables.expColumns["zexp7"] = {{3, 100}, {13, 1600}, {15, 2000}};
  EquipRow e;
  e.Lvcap = 13;
  EXPECT_EQ(equipStrengthenCost(tables, e, 12, 3, 10), 1500);
  EXPECT_EQ(equipStrengthenCost(tables, e, 12, 3, 20), 1500);
  EXPECT_EQ(equipStrengthenCost(tables, e, 12, 13, 1), 0);
  EXPECT_EQ(equipStrengthenCost(tables, e, 15, 3, 1), 0);
  EXPECT_EQ(equipCostColumn(11), "zexp6");
  e.Expclass = 6;
  EXPECT_EQ(equipExpColumn(e), "zexp1");
}

TEST_F(CardStatsTest, TheProtocolRecordFillsTheCard) {
  cardType(7).Cstr = 20;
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
  updateCard(card, fromNet(net), tables, ownItems(info.props()));
  EXPECT_EQ(card.serverId(), 3u);
  EXPECT_TRUE(card.protect());
  EXPECT_EQ(card.str(), 16u);
  EXPECT_EQ(card.potential(), 2u);
  EXPECT_EQ(ids(card.skillIDList()), (std::vector<uint32_t>{0, 9}));
  EXPECT_EQ(card.zhenFaSkillsId(), 55u);
}

}  // namespace
}  // namespace model::rules
