// Assist rows and zone rows.

#include "game/model/rules/Assists.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class AssistsTest : public testing::PlayerFixture {};

TEST_F(AssistsTest, TheCaptainStandsInForACardNeverFilled) {
  auto list = info.strangerList();
  StrangerModel a;
  a.setId(5);
  a.setCaptionCardTypeId(77);
  a.setCaptionCardLv(12);
  list.addItem(a);
  auto row = *list.getItem("id", 5);
  InfoRoleCardModel card = assistCard(row);
  EXPECT_EQ(card.planId(), 77u);
  EXPECT_EQ(card.level(), 12u);
  EXPECT_EQ(list.getItem("id", 5)->card().planId(), 77u);
  InfoRoleCardModel other = row.card();
  other.setPlanId(80);
  EXPECT_EQ(assistCard(row).planId(), 80u);
}

TEST_F(AssistsTest, ZoneRows) {
  auto zones = info.zoneCfg();
  EXPECT_FALSE(storeZones(zones, {}, 3));
  ASSERT_TRUE(storeZones(zones, {{0, 11, "north"}, {3, 12, "south"}}, 3));
  ASSERT_TRUE(storeZones(zones, {{0, 11, "north"}, {3, 12, "south"}}, 3));
  ASSERT_EQ(zones.getAll().size(), 2u);
  auto south = zones.getItem("miZoneID", 12);
  ASSERT_TRUE(south);
  EXPECT_EQ(south->mstrZoneName(), "south");
  EXPECT_EQ(south->miPlatformID(), 3u);
  EXPECT_EQ(south->miServerID(), 0u);
  EXPECT_FALSE(zones.getItem("miZoneID", 13));
}

}  // namespace
}  // namespace model::rules
