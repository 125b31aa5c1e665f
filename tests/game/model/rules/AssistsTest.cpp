// Assist rows and zone rows.

#include "game/model/rules/Assists.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class AssistsTest : public testing::PlayerFixture {};

TEST_F(AssistsTest, TheCaptainStandsInForACardNeverFilled) {
  auto friends = info.friendList();
  FriendModel f;
  f.setId(4);
  f.setCaptionCardTypeId(66);
  f.setCaptionCardLv(9);
  friends.addItem(f);
  auto strangers = info.strangerList();
  StrangerModel s;
  s.setId(5);
  s.setCaptionCardTypeId(77);
  s.setCaptionCardLv(12);
  strangers.addItem(s);

  auto friendRow = *friends.getItem("id", 4);
  EXPECT_TRUE(standInCaptain(friendRow));
  EXPECT_EQ(friends.getItem("id", 4)->card().planId(), 66u);
  EXPECT_EQ(friends.getItem("id", 4)->card().level(), 9u);
  auto strangerRow = *strangers.getItem("id", 5);
  EXPECT_TRUE(standInCaptain(strangerRow));
  EXPECT_EQ(strangers.getItem("id", 5)->card().planId(), 77u);
  EXPECT_EQ(strangers.getItem("id", 5)->card().level(), 12u);

  // A card with a look stays as it is.
  InfoRoleCardModel other = strangerRow.card();
  other.setPlanId(80);
  EXPECT_FALSE(standInCaptain(strangerRow));
  EXPECT_EQ(strangers.getItem("id", 5)->card().planId(), 80u);
  EXPECT_EQ(strangers.getItem("id", 5)->card().level(), 12u);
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
