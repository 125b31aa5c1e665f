// The equipment rules through their entry points: power of equipment only, material experience columns,
// the record copy, wearing moves that keep cards and items consistent (all or nothing), and the orders.

#include "game/handle/EquipCount.h"

#include "tests/game/handle/CardFixture.h"

namespace handle {
namespace {

class EquipCountTest : public testing::CardTest {
 protected:
  EquipCountTest() {
    cardType(kType);
    itemType(kItemType, 1);
  }
  // Looks the item up again on each call, so a check reads the stored state. The result is
  // dereferenced without a test, so the id must be owned; the same holds for card.
  model::PropsModel item(uint32_t id) { return *all().info().props().getItem("serverId", id); }
  model::InfoRoleCardModel card(uint32_t id) { return *all().info().roleCard().getItem("serverId", id); }
};

TEST_F(EquipCountTest, PowerCountsForEquipmentOnly) {
  struct Case {
    const char* name;
    uint32_t planId, kind;
    // The kind decides before the table does: a material gives 0 even when its plan id names an
    // equipment row. The model and its plain object must give the same power.
    uint32_t want;
  } cases[] = {{"equipment", kItemType, 2, 29}, {"a material naming an equipment row", kItemType, 3, 0},
               {"no row", 4242, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::PropsModel p;
    p.setPlanId(c.planId);
    p.setLevel(3);
    p.setType(c.kind);
    EXPECT_EQ(EquipCount::combatPower(p), c.want);
    EXPECT_EQ(EquipCount::combatPowerObj(rt::Value(p.getObject())), c.want);
  }
}

TEST_F(EquipCountTest, ExperienceAndCostColumns) {
  // The column number is the value minus 5. 6 to 10 fall under quality (zexp1 to zexp5) and 11 to
  // 14 under cost (zexp6 to zexp9), so at most one of the two names is filled; 3, 15 and -1 give
  // neither.
  struct Case {
    int32_t value;
    const char* quality;
    const char* cost;
  } cases[] = {{3, "", ""},       {6, "zexp1", ""},     {10, "zexp5", ""},    {11, "", "zexp6"},
               {14, "", "zexp9"}, {15, "", ""},         {-1, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EquipCount::getQualityStr(c.value), c.quality);
    EXPECT_EQ(EquipCount::getCostByStr(c.value), c.cost);
  }
  // The two rows differ only in Expclass: 3 has no experience column, while 6 reads zexp1.
  itemType(501, 2, {{"Expclass", 3}, {"Lvcap", 10}, {"offerExp", 7}, {"quality", 4}});
  itemType(502, 2, {{"Expclass", 6}, {"Lvcap", 10}, {"offerExp", 7}, {"quality", 4}});
  var("QualityInitExp4", "40");
  var("ExpRatio", "50");
  row("cardExp", {{"card_lv", 3}, {"zexp1", 100}});
  ownItem(1, 501, 3).setExp(9);
  ownItem(2, 502, 3).setExp(9);
  EXPECT_EQ(EquipCount::getOfferExp(1), 40 + 3 * 7) << "no column: base + factor x level x offerExp";
  // The level-3 value of zexp1, 100, plus the 9 the item has collected itself.
  EXPECT_EQ(EquipCount::getCardTotalExp(2), 109);
  // The middle term is ExpRatio, 50 percent, of the total 109: 54.5, cut down to 54. With the base
  // 40 and 3 x 7 that makes 115.
  EXPECT_EQ(EquipCount::getOfferExp(2), 40 + 54 + 21);
  EXPECT_EQ(EquipCount::getOfferExp(0), 0);
}

TEST_F(EquipCountTest, RecordCopyKeepsTheOwner) {
  auto p = ownItem(1);
  // The record has no owner field, so a copy that reset the item would lose who wears it.
  p.setOwnerId(77);
  game::net::Stru_PROPS_INST_INFO r;
  r.miPropsID = 1;
  r.miPropsTypeID = 600;
  r.miPropsLv = 9;
  r.miPropsType = 3;
  r.miCount = 4;
  r.miPropsExp = 12;
  r.miProtect = 2;
  EquipCount::updateCard(p, &r);
  EXPECT_EQ(p.planId(), 600u);
  EXPECT_EQ(p.level(), 9u);
  EXPECT_EQ(p.count(), 4u);
  EXPECT_EQ(p.exp(), 12u);
  EXPECT_FALSE(p.protect()) << "locked only by 1";
  EXPECT_EQ(p.ownerId(), 77u);
  // A null record leaves the item as it was.
  EquipCount::updateCard(p, nullptr);
  EXPECT_EQ(p.planId(), 600u);
}

TEST_F(EquipCountTest, PutOnMovesAnItemBetweenCardsAndDisplacesTheSlot) {
  ownItem(1);
  ownItem(2);
  ownCard(record(10, kType, 7, {1}));
  ownCard(record(20, kType, 7, {2}));
  // One move touches four things: item 1 leaves card 10, item 2 leaves card 20, item 1 takes the
  // slot, and both cards are recomputed. The slot is the list index given by the item's Type, so
  // Type 1 lands at index 1 of six.
  ASSERT_TRUE(EquipCount::putOn(item(1), card(20)));
  EXPECT_EQ(ids(card(10).equipIDList()), (std::vector<uint32_t>(6, 0)));
  EXPECT_EQ(card(10).attack(), 120u) << "A recomputed";
  EXPECT_EQ(ids(card(20).equipIDList()), (std::vector<uint32_t>{0, 1, 0, 0, 0, 0}));
  // 120 without equipment, plus the item's 20 + 3 x 4 = 32.
  EXPECT_EQ(card(20).attack(), 152u);
  EXPECT_EQ(item(2).ownerId(), 0u);
  EXPECT_EQ(item(1).ownerId(), 20u);
  // On again where it is: the same state.
  ASSERT_TRUE(EquipCount::putOn(item(1), card(20)));
  EXPECT_EQ(ids(card(20).equipIDList()), (std::vector<uint32_t>{0, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(EquipCount::takeOff(item(1)));
  EXPECT_FALSE(EquipCount::takeOff(item(1))) << "not worn";
}

TEST_F(EquipCountTest, RefusedMovesChangeNothing) {
  ownItem(1);
  ownItem(3);
  ownCard(record(10, kType, 7, {1}));
  // Card 20's slot names an item that is no longer owned.
  ownItem(9);
  ownCard(record(20, kType, 7, {9}));
  all().info().props().delItem("serverId", 9);
  // Putting item 1 on would displace item 9, which can't be found. That has to be noticed before
  // item 1 leaves card 10, or the refusal would leave it unworn.
  EXPECT_FALSE(EquipCount::putOn(item(1), card(20)));
  EXPECT_EQ(item(1).ownerId(), 10u) << "not taken off its old wearer";
  EXPECT_EQ(ids(card(10).equipIDList()), (std::vector<uint32_t>{0, 1, 0, 0, 0, 0}));
  // A wearer whose slot holds another id refuses the take-off.
  auto stray = item(3);
  // Item 3 claims card 10 as its wearer, but that card's slot holds item 1. Clearing the slot on
  // the owner id alone would take off the wrong item.
  stray.setOwnerId(10);
  EXPECT_FALSE(EquipCount::takeOff(stray));
  EXPECT_EQ(ids(card(10).equipIDList()), (std::vector<uint32_t>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(card(10).attack(), 152u);
}

TEST_F(EquipCountTest, Orders) {
  // The three rows separate the sort keys: 510 and 511 share a quality but not a slot, 511 and 512
  // share a slot but not a quality, and 512 has the lowest quality with the highest attack.
  itemType(510, 0, {{"quality", 5}, {"Att", 0}, {"attXnum", 0}, {"Hp", 0}, {"hpXnum", 0}});
  itemType(511, 3, {{"quality", 5}, {"Att", 10}, {"attXnum", 0}, {"Hp", 0}, {"hpXnum", 0}});
  itemType(512, 3, {{"quality", 2}, {"Att", 90}, {"attXnum", 0}, {"Hp", 0}, {"hpXnum", 0}});
  std::vector<model::PropsModel> list = {ownItem(1, 510, 1), ownItem(2, 511, 1), ownItem(3, 512, 1),
                                         ownItem(4, 4242, 1), ownItem(5, 511, 1)};
  auto order = [](const std::vector<model::PropsModel>& l) {
    std::vector<uint32_t> out;
    for (const auto& p : l) out.push_back(p.serverId());
    return out;
  };
  auto q = list;
  EquipCount::sortQTP(q);
  // Quality comes first and the slot next. Items 2 and 5 are equal and keep their order, and item
  // 4, which has no row, goes last.
  EXPECT_EQ(order(q), (std::vector<uint32_t>{1, 2, 5, 3, 4}));
  auto p = list;
  EquipCount::sortP(p);
  // By power alone, item 3 leads in spite of its low quality.
  EXPECT_EQ(order(p), (std::vector<uint32_t>{3, 2, 5, 1, 4}));
  // sortTQP works on plain objects and returns the sorted list, while the other sorts change their
  // vector in place.
  std::vector<rt::Value> objects;
  for (const auto& i : list) objects.push_back(rt::Value(i.getObject()));
  std::vector<uint32_t> tqp;
  for (const auto& v : EquipCount::sortTQP(objects)) tqp.push_back(v.asObject()->get("serverId").toUint32());
  EXPECT_EQ(tqp, (std::vector<uint32_t>{2, 5, 3, 1, 4}));

  // Worn by the card team first, in slot order; a team slot naming no owned card is skipped and logged.
  ownCard(record(10, kType, 7, {5}));
  ownCard(record(20, kType, 7, {3}));
  slot(1, 20);
  slot(2, 404);
  slot(3, 10);
  auto t = list;
  EquipCount::sortTeam(t);
  // Slot 1 holds card 20, which wears item 3, and slot 3 holds card 10, which wears item 5. The
  // unworn items follow.
  EXPECT_EQ(order(t), (std::vector<uint32_t>{3, 5, 1, 2, 4}));
  EXPECT_TRUE(logged("EquipCount.sortTeam 没有获取到阵容卡牌 : 404"));
}

}  // namespace
}  // namespace handle
