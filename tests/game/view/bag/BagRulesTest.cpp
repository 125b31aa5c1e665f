// The bag's local rules as tables of cases: the quick-selects and the one-byte sale limit, the valuable
// items, the fragment orders and shares, and the inheritance preview with the question its button asks.

#include <gtest/gtest.h>

#include "game/model/rules/BagRules.h"
#include "tests/game/model/read/ConfigRows.h"

// Fonts are loaded once for the program and kept to its end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace model::rules {
namespace {

// A card or a piece of equipment fetches its base price times ten plus its level, as far as these
// values show: 5 * (10 + 1) = 55, 5 * (10 + 10) = 100 and 20 * (10 + 3) = 260. A material has no
// level, so its last argument is the count held: 12 * 7 = 84.
TEST(BagSaleRules, PricesFollowTheLevelOrTheCount) {
  test::ConfigRows rows;
  rows.add("cardRole", {{"card_id", 1}, {"Csell", 5}});
  rows.add("cardEquip", {{"Id", 2}, {"sell", 20}});
  rows.add("itemData", {{"Itemid", 3}, {"sell", 12}});
  const auto& read = rows.read();
  const auto card = *read.cardRole().getItem("card_id", 1);
  EXPECT_EQ(roleSalePrice(card, 1), 55u);
  EXPECT_EQ(roleSalePrice(card, 1) + roleSalePrice(card, 10), 155u);
  EXPECT_EQ(equipSalePrice(*read.cardEquip().getItem("Id", 2), 3), 260u);
  EXPECT_EQ(materialSalePrice(*read.itemData().getItem("Itemid", 3), 7), 84u);
}

// The entries are changed in place and the picked server ids come back in entry order. Each entry
// covers one reason to be picked, passed over or left alone, so a new reason needs an entry here
// and a state in the table below.
TEST(BagSaleRules, AQuickSelectReplacesTheSelectionAndUnticksWhatItPassesOver) {
  std::vector<SaleEntry> entries = {
      {.serverId = 1, .state = kSaleTicked, .planId = 100, .quality = 1},      // white, ticked by hand: stays
      {.serverId = 2, .state = kSaleFree, .planId = 101, .quality = 3},       // green
      {.serverId = 3, .state = kSaleTicked, .planId = 15489, .quality = 3},   // skipped type ticked by hand
      {.serverId = 4, .state = kSaleTicked, .planId = 15500, .quality = 13},  // skipped type at the other end
      {.serverId = 5, .state = kSaleLocked, .free = false, .planId = 102, .quality = 3},
      {.serverId = 6, .state = kSaleInTeam, .free = false, .planId = 103, .quality = 13},
      {.serverId = 7, .state = kSaleFree, .planId = 15501, .quality = 13},
      {.serverId = 8, .state = kSaleFree, .planId = 104, .quality = 3, .typeFound = false},
  };
  // Green takes qualities 3 and 13. Entries 3 and 4 have those qualities but are passed over for
  // their type ids; 15501, just past the skipped 15500, is picked. Entry 8 is free and green, yet
  // an entry whose type was not found is never offered.
  EXPECT_EQ(quickSelect(entries, QuickSelect::Green), (std::vector<uint32_t>{2, 7}));
  // Hand-made ticks on 1, 3 and 4 are cleared because the button does not add to a selection but
  // replaces it. Locked and in-team entries keep their own state, which must not be overwritten
  // with free.
  const int32_t after[] = {kSaleFree, kSaleTicked, kSaleFree, kSaleFree, kSaleLocked, kSaleInTeam, kSaleTicked, kSaleFree};
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].state, after[i]) << i;
  // This runs on the states the green select left behind. Only entry 1 is returned, so the earlier
  // picks 2 and 7 are not carried into the new selection.
  EXPECT_EQ(quickSelect(entries, QuickSelect::White), (std::vector<uint32_t>{1}));

  struct Case {
    QuickSelect button;
    int32_t quality;
    uint32_t level;
    bool picked;
  };
  // The level counts for the equipment buttons: a green piece is picked at level 1 but not at
  // level 2, so one that has been raised is not swept into a sale. Each button also keeps to its
  // own quality, blue refusing 3.
  for (const auto& c : {Case{QuickSelect::White, 0, 1, true}, Case{QuickSelect::White, 3, 1, false},
                        Case{QuickSelect::EquipGreen, 3, 1, true}, Case{QuickSelect::EquipGreen, 3, 2, false},
                        Case{QuickSelect::EquipBlue, 4, 1, true}, Case{QuickSelect::EquipBlue, 3, 1, false}}) {
    EXPECT_EQ(quickPicks(c.button, {.quality = c.quality, .level = c.level}), c.picked) << c.quality << " " << c.level;
  }
}

