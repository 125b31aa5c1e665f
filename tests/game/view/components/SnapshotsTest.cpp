// PNG snapshots of a row of buttons and of the shared pop-ups, written into the test's working folder and
// looked at; each test checks a few pixels that the layout fixes.

#include <gtest/gtest.h>

#include "game/view/components/AddFriends.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RoleCardNumOut.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

class SnapshotsTest : public ComponentFixture {
 protected:
  SnapshotsTest() {
    sys->set("stageHeight", 960);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
    stage->setColor(0x000000);
    art["art/btn_a_2.png"] = {60, 25, 0xFFE0A020};
    art["art/btn_b_1.png"] = {60, 25, 0xFF30A040};
    art["art/btn_c_2.png"] = {60, 25, 0xFF808080};
    art["art/tanchu_close.png"] = {16, 16, 0xFFCC2222};
  }
};

TEST_F(SnapshotsTest, ARowOfButtonsWithOnePressedAndOneDisabled) {
  std::vector<std::shared_ptr<components::DisplayButton>> row;
  for (int i = 0; i < 4; ++i) {
    auto b = components::DisplayButton::create();
    b->setButtonByType(i == 1 ? 10 : 2, "");
    b->setX(80 + 160 * i);
    b->setY(480);
    stage->addChild(b);
    row.push_back(b);
  }
  row[3]->setEnabled(false);
  stage->injectMouseDown(80 + 160 * 2, 480);  // the third held down
  auto& r = snap("components_button_row.png");
  EXPECT_EQ(r.pixel(80, 480) & 0xFFFFFF, 0xE0A020u);
  EXPECT_EQ(r.pixel(240, 480) & 0xFFFFFF, 0x30A040u);
  // 0.75 c + 63 for each channel of 0xE0A020.
  uint32_t pressed = r.pixel(400, 480);
  EXPECT_NEAR(static_cast<int>((pressed >> 16) & 0xFF), static_cast<int>(0.75 * 0xE0 + 63), 1);
  EXPECT_NEAR(static_cast<int>((pressed >> 8) & 0xFF), static_cast<int>(0.75 * 0xA0 + 63), 1);
  EXPECT_EQ(r.pixel(560, 480) & 0xFFFFFF, 0x808080u);
  // Drawn doubled and centred: 120 x 50 around the centre.
  EXPECT_EQ(r.pixel(80 - 59, 480 + 24) & 0xFFFFFF, 0xE0A020u);
  EXPECT_EQ(r.pixel(80 - 61, 480) & 0xFFFFFF, 0x000000u);
  stage->injectMouseUp(80 + 160 * 2, 480);
}

TEST_F(SnapshotsTest, TheFullBagNoticeAndTheAddFriendPopUp) {
  push("view_RoleCardNumOutPanel");
  auto& r = snap("components_full_bag.png");
  EXPECT_EQ(r.pixel(5, 5) & 0xFFFFFF, 0x000000u);  // the cover is transparent
  EXPECT_NEAR(static_cast<int>((r.pixel(80, 640) >> 16) & 0xFF), (components::GameAlertBg::kFill >> 16) & 0xFF, 12);
  EXPECT_EQ(r.pixel(70 + 140, 300 + 230) & 0xFFFFFF, 0x30A040u);  // expand, skin GREEN_1
  close(frame::g::loader().asset().asset().getAssetClassObj("view_RoleCardNumOutPanel").nativeRef<rt::DisplayObject>());

  auto friends = std::dynamic_pointer_cast<components::AddFriends>(push("view_AddFriends"));
  ASSERT_NE(friends, nullptr);
  auto& r2 = snap("components_add_friends.png");
  EXPECT_NEAR(static_cast<int>((r2.pixel(5, 5) >> 16) & 0xFF), 0x4D, 2);  // white at 0.3 over black
  EXPECT_EQ(r2.pixel(70 + 140, static_cast<int>(friends->y()) + 260) & 0xFFFFFF, 0xE0A020u);  // add, YELLOW_2
}

}  // namespace
}  // namespace view::testing
