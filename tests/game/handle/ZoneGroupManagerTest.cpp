// The zone store: a group named again replaces the old one and moves last, look-ups of unknown ids give
// null, a repeated zone is held twice, and the recommended list is emptied in place.

#include "game/handle/ZoneGroupManager.h"

#include "engine/base/ClassWideState.h"

#include <gtest/gtest.h>

namespace handle {
namespace {

class ZoneGroupManagerTest : public ::testing::Test {
 protected:
  // The store is static and would carry its groups and recommended zones from one test into the
  // next, so it is reset on both sides of each test.
  ZoneGroupManagerTest() { rt::resetClassWideState(); }
  ~ZoneGroupManagerTest() override { rt::resetClassWideState(); }
  static ZoneVO zone(uint32_t id, const std::string& name) {
    ZoneVO z;
    z.zoneID = id;
    z.zoneName = name;
    return z;
  }
  // Reads the store's list anew on each call and keeps its order, since the place of a group is
  // part of what is tested.
  static std::vector<uint32_t> groupIds() {
    std::vector<uint32_t> out;
    for (const auto& g : *ZoneGroupManager::zonelist()) out.push_back(g->zoneGroupID);
    return out;
  }
};

TEST_F(ZoneGroupManagerTest, AGroupNamedAgainReplacesTheOldOneAndStandsLast) {
  for (uint32_t id : {1, 2, 3}) ZoneGroupManager::addZoneGroup(std::make_shared<ZoneGroupVO>(id, "g"));
  // Gives the old group a zone, so that the empty zoneList below proves a replacement and not a
  // renamed or merged group.
  ZoneGroupManager::getZoneGroupByID(1)->addZone(zone(10, "a"));
  ZoneGroupManager::addZoneGroup(std::make_shared<ZoneGroupVO>(1, "again"));
  EXPECT_EQ(groupIds(), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_TRUE(ZoneGroupManager::getZoneGroupByID(1)->zoneList.empty());
  EXPECT_EQ(ZoneGroupManager::getZoneGroupByID(1)->zoneGroupName, "again");
  ZoneGroupManager::delZoneGroupByID(2);
  // There is no group 8: deleting an unknown id leaves the list alone.
  ZoneGroupManager::delZoneGroupByID(8);
  EXPECT_EQ(groupIds(), (std::vector<uint32_t>{3, 1}));
  EXPECT_EQ(ZoneGroupManager::getZoneGroupByID(2), nullptr);
}

TEST_F(ZoneGroupManagerTest, AListSetOrGrownFromOutsideIsLookedUpAsItStands) {
  auto list = std::make_shared<std::vector<std::shared_ptr<ZoneGroupVO>>>();
  list->push_back(std::make_shared<ZoneGroupVO>(4, "four"));
  // The store keeps the pointer it is given and looks ids up in the list as it is now. A look-up
  // table filled once at this point would miss the group that the holder pushes below.
  ZoneGroupManager::setZonelist(list);
  EXPECT_EQ(ZoneGroupManager::getZoneGroupByID(4)->zoneGroupName, "four");
  list->push_back(std::make_shared<ZoneGroupVO>(6, "six"));  // by a holder, in place
  EXPECT_EQ(ZoneGroupManager::getZoneGroupByID(6)->zoneGroupName, "six");
  ZoneGroupManager::addZoneGroup(std::make_shared<ZoneGroupVO>(4, "again"));
  // Group 4 is taken out of {4, 6} and its replacement is appended, which gives {6, 4}.
  EXPECT_EQ(groupIds(), (std::vector<uint32_t>{6, 4}));
  EXPECT_EQ(list->size(), 2u);
  EXPECT_EQ(ZoneGroupManager::getZoneGroupByID(4)->zoneGroupName, "again");
}

TEST_F(ZoneGroupManagerTest, ZonesAreAppendedAndFoundFirstFirst) {
  ZoneGroupVO group(5, "five");
  group.addZone(zone(7, "first"));
  group.addZone(zone(7, "second"));
  EXPECT_EQ(group.zoneList.size(), 2u);
  // Nothing rejects a second zone with id 7; the look-up returns the one added first.
  EXPECT_EQ(group.getZoneByID(7)->zoneName, "first");
  EXPECT_EQ(group.getZoneByID(8), nullptr);
}

TEST_F(ZoneGroupManagerTest, ClearingTheRecommendedZonesEmptiesTheSharedList) {
  ZoneGroupManager::addRecommendServer(zone(1, "a"));
  // A second holder of the same list. If clearing put a new list in the store, this one would
  // still contain zone 1 and would never see zone 2.
  const auto held = ZoneGroupManager::recommendZoneList();
  ZoneGroupManager::clearRecommendServer();
  EXPECT_TRUE(held->empty());
  ZoneGroupManager::addRecommendServer(zone(2, "b"));
  EXPECT_EQ(held->size(), 1u);
}

}  // namespace
}  // namespace handle