TEST(BagSaleRules, TheSelectionStopsAtWhatOneRequestCarries) {
  std::vector<SaleEntry> entries(300);
  // The state is left at its default, which has to be free for the entry to be picked. Ids run one
  // ahead of the index, so index 254 holds id 255.
  for (uint32_t i = 0; i < entries.size(); ++i) entries[i] = {.serverId = i + 1, .quality = 1};
  const auto picked = quickSelect(entries, QuickSelect::White);
  // The size is asserted before back() is called, since back() on an empty vector is undefined.
  ASSERT_EQ(picked.size(), kSaleLimit);
  EXPECT_EQ(picked.back(), 255u);
  EXPECT_EQ(entries[254].state, kSaleTicked);
  EXPECT_EQ(entries[255].state, kSaleFree);
  // The argument is the number already selected: with 254 one more fits, with 255 the request is
  // full.
  EXPECT_TRUE(saleRoomFor(254));
  EXPECT_FALSE(saleRoomFor(255));
}

TEST(BagSaleRules, ValuablesAreTheHighQualitiesSortedAndShownFiveAtMost) {
  struct Case {
    SaleKind kind;
    int32_t quality;
    bool valuable;
  };
  // Role qualities 4 and 14 count as valuable while 13 does not, so a plain "4 or more" comparison
  // would be wrong here.
  for (const auto& c : {Case{SaleKind::Role, 4, true}, Case{SaleKind::Role, 14, true}, Case{SaleKind::Role, 13, false},
                        Case{SaleKind::Role, 3, false}, Case{SaleKind::Equip, 4, true}, Case{SaleKind::Material, 3, false}})
    EXPECT_EQ(saleValuable(c.kind, c.quality), c.valuable) << c.quality;

  // The fields are quality, a tie-breaking number and the server id. Quality 14 goes first, then
  // 6, 5, -5 and the two 4s; -5 therefore ranks above 4 in spite of its sign. Between the 4s the
  // larger second number wins, 12 (id 3) before 10 (id 1).
  std::vector<Valuable> items = {{4, 10, 1}, {-5, 3, 2}, {4, 12, 3}, {6, 1, 4}, {5, 7, 5}, {14, 2, 6}};
  sortValuables(items);
  std::vector<uint32_t> order;
  for (const auto& v : items) order.push_back(v.serverId);
  EXPECT_EQ(order, (std::vector<uint32_t>{6, 4, 5, 2, 3, 1}));

  // Six items are cut to five, and the row is drawn smaller to fit: 110 * 0.8 = 88 apart for role
  // cards. Equipment closes up further, to 82. Up to four items keep full size and the 110
  // spacing.
  const auto six = valuableStrip(SaleKind::Role, 6);
  EXPECT_EQ(six.shown, 5u);
  EXPECT_DOUBLE_EQ(six.scale, 0.8);
  EXPECT_DOUBLE_EQ(six.spacing, 88);
  EXPECT_DOUBLE_EQ(valuableStrip(SaleKind::Equip, 5).spacing, 82);
  const auto four = valuableStrip(SaleKind::Material, 4);
  EXPECT_EQ(four.shown, 4u);
  EXPECT_DOUBLE_EQ(four.scale, 1);
  EXPECT_DOUBLE_EQ(four.spacing, 110);
}

TEST(BagFragmentRules, SharesStayWithinTheNeedAndTheHeld) {
  struct Case {
    uint32_t own, need, universal, max;
    bool universalFirst, composable;
    uint32_t ownShare, universalShare;
  };
  // Composing needs own + min(universal, max) to reach the need: 8 + 3 covers 10, 8 + 1 does not.
  // Own-first shares use 8 and fill the missing 2; universal-first takes min(5, 3) = 3 and leaves
  // 7. In the last case the need itself is the limit, so 10 of the 20 are used. The third case
  // still yields shares, so they alone do not tell whether a card is composable.
  for (const auto& c : {Case{8, 10, 5, 3, false, true, 8, 2}, Case{8, 10, 5, 3, true, true, 7, 3},
                        Case{8, 10, 5, 1, false, false, 8, 2}, Case{12, 10, 5, 3, false, true, 10, 0},
                        Case{3, 10, 20, 50, true, true, 0, 10}}) {
    SCOPED_TRACE(testing::Message() << c.own << "/" << c.need << " max " << c.max << " first " << c.universalFirst);
    const FragmentEntry e{.count = c.own, .need = c.need, .maxUniversal = c.max};
    EXPECT_EQ(roleComposable(e, c.universal), c.composable);
    const auto s = fragmentShares(e, c.universal, c.universalFirst);
    EXPECT_EQ(s.own, c.ownShare);
    EXPECT_EQ(s.universal, c.universalShare);
  }
  EXPECT_EQ(roleComposeText(4, true), "GZC10011");
  EXPECT_EQ(roleComposeText(-5, false), "GZC00012");
  EXPECT_EQ(roleComposeText(7, false), "");
}

