// The small role-card, equipment and sect icons as the global root draws them.

#include <gtest/gtest.h>

#include "game/view/cards/MenpaiIcons.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/SmallEquipIcon.h"
#include "game/view/cards/SmallHeroIcon.h"
#include "tests/game/view/cards/CardFixture.h"

namespace view::cards::testing {
namespace {

// Gives the icon tests the texts that labels are built from. Entries with %s are templates for a
// value, so level 12 can read "Lv12"; entry 501 is the name that the card and item rows point to
// through Cname or Name.
class SmallIconsTest : public CardFixture {
 protected:
  SmallIconsTest() {
    useTexts({{"GWD005001", "Lv%s"}, {"GWD005003", "No.%s"}, {"GWD005004", "x%s"}, {"GWD005002", "x%s"},
              {"GZA00159", "%s"}, {"501", "Blade"}});
  }
  // The factory returns a plain display object, and this cast reaches the role icon's own values.
  // It gives null for another class, which the first test asserts against.
  std::shared_ptr<SmallHeroIcon> role(const std::shared_ptr<rt::DisplayObject>& o) {
    return std::dynamic_pointer_cast<SmallHeroIcon>(o);
  }
};

TEST_F(SmallIconsTest, EveryMarkOfARoleIconStandsInTheDrawingOrder) {
  cardType(1001, {{"Cquality", 5}, {"CtupoLV", 2}, {"Cprofession", 3}, {"Cmenpai", 4}, {"Cname", 501},
                  {"Clvcap", 50}, {"Cjinhua", 0}});
  auto icon = role(view::cards::createSmallRoleIcon({.planId = 1001, .lv = 12, .showLv = true, .showTupo = true, .showMenpai = true, .isSp = true, .showName = true, .showNum = true, .showTopLock = true, .showCenterLock = true}));
  ASSERT_TRUE(icon);
  // The list follows child order, and a later child is drawn over an earlier one. The centre lock
  // has to come last to lie over everything, while the background must stay first.
  EXPECT_EQ(names(*icon), (std::vector<std::string>{"bg", "picture", "frame", "sp", "lv", "topLock", "tupo",
                                                    "vocation", "menpai", "name", "num", "centerLock"}));
  EXPECT_TRUE(asked("art/card_bg_5.png"));
  EXPECT_TRUE(asked("art/card_kuang_5.png"));
  EXPECT_TRUE(asked("art/vocation3.png"));
  // The picture is requested once, under a key of kind and plan id. Kind 1 is a role card; the
  // equipment test below sees 2 for equipment and 3 for materials.
  EXPECT_EQ(iconAsks, std::vector<std::string>{"1:1001"});
  auto picture = child(*icon, "picture");
  EXPECT_EQ(picture->x(), 2);
  EXPECT_EQ(picture->y(), 2);
  auto tupo = child(*icon, "tupo");
  EXPECT_EQ(tupo->x(), -13);
  EXPECT_DOUBLE_EQ(tupo->scaleX(), 0.78);
  EXPECT_EQ(child(*icon, "topLock")->x(), 72);
  EXPECT_EQ(child(*icon, "lv")->y(), 80);
  EXPECT_EQ(child(*icon, "name")->y(), 105);
  // The count hangs from the corner (97, 97), "x0" for 0.
  auto num = child(*icon, "num");
  // The count is right-aligned: its x is 97 minus its width, truncated to a whole pixel. A width
  // of 30.5 would give trunc(66.5) = 66 and a right edge of 96.5, so the edge may fall just short
  // of 97 but not pass it.
  EXPECT_EQ(num->x() + num->width(), std::trunc(97 - num->width()) + num->width());
  EXPECT_LE(num->y() + num->height(), 97);
}

TEST_F(SmallIconsTest, TheArtTierIsTheLastDecimalDigitOfTheQuality) {
  // The sign is dropped and the last digit taken, so 13 gives 3 and -4 gives 4. Digits 7 to 9 are
  // held at 6, while 0 and 2 fall to the lowest tier, 1.
  const std::pair<int, int> cases[] = {{13, 3}, {-4, 4}, {7, 6}, {8, 6}, {9, 6}, {0, 1}, {2, 1}, {14, 4}, {5, 5}};
  for (const auto& [quality, tier] : cases) {
    SCOPED_TRACE(quality);
    requested.clear();
    cardType(2000, {{"Cquality", quality}});
    auto icon = view::cards::createSmallRoleIcon({.planId = 2000});
    EXPECT_TRUE(asked("art/card_kuang_" + std::to_string(tier) + ".png"));
    EXPECT_TRUE(asked("art/card_bg_" + std::to_string(tier) + ".png"));
    // The role and sect icons ask for the same frame file, so the list is emptied between them.
    // Otherwise the role icon's request would satisfy the sect icon's check.
    requested.clear();
    auto sect = view::cards::createSmallMenpaiIcon({.menpai = 3, .quality = quality});
    EXPECT_TRUE(asked("art/card_kuang_" + std::to_string(tier) + ".png"));
    requested.clear();
    rows.upsert("itemData", "Itemid", rt::Value(70), {{"quality", quality}});
    view::cards::creatSmallEquipIcon({.serverType = 3, .planId = 70});
    // Equipment backgrounds number their lowest tier 0 where cards use 1. Quality 2 thus asks for
    // card_bg_1 but equip_bg_0, and quality 13 asks for number 3 in both.
    EXPECT_TRUE(asked("art/equip_bg_" + std::to_string(tier == 1 ? 0 : tier) + ".png"));
    // Returning the icons to their pools lets the next round draw a reused object, so a tier left
    // over from the previous quality would show up.
    view::cards::disposeSmallRoleIcon(icon);
    view::cards::disposeSmallMenpaipIcon(sect);
  }
}

TEST_F(SmallIconsTest, TheLevelSlotPrintsGivenLevelsAndMarksOwnedCardsAtTheirCap) {
  cardType(10, {{"Clvcap", 30}, {"Cjinhua", 0}});
  cardType(11, {{"Clvcap", 30}, {"Cjinhua", 1}});
  // The arguments are server id, plan id and level. Cards 1 and 2 stand at their cap of 30 and
  // differ in whether their type can evolve; card 3 is at 12 of 30.
  ownCard(1, 10, 30);
  ownCard(2, 11, 30);
  ownCard(3, 10, 12);
  struct Case {
    uint32_t serverId, lv;
    bool showJinjie;
    const char* part;
  };
  // A level passed in is printed as it is, even at the cap (first row). With lv 0 the owned card's
  // level is used: at the cap it becomes the evolve mark when Cjinhua is 1 and the max mark when
  // it is 0. Below the cap, or with showJinjie off, the plain level is printed.
  const Case cases[] = {{1, 30, true, "lv"},      {1, 0, true, "maxMark"}, {2, 0, true, "evolveMark"},
                        {1, 0, false, "lv"},      {3, 0, true, "lv"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.serverId) + "/" + std::to_string(c.lv));
    auto icon = role(view::cards::createSmallRoleIcon({.serverId = c.serverId, .lv = c.lv, .showLv = true, .showJinjie = c.showJinjie}));
    EXPECT_TRUE(child(*icon, c.part));
    // The three marks share one slot, so finding the expected one is not enough; the other two
    // must be absent.
    for (const char* other : {"lv", "maxMark", "evolveMark"}) {
      if (std::string_view(other) != c.part) {
        EXPECT_FALSE(child(*icon, other)) << other;
      }
    }
    if (c.lv == 0) {
      EXPECT_EQ(icon->values().lv, c.serverId == 3 ? 12u : 30u);  // the card's level stays
    }
    // No plan id was passed in. The icon finds it through the owned card: server ids 1 and 3 lead
    // to type 10, and server id 2 to type 11.
    EXPECT_EQ(icon->values().planId, c.serverId == 2 ? 11 : 10);
    view::cards::disposeSmallRoleIcon(icon);
  }
  // The level and the album number asked for together leave the slot empty.
  cardType(10, {{"Ctujianno", 7}});
  auto both = role(view::cards::createSmallRoleIcon({.planId = 10, .lv = 5, .showLv = true, .showNO = true}));
  EXPECT_FALSE(child(*both, "lv"));
  EXPECT_FALSE(child(*both, "albumNo"));
  auto number = role(view::cards::createSmallRoleIcon({.planId = 10, .showNO = true}));
  EXPECT_EQ(child(*number, "albumNo")->y(), 87);
}

TEST_F(SmallIconsTest, AnEmptyRoleIconShowsTheAddSignAndTheLockOnRequest) {
  cardType(10, {{"Cquality", 3}});
  // Server id 99 belongs to no owned card and no plan id is given, so the icon has no card to
  // draw. The requested name is dropped as well, since there is no row to take it from.
  auto empty = role(view::cards::createSmallRoleIcon({.serverId = 99, .showName = true, .showCenterLock = true, .showAdd = true}));
  EXPECT_EQ(names(*empty), (std::vector<std::string>{"bg", "picture", "frame", "add", "centerLock"}));
  // Without a card the icon still draws a placeholder picture, in the frame of the lowest tier.
  EXPECT_TRUE(asked("art/nobody2.png"));
  EXPECT_TRUE(asked("art/card_kuang_1.png"));
  auto card = role(view::cards::createSmallRoleIcon({.planId = 10, .showCenterLock = true, .showAdd = true}));
  EXPECT_FALSE(child(*card, "add"));
  EXPECT_EQ(names(*card).back(), "centerLock");  // over the card's picture
}

// An icon placed and named by its last holder comes back from the pool at the origin and unnamed, as a new one:
// a holder that places itself (the blessing friend's slot) shows it there.
TEST_F(SmallIconsTest, AnIconBackFromThePoolStandsAtTheOrigin) {
  auto icon = view::cards::createSmallRoleIcon({});
  ASSERT_TRUE(icon);
  icon->setX(465);
  icon->setY(95);
  icon->setName("slot0");
  view::cards::disposeSmallRoleIcon(icon);
  auto again = view::cards::createSmallRoleIcon({});
  // The identity check comes first, because a newly made icon would stand at the origin anyway and
  // prove nothing about the reset.
  ASSERT_EQ(again, icon);
  EXPECT_EQ(again->x(), 0);
  EXPECT_EQ(again->y(), 0);
  EXPECT_EQ(again->name(), "");  // the last holder's name for it goes too
}

TEST_F(SmallIconsTest, EquipmentKindsResolveTheirRowsAndPlaceholders) {
  equipType(300, {{"quality", 4}, {"Lvcap", 20}, {"jinhua", 1}, {"Name", 501}});
  rows.upsert("itemData", "Itemid", rt::Value(400), {{"quality", 3}, {"Name", 501}});
  // A fragment row names what it composes into: Type 2 leads to equipment 300, and Type 1 leads to
  // role card 10, which an equipment icon cannot picture.
  rows.upsert("fragmentCompose", "Itemid", rt::Value(500), {{"Type", 2}, {"Cardid", 300}});
  rows.upsert("fragmentCompose", "Itemid", rt::Value(501), {{"Type", 1}, {"Cardid", 10}});
  // Item 7 is equipment 300 at level 20, exactly its Lvcap, and jinhua 1 makes it evolvable. Item
  // 8 is a role card, marked so by the last argument.
  ownItem(7, 300, 20);
  ownItem(8, 10, 1, 1);
  auto eq = [](const std::shared_ptr<rt::DisplayObject>& o) { return std::dynamic_pointer_cast<SmallEquipIcon>(o); };

  // An empty slot: the placeholder of its kind on the lowest background, no warning.
  auto slot = eq(view::cards::creatSmallEquipIcon({.serverType = 2, .typeId = 3}));
  EXPECT_EQ(names(*slot), (std::vector<std::string>{"bg", "picture"}));
  EXPECT_TRUE(asked("art/equip3.png"));
  EXPECT_TRUE(asked("art/equip_bg_0.png"));
  EXPECT_FALSE(logged(std::string("没有取到装备头像的配置文件 : 0")));

  // An owned equipment at its cap: the evolvable mark; kind and type come from the item.
  auto owned = eq(view::cards::creatSmallEquipIcon({.serverId = 7, .serverType = 0, .showLv = true}));
  // The caller passed kind 0; the owned item overrides it with 2 and also supplies plan id 300.
  EXPECT_EQ(owned->values().serverType, 2);
  EXPECT_EQ(owned->values().planId, 300);
  EXPECT_TRUE(child(*owned, "evolveMark"));
  EXPECT_EQ(iconAsks.back(), "2:300");

  // A material: its own thumbnail, no level without one given.
  auto material = eq(view::cards::creatSmallEquipIcon({.serverType = 3, .planId = 400, .showLv = true}));
  EXPECT_EQ(iconAsks.back(), "3:400");
  EXPECT_FALSE(child(*material, "lv"));

  // Fragments always show the overlay; a role-card fragment draws no picture and is logged.
  auto fragment = eq(view::cards::creatSmallEquipIcon({.serverType = 7, .planId = 500}));
  EXPECT_TRUE(child(*fragment, "sp"));
  // Picture and background both come from the equipment the fragment composes into. Row 500
  // carries no quality of its own; equipment 300 has 4, hence equip_bg_4 below.
  EXPECT_EQ(iconAsks.back(), "2:300");
  EXPECT_TRUE(asked("art/equip_bg_4.png"));
  expectErrorLine("[通知：前端]在装备碎片里展示了人物碎片,501");
  auto roleFragment = eq(view::cards::creatSmallEquipIcon({.serverType = 7, .planId = 501}));
  EXPECT_EQ(names(*roleFragment), (std::vector<std::string>{"bg", "sp"}));

  // An owned role card, or an unknown kind, leaves the icon blank.
  EXPECT_EQ(eq(view::cards::creatSmallEquipIcon({.serverId = 8, .serverType = 2}))->numChildren(), 0);
  EXPECT_EQ(eq(view::cards::creatSmallEquipIcon({.serverType = 5, .planId = 300}))->numChildren(), 0);

  // The add sign only on the empty kind; a name of no row is the text of id 0.
  EXPECT_TRUE(child(*eq(view::cards::creatSmallEquipIcon({.serverType = 0, .showAdd = true})), "add"));
  EXPECT_FALSE(child(*eq(view::cards::creatSmallEquipIcon({.serverType = 2, .showAdd = true})), "add"));
  EXPECT_TRUE(child(*eq(view::cards::creatSmallEquipIcon({.serverType = 0, .showName = true})),
                    "name"));
}

TEST_F(SmallIconsTest, SectEmblemsPlaceTheirBadgesAndFrames) {
  // The big frame is centred by its own size, so the test fixes that size: 200 by 300 puts the
  // frame at -100, -150. Quality 14 selects tier 4, the file named here.
  art["art/card_big_kuang_4.png"] = {200, 300, 0xFF884422};
  auto small = view::cards::createSmallMenpaiIcon({.menpai = 12, .quality = 3, .showTopLock = true});
  auto* s = dynamic_cast<rt::DisplayObjectContainer*>(small.get());
  EXPECT_EQ(names(*s), (std::vector<std::string>{"bg", "frame", "menpai", "topLock"}));
  EXPECT_EQ(child(*s, "menpai")->x(), 32);
  EXPECT_EQ(child(*s, "menpai")->y(), 22);
  EXPECT_EQ(child(*s, "bg")->x(), 2);
  // Sects 1 to 12 have an emblem, and 12 is drawn above. The values just outside get none; -1
  // becomes 4294967295 in the unsigned field and falls beyond the upper end.
  for (int sect : {13, -1, 0}) {
    auto none = view::cards::createSmallMenpaiIcon({.menpai = static_cast<uint32_t>(sect), .quality = 3});
    EXPECT_FALSE(child(*dynamic_cast<rt::DisplayObjectContainer*>(none.get()), "menpai")) << sect;
  }
  auto big = view::cards::createBigMenpaiIcon({.menpai = 5, .quality = 14});
  auto* b = dynamic_cast<rt::DisplayObjectContainer*>(big.get());
  EXPECT_TRUE(asked("art/card_big_kuang_4.png"));
  EXPECT_EQ(child(*b, "frame")->x(), -100);
  EXPECT_EQ(child(*b, "frame")->y(), -150);
  EXPECT_EQ(child(*b, "menpai")->x(), -50);
  EXPECT_EQ(child(*b, "menpai")->y(), -80);
  EXPECT_DOUBLE_EQ(child(*b, "menpai")->scaleX(), 2.5);
}

}  // namespace
}  // namespace view::cards::testing
