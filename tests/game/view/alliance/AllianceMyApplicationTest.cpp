// One's applications on the main stage: a row per application with the count, no badges, a details tap that
// selects the guild from the applications, and the redraw on the applications notice.

#include "game/view/components/DisplayButton.h"
#include "game/view/alliance/AllianceMyApplication.h"

#include <gtest/gtest.h>

#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

class AllianceMyApplicationTest : public friends::testing::FriendFixture {
 protected:
  AllianceMyApplicationTest() {
    useTexts({{"GVATI0003", "Mine"}, {"GVATXT0006", "%s/%s"}, {"GWD006016", "%s"}, {"GVABA0003", "Lv%s"},
              {"GVABA0004", "Details"}, {"GVABA0001", "Leader %s"}, {"GVABA0002", "%s/%s"}});
  }
  void apply(uint32_t id) {
    game::net::Stru_CL_GUILD_DATA g;
    g.miGuildid = id;
    g.miGuildName = "G" + std::to_string(id);
    view::services().info().allianceApplys().addItem(listingCopy(g));
  }
  std::shared_ptr<AllianceMyApplication> open() {
    switchTo("view_AllianceMyApplication");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_AllianceMyApplication").nativeRef<AllianceMyApplication>();
  }
};

TEST_F(AllianceMyApplicationTest, RowsCountAndDetailsTapSelectTheApplication) {
  expectErrorLine("框架 Error 模块");  // the details window is another item
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  apply(101);
  apply(102);
  auto mine = open();
  ASSERT_NE(mine, nullptr);
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*mine, "applications");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(view::testing::named(*rows[0], "rankBadge"), nullptr);
  EXPECT_EQ(view::testing::named(*rows[0], "appliedBadge"), nullptr);
  EXPECT_NE(mine->getChildByName("counter"), nullptr);

  const rt::Rectangle box = rows[1]->getBounds(stage.get());
  stage->injectMouseDown(box.x + 200, box.y + 57);  // not the details end: nothing
  stage->injectMouseUp(box.x + 200, box.y + 57);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceId(), 0u);
  stage->injectMouseDown(box.x + 550, box.y + 57);
  stage->injectMouseUp(box.x + 550, box.y + 57);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceId(), 102u);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceType(), 2u);
}

TEST_F(AllianceMyApplicationTest, TheApplicationsNoticeRedrawsTheList) {
  apply(101);
  auto mine = open();
  view::services().info().allianceApplys().delItem("id", rt::Value(101.0));
  frame::g::event().runEventBridge("我的申请列表数据更新");
  EXPECT_TRUE(view::testing::cells<view::alliance::AllianceRankBar>(*mine, "applications").empty());
  EXPECT_NE(mine->getChildByName("counter"), nullptr);
}

// The back arrow stands over the list's top corner: a tap on any of it goes back.
TEST_F(AllianceMyApplicationTest, TheBackArrowTakesATapAcrossItsWholeFace) {
  art["art/bt_back.png"] = {32, 32};  // the pack's size
  apply(101);
  auto mine = open();
  ASSERT_TRUE(mine);
  auto back = view::testing::named(*mine, "back");
  ASSERT_TRUE(back);
  // Its face is its picture: the rest of its touch square gives way to what answers taps beneath.
  auto arrow = std::dynamic_pointer_cast<view::components::DisplayButton>(back);
  ASSERT_TRUE(arrow && arrow->background());
  EXPECT_TRUE(view::testing::reachedAcross(*stage, *back, *arrow->background()));
}

}  // namespace
}  // namespace view::alliance