TEST(BagFragmentRules, BothOrders) {
  auto ids = [](const std::vector<FragmentEntry>& v) {
    std::vector<uint32_t> out;
    for (const auto& e : v) out.push_back(e.serverId);
    return out;
  };
  // Equipment: composable ones of qualities 5, 4, 3 stand 3, 4, 5, above the others in sorted order.
  std::vector<FragmentEntry> equip = {{.serverId = 1, .quality = 5, .count = 20, .need = 20},
                                      {.serverId = 2, .quality = 6, .count = 1, .need = 20},
                                      {.serverId = 3, .quality = 4, .count = 30, .need = 20},
                                      {.serverId = 4, .quality = 3, .count = 25, .need = 20},
                                      {.serverId = 5, .quality = 2, .count = 5, .need = 20}};
  equipFragmentOrder(equip);
  // Holding exactly the need (id 1, 20 of 20) is enough to be composable. Id 2 has the best
  // quality but only 1 of 20, so it stays below even the composable quality 3.
  EXPECT_EQ(ids(equip), (std::vector<uint32_t>{4, 3, 1, 2, 5}));
  // Role cards: composable first (with the usable universal ones), then quality, then the count.
  std::vector<FragmentEntry> role = {{.serverId = 1, .quality = 6, .count = 1, .need = 20, .maxUniversal = 5},
                                     {.serverId = 2, .quality = 3, .count = 18, .need = 20, .maxUniversal = 2},
                                     {.serverId = 3, .quality = -5, .count = 20, .need = 20},
                                     {.serverId = 4, .quality = 6, .count = 9, .need = 20, .maxUniversal = 5}};
  // With 4 universal fragments held, id 2 reaches 18 + min(2, 4) = 20 and is composable, while id
  // 4 stops at 9 + 4 = 13. Quality -5 stands above 3, and the two of quality 6 are parted by their
  // counts, 9 before 1.
  roleFragmentOrder(role, 4);
  EXPECT_EQ(ids(role), (std::vector<uint32_t>{3, 2, 4, 1}));
}

class InheritTest : public ::testing::Test {
 protected:
  InheritTest() {
    // Main types: 1 (tier 1, stage 2), 2 (tier 1, stage 5), 3 (quality 4); material types 10 (stage 4), 11 (2), 12 (7), 14 (0).
    type(1, 4, 1, 2, 500, 10);
    type(2, 5, 1, 5, 500, 10);
    type(3, 4, 2, 0, 501, 10);
    type(10, 5, 2, 4, 500, 10);
    type(11, 5, 2, 2, 500, 10);
    type(12, 5, 2, 7, 500, 10);
    type(14, 5, 2, 0, 500, 10);
    // Tier 9 appears in no rule row, which makes this the material for the case without a rule.
    type(13, 5, 9, 4, 500, 10);
    type(1 + 500 * 3, 5, 1, 3, 502, 30);  // the evolved main card at stage 3 leads more
    // This row has to be added before the next one for the same pair: a lookup that took the first
    // match would give a price of 999 and a loss of 5 stages.
    rows.add("chuanchengduiying", {{"rare_master", 1}, {"rare_next", 2}, {"lose_lv", 5}, {"tael_ratio", 999}});
    rows.add("chuanchengduiying", {{"rare_master", 1}, {"rare_next", 2}, {"lose_lv", 1}, {"tael_ratio", 300}});  // the last wins
    rows.add("chuanchengduiying", {{"rare_master", 2}, {"rare_next", 2}, {"lose_lv", 0}, {"tael_ratio", 100}});
    rows.add("skillActive", {{"id", 500}, {"Lvmax", 10}});
    rows.add("skillActive", {{"id", 501}, {"Lvmax", 10}});
    rows.add("skillActive", {{"id", 502}, {"Lvmax", 12}});
    rows.add("cardRoleEvolution", {{"card_ID", 1}, {"target_card_ID", 1501}});
  }
  void type(int32_t id, int32_t quality, int32_t tier, int32_t stage, int32_t skill, int32_t lead) {
    rows.add("cardRole", {{"card_id", id}, {"Cquality", quality}, {"Cjie1234", tier}, {"CtupoLV", stage},
                          {"CHskill", skill}, {"Cleadership", lead}});
  }
  // Looks both types up and runs the preview with a leadership use of 100 out of 115. Both ids
  // must have a cardRole row, because the optionals are dereferenced unchecked. The main card's
  // planId is filled in here, so callers leave it out.
  InheritPreview preview(int32_t main, int32_t material, InheritCard m, InheritCard t, bool front = false) {
    const auto& read = rows.read();
    mainType = read.cardRole().getItem("card_id", main);
    materialType = read.cardRole().getItem("card_id", material);
    m.planId = static_cast<uint32_t>(main);
    return inheritPreview(read, {.mainType = &*mainType, .materialType = &*materialType, .main = m, .material = t,
                                 .mainInFront = front, .consumption = 100, .consumptionMax = 115});
  }
  test::ConfigRows rows;
  // Members rather than locals of preview(), as the request holds pointers into them; each further
  // preview() overwrites them.
  std::optional<RoleCardModel> mainType, materialType;
};

