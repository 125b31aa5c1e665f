// The card rules through their entry points: the stat steps on the worked example, relation skills by
// breakthrough level, recomputation after an item is lost, another player's card, the card-team totals,
// unique values, team roles, material experience and start rage.

#include "game/handle/RoleCardCount.h"

#include "game/enums/TeamType.h"
#include "game/handle/TeamTypeManager.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "tests/game/handle/CardFixture.h"

namespace handle {
namespace {

// Checks the numbers RoleCardCount derives for a card and for the line-up. A test puts type, item
// and skill rows in the tables, turns a record into a card through ownCard, setCard or updateCard,
// and reads the stored stats. The team tests also fill slots, because the user's cost and combat
// power totals come from the cards the slots name. Expected figures build on one another: 152
// attack is the worked example's card with its item, 120 the same card without it.
class RoleCardCountTest : public testing::CardTest {
 protected:
  // The item type carries 7 and 8, the values the relation rows below ask for in condition1, so a
  // card wearing item 900 can meet both kinds of relation.
  RoleCardCountTest() { itemType(kItemType, 1, {{"relationship", 7}, {"relationship2", 8}}); }
};

TEST_F(RoleCardCountTest, WorkedExampleCutsEachStoredValue) {
  cardType(kType);
  ownItem(900);
  auto card = ownCard(record(77, kType, 7, {900}));
  EXPECT_EQ(card.str(), 47u) << "47.5 is stored as 47";
  EXPECT_EQ(card.magic(), 30u);
  EXPECT_EQ(card.phy(), 64u);
  EXPECT_EQ(card.agi(), 18u);
  EXPECT_EQ(card.attack(), 152u) << "from the stored 47, not 47.5";
  EXPECT_EQ(card.mAttack(), 76u);
  EXPECT_EQ(card.health(), 850u);
  EXPECT_EQ(card.speed(), 38u);
  EXPECT_EQ(card.sealHit(), 180u);
  EXPECT_EQ(card.sealDodge(), 350u);
  EXPECT_EQ(RoleCardCount::combatPower(card), 191u);
  // The list has six places, with 0 for an empty one. The item lands in the second, and its
  // ownerId becomes the card's id.
  EXPECT_EQ(ids(card.equipIDList()), (std::vector<uint32_t>{0, 900, 0, 0, 0, 0}));
  EXPECT_EQ(all().info().props().getItem("serverId", 900)->ownerId(), 77u);
  EXPECT_EQ(RoleCardCount::combatPowerObj(rt::Value(card.getObject())), 191u);
  EXPECT_EQ(RoleCardCount::combatPowerObj(rt::Value(rt::Object::create({{"attack", 10}, {"health", 55}}))), 9u)
      << "absent fields count 0";
}

TEST_F(RoleCardCountTest, RelationSkillsOpenByBreakthroughAboveQuality4) {
  // Three relations read in table order; a fourth row is never read.
  row("skillRelation", {{"cardid", kType}, {"type", 2}, {"condition1", 7}, {"bskillid", 1201}});
  row("skillRelation", {{"cardid", kType}, {"type", 3}, {"condition1", 8}, {"bskillid", 1202}});
  row("skillRelation", {{"cardid", kType}, {"type", 2}, {"condition1", 7}, {"bskillid", 1203}});
  row("skillRelation", {{"cardid", kType}, {"type", 2}, {"condition1", 7}, {"bskillid", 1204}});
  for (auto [id, att] : {std::pair{1201, 10}, {1202, 100}, {1203, 1000}, {1204, 10000}})
    row("skillPassive", {{"id", id}, {"Att", att}});
  ownItem(900);
  // Attack starts at 152 and each open relation adds its own power of ten, so the sum tells which
  // are open: 262 is 152 + 10 + 100, and 1262 adds 1000. Skill 1204 would show as 10000.
  struct Case {
    int32_t quality;
    uint32_t breakthrough;
    uint32_t attack;
  } cases[] = {{3, 5, 152}, {4, 5, 152}, {5, 2, 152}, {5, 3, 162}, {5, 4, 262}, {5, 5, 1262}, {-5, 5, 152}};
  uint32_t id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quality) + "/" + std::to_string(c.breakthrough));
    // The relation rows are keyed by kType, and each new type points to them through Ctu5zi. A new
    // id per case keeps the type rows of earlier cases out of the lookup.
    cardType(++id, c.quality, c.breakthrough, {{"Ctu5zi", kType}});
    model::InfoRoleCardModel card;
    auto r = record(id, id, 7, {900});
    RoleCardCount::updateCard(card, &r);
    EXPECT_EQ(card.attack(), c.attack);
  }
}

