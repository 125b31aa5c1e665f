// The scratch record: its defaults, its reset that keeps the tutorial anchors, and the anchors' registry.

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/model/system/ScratchRecord.h"
#include "game/model/system_temp.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

class ScratchRecordTest : public testing::SystemFixture {};

TEST_F(ScratchRecordTest, NewRecordReadsItsDefaults) {
  AS3TempModel temp = sys.asTemp();
  EXPECT_EQ(temp.waiwuCurTab(), 1u);
  EXPECT_EQ(temp.DisplayBigHeroCardOnTime(), 300u);
  const bool trueFields[] = {temp.DisplayBigHeroCardIsClick(), temp.DisplayBigEquipPlanOrSvr(),
                             temp.TeamChangeMode(),            temp.PvPDataInvalid(),
                             temp.DisplayBigHeroIsMineOrFriend(), temp.ShowRmbClrFriendHint(),
                             temp.ShowPointClrFriendHint(),    temp.ShowBlessCallRobotHint()};
  for (bool b : trueFields) EXPECT_TRUE(b);
  EXPECT_FALSE(temp.DisplayBigCardIsSP());
  EXPECT_FALSE(temp.bangzhanDataInvalid());
  EXPECT_EQ(temp.PvPCDLastTime(), 0);
  EXPECT_EQ(temp.PvPFightName(), "");
  EXPECT_TRUE(temp.JuDianPlayerList()->empty());
  EXPECT_TRUE(temp.UserGuideDate().isObject());
  // Pins the number of declared fields, so adding or removing one in the model has to be matched
  // here.
  EXPECT_EQ(AS3TempModel::modelClass().fields().size(), 65u);
  // Two records never share a list.
  AS3TempModel other;
  // Compares the pointers, not the contents: with a shared default list, a push through one record
  // would show up in the other.
  EXPECT_NE(other.TeamCuniqueList(), temp.TeamCuniqueList());
}

TEST_F(ScratchRecordTest, ResetKeepsTheGuideObjectAndTheAnchorsAndNotifies) {
  AS3TempModel temp = sys.asTemp();
  // Holds the guide object from before the reset, so that the check afterwards can compare
  // identity; an equal but new object would fail it.
  const rt::Value guide = temp.UserGuideDate();
  auto button = rt::Sprite::create();
  GuideAnchors::the().put("1_5", {.disp = button, .width = 120, .height = 60, .arrdir = 1});
  temp.setTeamChangeMode(false);
  temp.setFriendID(8);
  auto oldList = temp.StrengthenRoleMaterialList();
  // Makes the old list non-empty. Together with the pointer comparison below this shows that the
  // reset installs a new list and does not just empty the one that callers may still hold.
  oldList->push(uint32_t{3});
  int team = 0;
  // Listens on the path of a field that was just moved away from its default. Putting it back to
  // true must notify exactly once, so a reset that writes silently would leave team at 0.
  frame::g::event().addEventData(tree, "asTemp.TeamChangeMode", rt::makeFunction([&] { ++team; })).release();

  resetScratchRecord(temp);

  EXPECT_EQ(team, 1);
  EXPECT_TRUE(temp.TeamChangeMode());
  EXPECT_EQ(temp.FriendID(), 0u);
  EXPECT_TRUE(temp.StrengthenRoleMaterialList()->empty());
  EXPECT_NE(temp.StrengthenRoleMaterialList(), oldList);
  EXPECT_EQ(temp.UserGuideDate().objectRef(), guide.objectRef());
  // The two numbers are joined with an underscore to form the key, so find(1, 5) reaches the
  // anchor stored as "1_5". The button is still held by this test, which the lookup depends on.
  auto anchor = GuideAnchors::the().find(1, 5);
  ASSERT_TRUE(anchor.has_value());
  EXPECT_EQ(anchor->width, 120);
}

TEST_F(ScratchRecordTest, AnchorsHoldScreensWeaklyAndStayOutOfTheTree) {
  auto topBar = rt::Sprite::create();
  auto bottomBar = rt::Sprite::create();
  GuideAnchors::the().put("20_1", {.disp = topBar, .x = 1});
  GuideAnchors::the().put("20_1", {.disp = bottomBar, .x = 2});  // a later registration replaces
  EXPECT_EQ(GuideAnchors::the().find(20, 1)->x, 2);
  EXPECT_FALSE(GuideAnchors::the().find(0, 1).has_value());
  EXPECT_FALSE(GuideAnchors::the().find(3, 9).has_value());

  std::weak_ptr<rt::Sprite> gone = bottomBar;
  // Drops the last strong reference. The lookup must then come back empty and must not fall back
  // to topBar, which is still alive but was replaced under the same key.
  bottomBar.reset();
  EXPECT_TRUE(gone.expired());  // the registry kept nothing alive
  EXPECT_FALSE(GuideAnchors::the().find("20_1").has_value());
  // Registering anchors leaves the guide object in the tree without a single property.
  EXPECT_EQ(sys.asTemp().UserGuideDate().asObject()->size(), 0u);
}

}  // namespace
}  // namespace model