TEST_F(InheritTest, ThePreviewTakesTheHigherGrowthWithinTheCaps) {
  // Stages 2 and 4 losing 1 (the last rule of the pair): 3, changed, for 300 silver.
  auto p = preview(1, 10, {.level = 10}, {.level = 5});
  EXPECT_TRUE(p.ruled);
  EXPECT_EQ(p.price, 300u);
  EXPECT_EQ(p.stage, 3);
  EXPECT_TRUE(p.stageShownChanged);
  EXPECT_TRUE(p.stageChanged);
  // A material of stage 2 with the same rule: 2, unchanged.
  p = preview(1, 11, {}, {});
  // The material offers 2 - 1 = 1, less than the main card's own 2, so inheriting never lowers the
  // stage.
  EXPECT_EQ(p.stage, 2);
  EXPECT_FALSE(p.stageChanged);
  EXPECT_EQ(inheritAsk(p, 1000, false, false, true), InheritAsk::NoStageChange);
  EXPECT_EQ(inheritAskText(InheritAsk::NoStageChange), "GGC10010");
  // Tier 1 at stage 5 and a previewed 6: shown changed at 5, the flag clear.
  p = preview(2, 12, {}, {});
  // The material offers 7 - 1 = 6, and the result is held at 5, where the main card already
  // stands.
  EXPECT_EQ(p.stage, 5);
  EXPECT_TRUE(p.stageShownChanged);
  EXPECT_FALSE(p.stageChanged);
  // Quality 4, levels 58 and 70, stage 0: 60; past the table the last cap holds.
  p = preview(3, 14, {.level = 58}, {.level = 70});
  EXPECT_EQ(p.stage, 0);
  EXPECT_EQ(p.level, 60u);
  EXPECT_TRUE(p.levelChanged);
  // Skill levels 5 and 12 under a cap of 10 (no recipe past stage 2 for type 11's pair): 10; 12 and 5 keep 12.
  p = preview(1, 11, {.skillLevel = 5}, {.skillLevel = 12});
  // The results fit max(own, min(material, cap)): max(5, min(12, 10)) = 10. Only the material's
  // level is capped, so in the swapped case below a main card already at 12 keeps it instead of
  // dropping to 10.
  EXPECT_EQ(p.skillLevel, 10u);
  EXPECT_TRUE(p.skillChanged);
  p = preview(1, 11, {.skillLevel = 12}, {.skillLevel = 5});
  EXPECT_EQ(p.skillLevel, 12u);
  EXPECT_FALSE(p.skillChanged);
  // No rule for the tiers: nothing to inherit.
  p = preview(1, 13, {}, {});
  EXPECT_FALSE(p.ruled);
  EXPECT_EQ(inheritAsk(p, 1000, false, false, true), InheritAsk::Nothing);
}

TEST_F(InheritTest, TheButtonAsksForSilverFirstThenTheFormationThenTheLeadership) {
  auto p = preview(1, 10, {}, {}, /*front=*/true);
  // Stage 3 brings in the evolved type 1501, whose leadership of 30 replaces the main card's 10.
  EXPECT_TRUE(p.overLead);  // 100 - 10 + 30 > 115
  struct Case {
    int64_t gold;
    bool mainFormation, materialFormation, toggle;
    InheritAsk ask;
  };
  // The leadership is over in all four cases, so each shows which question hides the later ones.
  // Silver of 299 is one short of the price and 300 is enough. The formation is lost only when the
  // main card has one, the material has none and the toggle is on; changing either of the last two
  // moves on to the leadership.
  for (const auto& c : {Case{299, true, false, true, InheritAsk::SilverShort}, Case{300, true, false, true, InheritAsk::FormationLost},
                        Case{300, true, false, false, InheritAsk::OverLead}, Case{300, true, true, true, InheritAsk::OverLead}}) {
    EXPECT_EQ(inheritAsk(p, c.gold, c.mainFormation, c.materialFormation, c.toggle), c.ask) << c.gold << c.toggle;
  }
  // Out of the front line the same growth adds nothing to the leadership in use, so no question is
  // left and the request goes out.
  p = preview(1, 10, {}, {}, /*front=*/false);
  EXPECT_FALSE(p.overLead);
  EXPECT_EQ(inheritAsk(p, 300, false, false, true), InheritAsk::Send);
}

}  // namespace
}  // namespace model::rules