TEST_F(RoleCardCountTest, SkillsKeepZerosAndMissingRowsAreLogged) {
  cardType(kType);
  row("skillPassive", {{"id", 1201}, {"Sp", 5}});
  // The id 0 holds its place in the list, and 9999 stays there although it has no row. Speed 43 is
  // 38 plus the 5 of skill 1201.
  auto card = ownCard(record(77, kType, 7, {}, {0, 1201, 9999}));
  EXPECT_EQ(ids(card.skillIDList()), (std::vector<uint32_t>{0, 1201, 9999}));
  EXPECT_EQ(card.speed(), 43u) << "only 1201 adds";
  EXPECT_TRUE(logged("被动技能配置read.skillPassive中没有9999的技能!"));
  EXPECT_EQ(card.health(), 692u) << "no scale: 64 * 3 + 500";
}

TEST_F(RoleCardCountTest, RecomputingDropsAnItemNoLongerOwned) {
  cardType(kType);
  ownItem(900);
  auto card = ownCard(record(77, kType, 7, {900, 901}));
  EXPECT_TRUE(logged("没有获取到901的装备!"));
  all().info().props().delItem("serverId", 900);
  // Without a record, updateCard works from the card's own list, where 900 still stands. The item
  // can't be found now, so its place goes to 0 and attack falls from 152 to 120.
  RoleCardCount::updateCard(card);
  EXPECT_EQ(ids(card.equipIDList()), (std::vector<uint32_t>(6, 0)));
  EXPECT_EQ(card.attack(), 120u);
  EXPECT_TRUE(logged("没有获取到900的装备!"));
}

TEST_F(RoleCardCountTest, AnotherPlayersCardUsesTheGivenItems) {
  cardType(kType);
  model::PropsModel theirs;
  theirs.setServerId(5000);
  theirs.setPlanId(kItemType);
  theirs.setLevel(3);
  theirs.setType(2);
  model::InfoRoleCardModel card;
  // The player owns no items here, so attack can reach 152 only if item 5000 is taken from the
  // list passed in.
  RoleCardCount::setCard(card, record(1, kType, 7, {5000}), {theirs});
  EXPECT_EQ(card.attack(), 152u);
  EXPECT_TRUE(all().info().props().getAll().empty());
}

TEST_F(RoleCardCountTest, UnknownTypeChangesOnlyTheIdentity) {
  model::InfoRoleCardModel card;
  card.setAttack(99);
  auto r = record(5, 4242, 3);
  // The id and level are written even though the type lookup fails, but the stats are not
  // recomputed, so the attack of 99 stays.
  RoleCardCount::updateCard(card, &r);
  EXPECT_EQ(card.serverId(), 5u);
  EXPECT_EQ(card.level(), 3u);
  EXPECT_EQ(card.attack(), 99u);
  EXPECT_TRUE(logged("updateCard 的时候,没有在策划表中获取到 : 4242"));
}

