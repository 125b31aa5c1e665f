// Owned items: the login fill, stacking and spending, and wearing, which changes card and item together
// or not at all.

#include "game/model/rules/ItemRules.h"

#include "game/model/rules/LineUp.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class ItemRulesTest : public testing::PlayerFixture {
 protected:
  static ItemRecord record(uint32_t id, uint32_t typeId, uint32_t level, uint32_t kind, uint32_t count, uint32_t exp,
                           uint32_t protect) {
    ItemRecord r;
    r.miPropsID = id;
    r.miPropsTypeID = typeId;
    r.miPropsLv = level;
    r.miPropsType = kind;
    r.miCount = count;
    r.miPropsExp = exp;
    r.miProtect = protect;
    return r;
  }
  ItemRulesTest() {
    cardType(7, {{"Catt", 1}});
    equipType(500, 0, {{"Att", 10}});
    equipType(501, 0, {{"Att", 20}});
    equipType(502, 3, {{"Att", 40}});
    addItem(90, 500);
    addItem(91, 501);
    addItem(92, 502);
    addCard(server(1, 7, 1, {90}));
    addCard(server(2, 7, 1));
  }
  InfoRoleCardModel card(uint32_t id) { return *info.roleCard().getItem("serverId", id); }
  PropsModel item(uint32_t id) { return *info.props().getItem("serverId", id); }
};

TEST_F(ItemRulesTest, LoginFillAndSingleUpdates) {
  auto props = info.props();
  loadItems(props, {record(5, 300, 0, 3, 4, 0, 0), record(6, 500, 2, 2, 1, 0, 7)});
  ASSERT_EQ(props.getAll().size(), 2u);
  EXPECT_EQ(props.getAll()[0].count(), 4u);
  EXPECT_TRUE(props.getAll()[1].protect());
  props.getItem("serverId", 6)->setOwnerId(1);
  updateItem(props, record(6, 500, 3, 2, 1, 0, 7));
  EXPECT_EQ(item(6).level(), 3u);
  EXPECT_EQ(item(6).ownerId(), 1u);
  EXPECT_FALSE(item(6).protect());  // only exactly 1 locks on an update
  EXPECT_EQ(equipmentCount(props), 1u);
}

TEST_F(ItemRulesTest, AwardsStackAndSpendingRemovesEmptyStacks) {
  auto props = info.props();
  props.delAll();
  addAwardItems(props, {record(5, 300, 0, 3, 2, 0, 0), record(5, 300, 0, 3, 3, 0, 0), record(8, 1, 0, 7, 4, 0, 0),
                        record(6, 500, 0, 2, 1, 0, 0), record(7, 500, 0, 2, 1, 0, 0), record(9, 77, 0, 1, 1, 0, 0)});
  addAwardItems(props, {record(5, 300, 0, 3, 10, 0, 0)});
  ASSERT_EQ(props.getAll().size(), 5u);  // a card entry of the item list is held like equipment
  EXPECT_EQ(item(5).count(), 15u);
  EXPECT_EQ(item(9).type(), 1u);
  EXPECT_EQ(props.getList("type", 2).size(), 2u);
}

TEST_F(ItemRulesTest, PutOnMovesAPieceAndDisplacesTheSlot) {
  EXPECT_EQ(card(1).attack(), 11u);
  ASSERT_TRUE(putOn(info, 91, 1, read()).ok());  // same slot: 90 comes off
  EXPECT_EQ(ids(card(1).equipIDList()), (std::vector<uint32_t>{91, 0, 0, 0, 0, 0}));
  EXPECT_EQ(item(90).ownerId(), 0u);
  EXPECT_EQ(item(91).ownerId(), 1u);
  EXPECT_EQ(card(1).attack(), 21u);

  ASSERT_TRUE(putOn(info, 91, 2, read()).ok());  // from card 1 to card 2
  EXPECT_EQ(ids(card(1).equipIDList()), std::vector<uint32_t>(6, 0));
  EXPECT_EQ(card(1).attack(), 1u);
  EXPECT_EQ(item(91).ownerId(), 2u);
  EXPECT_EQ(card(2).attack(), 21u);

  ASSERT_TRUE(takeOff(info, 91, read()).ok());
  EXPECT_EQ(item(91).ownerId(), 0u);
  EXPECT_EQ(card(2).attack(), 1u);
  EXPECT_FALSE(takeOff(info, 91, read()).ok());  // not worn
}

TEST_F(ItemRulesTest, TheLineUpsCombatPowerFollowsWhatItsCardsWear) {
  // Card 1 captains, card 2 stands outside; a piece moved between them moves the total with it.
  info.team().setItem1(1);
  updateLineUpTotals(info, read());
  const auto power = [&] { return info.user().combatPower(); };
  EXPECT_EQ(power(), combatPower(card(1)));
  ASSERT_TRUE(putOn(info, 92, 1, read()).ok());
  EXPECT_EQ(power(), combatPower(card(1)));
  EXPECT_EQ(card(1).attack(), 51u);
  ASSERT_TRUE(putOn(info, 92, 2, read()).ok());  // taken from the captain by a card outside
  EXPECT_EQ(card(1).attack(), 11u);
  EXPECT_EQ(power(), combatPower(card(1)));
  ASSERT_TRUE(putOn(info, 92, 1, read()).ok());
  ASSERT_TRUE(takeOff(info, 92, read()).ok());
  EXPECT_EQ(power(), combatPower(card(1)));
  info.user().setCombatPower(7);
  ASSERT_TRUE(putOn(info, 91, 2, read()).ok());  // outside the line-up: the total is not touched
  EXPECT_EQ(power(), 7u);
}

TEST_F(ItemRulesTest, AFailedPutOnChangesNothing) {
  // Item 92 claims card 2 as its wearer, but card 2's slot does not hold it: taking it off would fail.
  info.props().getItem("serverId", 92)->setOwnerId(2);
  auto before = [&] { return std::make_tuple(ids(card(1).equipIDList()), ids(card(2).equipIDList()),
                                             item(90).ownerId(), item(92).ownerId(), card(1).attack()); };
  const auto was = before();
  EXPECT_FALSE(putOn(info, 92, 1, read()).ok());
  EXPECT_EQ(before(), was);

  // The slot holds a piece whose owner is another card.
  info.props().getItem("serverId", 90)->setOwnerId(2);
  const auto was2 = before();
  EXPECT_FALSE(putOn(info, 91, 1, read()).ok());
  EXPECT_EQ(before(), was2);

  EXPECT_EQ(putOn(info, 404, 1, read()).code(), rt::StatusCode::NotFound);
  EXPECT_EQ(putOn(info, 91, 404, read()).code(), rt::StatusCode::NotFound);
  equipType(503, 9);
  addItem(93, 503);
  EXPECT_EQ(putOn(info, 93, 1, read()).code(), rt::StatusCode::OutOfRange);
  EXPECT_EQ(before(), was2);
}

}  // namespace
}  // namespace model::rules