TEST_F(RoleCardCountTest, TeamTotalsRolesAndUniqueValues) {
  cardType(kType, 3, 0, {{"Cleadership", 3}, {"Cunique", 4}});
  cardType(11, 3, 0, {{"Cleadership", 2}, {"Cunique", 0}});
  cardType(12, 3, 0, {{"Cleadership", 5}, {"Cunique", 4}});
  const auto a = ownCard(record(1, kType, 7));
  const auto b = ownCard(record(2, 11, 7));
  const auto c = ownCard(record(3, 12, 7));
  ownCard(record(4, kType, 7));
  // Slot 1 counts toward consumption (3), while slots 7 and 9 count toward TB_consumption (2 + 5 =
  // 7). Combat power sums the three cards across both groups. Card 4 is owned but in no slot.
  slot(1, 1);
  slot(7, 2);
  slot(9, 3);
  slot(3, 404);  // names no owned card: skipped
  RoleCardCount::reGetTeamInfo();
  auto user = all().info().user();
  EXPECT_EQ(user.consumption(), 3);
  EXPECT_EQ(user.TB_consumption(), 7);
  EXPECT_EQ(user.combatPower(), RoleCardCount::combatPower(a) + RoleCardCount::combatPower(b) +
                                    RoleCardCount::combatPower(c));

  // Roles come from the slots, not from the owned cards: 404 is a member although no such card is
  // owned, and owned card 4 is not one.
  struct Case {
    int32_t id;
    int32_t role;
    bool member;
  } cases[] = {{1, enums::TeamType::TEAM_LEADER, true},
               {404, enums::TeamType::TEAM_DUIYUAN, true},
               {2, enums::TeamType::TEAM_BACKUP, true},
               {4, enums::TeamType::TEAM_NONE, false},
               {0, enums::TeamType::TEAM_NONE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(TeamTypeManager::getTeamTypeByID(c.id), c.role);
    EXPECT_EQ(RoleCardCount::isTeamMember(static_cast<uint32_t>(c.id)), c.member);
  }

  auto temp = all().sys().asTemp();
  auto list = temp.TeamCuniqueList();
  // The old 99 has to disappear. Cards 1 and 3 both carry 4 and the repeat is kept, while card 2's
  // 0 is left out.
  list->push(rt::Value(99));
  temp.setTeamCuniqueList(list);
  RoleCardCount::reSetCunique();
  EXPECT_EQ(temp.TeamCuniqueList(), list) << "the same list, emptied in place";
  EXPECT_EQ(ids(list), (std::vector<uint32_t>{4, 4}));
}

TEST_F(RoleCardCountTest, AStrengthenedLineUpCardRaisesTheLineUpsCombatPower) {
  cardType(kType);
  ownCard(record(1, kType, 7));
  ownCard(record(2, kType, 7));
  slot(1, 1);
  RoleCardCount::reGetTeamInfo();
  auto user = all().info().user();
  const uint32_t before = user.combatPower();
  auto stronger = record(1, kType, 30);  // the strengthening reply's record
  auto captain = *all().info().roleCard().getItem("serverId", 1);
  // No second reGetTeamInfo call follows, so updateCard itself must refresh the user's total when
  // the card is in the line-up.
  RoleCardCount::updateCard(captain, &stronger);
  const auto card = *all().info().roleCard().getItem("serverId", 1);
  EXPECT_GT(RoleCardCount::combatPower(card), before);
  EXPECT_EQ(user.combatPower(), RoleCardCount::combatPower(card)) << "home's strip reads this figure";
  // Card 2 makes the same jump to level 30 but is in no slot, so the total must stay at card 1's
  // figure.
  auto outside = record(2, kType, 30);
  auto other = *all().info().roleCard().getItem("serverId", 2);
  RoleCardCount::updateCard(other, &outside);
  EXPECT_EQ(user.combatPower(), RoleCardCount::combatPower(card));
}

TEST_F(RoleCardCountTest, MaterialExperienceAndStartRage) {
  cardType(kType, 3, 0, {{"Cexpclass", 1}, {"Clvcap", 20}, {"CofferExp", 5}, {"Cstartrage", 30}});
  cardType(11, 3, 0, {{"Cexpclass", 6}, {"Clvcap", 10}, {"CofferExp", 5}});
  var("QualityInitExp3", "100");
  var("ExpRatio", "80");
  // Total experience is the level's jexp1 value plus the card's own: 1200 + 35 = 1235. getOfferExp
  // takes 80 percent of that: 100 + 988 + 50 = 1138.
  row("cardExp", {{"card_lv", 10}, {"jexp1", 1200}});
  auto r = record(1, kType, 10);
  r.miCardExp = 35;
  ownCard(r);
  auto capped = record(2, 11, 10);
  capped.miCardExp = 35;
  ownCard(capped);
  EXPECT_EQ(RoleCardCount::getCardTotalExp(1), 1235);
  EXPECT_EQ(RoleCardCount::getOfferExp(1), 1138) << "100 + 1235 * 0.8 + 1 * 10 * 5";
  EXPECT_EQ(RoleCardCount::getCardTotalExp(2), 0) << "class 6 has no column, own experience not added";
  EXPECT_EQ(RoleCardCount::getOfferExp(2), 200) << "100 + 0 + 2 * 10 * 5 at the cap";
  EXPECT_EQ(RoleCardCount::getOfferExp(0), 0);
  EXPECT_EQ(RoleCardCount::getOfferExp(404), 0);
  EXPECT_EQ(RoleCardCount::getQualityStr(5), "jexp5");
  EXPECT_EQ(RoleCardCount::getQualityStr(6), "");
  EXPECT_FALSE(RoleCardCount::setReSkillOpen(1, 3));
  EXPECT_TRUE(RoleCardCount::setReSkillOpen(1, 4));

  const RoleCardCount counter;
  EXPECT_EQ(counter.getRage(1), 30u);
  EXPECT_EQ(counter.getRage(404), 0u);
  EXPECT_EQ(counter.getRageCard(std::nullopt), 0u);
  // Card 2's type row is given no Cstartrage, and that counts as 0, like an unknown id or an empty
  // optional.
  EXPECT_EQ(counter.getRageCard(all().info().roleCard().getItem("serverId", 2)), 0u);
}

}  // namespace
}  // namespace handle
