// The chapter list on the main stage: rows of the open chapters with their stars and locks, taps by zone,
// the activity tab without a connection (the held list, asked again in ten minutes), anchors, and a PNG.

#include "game/view/copy/CopySpriteStart.h"

#include <gtest/gtest.h>

#include "frame/g.h"
#include "game/model/system/GuideAnchors.h"
#include "game/net/task.h"
#include "game/view/copy/ActivityComponent.h"
#include "game/view/copy/CopyComponent.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

// Fonts are loaded once for the program and kept to its end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::testing {
namespace {

using copy::ActivityComponent;
using copy::CopyComponent;
using copy::CopySpriteStart;

class CopySpriteStartTest : public CampaignFixture {
 protected:
  std::shared_ptr<CopySpriteStart> open() {
    switchTo("view_CopyModule");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_CopyModule").nativeRef<CopySpriteStart>();
  }
  template <typename Row>
  std::vector<std::shared_ptr<Row>> rows(const CopySpriteStart& screen) {
    return cells<Row>(screen, "chapters");
  }
  // A tap at a point of the list's content.
  void tapList(const CopySpriteStart& screen, double x, double y) {
    pressAndRelease(named<ui::ScrollPaneContent>(screen, "chapters")->content()->localToGlobal({x, y}));
  }
};

TEST_F(CopySpriteStartTest, MainChaptersHighestFirstWithStarsAndLocks) {
  progress(101, 3);
  progress(102, 2);
  progress(103, 1);
  progress(104, 0);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  auto list = rows<CopyComponent>(*screen);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->containerData->chapter_id(), 200);
  EXPECT_FALSE(list[0]->isOkFlag);  // level 10 of 20
  EXPECT_EQ(list[0]->text("txt1"), "Locked Chapter Two");
  EXPECT_TRUE(named(*list[0], "art/newchapter.png"));
  EXPECT_EQ(list[1]->y(), 115);
  EXPECT_TRUE(list[1]->isOkFlag);
  EXPECT_EQ(list[1]->text("txt1"), "Chapter One");
  EXPECT_EQ(list[1]->text("txt3"), "6/30");
  EXPECT_FALSE(named(*list[1], "art/newchapter.png"));
  EXPECT_TRUE(screen->tab(1)->selected());
  // Anchors of the first build.
  EXPECT_TRUE(model::GuideAnchors::the().find("1_2"));
  EXPECT_TRUE(model::GuideAnchors::the().find("8_2"));
}

TEST_F(CopySpriteStartTest, TapsOpenAnOpenChapterOutsideThePortraitZone) {
  expectErrorLine("view_LevelListSprite");
  expectErrorLine("框架 Error");
  auto screen = open();
  for (double x : {20.0, 60.0, 120.0}) {  // the portrait band, both edges in it
    tapList(*screen, x, 115 + 50);
    EXPECT_EQ(copyRecord().get("big").toUint32(), 0u) << x;
  }
  tapList(*screen, 300, 50);  // the locked chapter
  EXPECT_EQ(copyRecord().get("big").toUint32(), 0u);
  tapList(*screen, 121, 115 + 50);  // just right of the band
  EXPECT_EQ(copyRecord().get("big").toUint32(), 100u);
}

TEST_F(CopySpriteStartTest, TheActivityTabShowsTheHeldListWhenTheServerCannotBeAsked) {
  const double nowSeconds = std::trunc(frame::g::wallClockMs() / 1000);
  copyRecord().get("activityServerInfo").arrayRef()->push(rt::Value(rt::Object::create(
      {{"activityID", 30000}, {"activityStartTime", nowSeconds - 10}, {"activityEndTime", nowSeconds + 7199}})));
  auto screen = open();
  tapOn(*screen->tab(3));
  giveUp<game::net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ>();  // the connection cannot reach the server
  EXPECT_TRUE(screen->tab(3)->selected());
  EXPECT_EQ(sys->get("asTemp").objectRef()->get("getActiveInfoNextTime").toNumber(), frame::g::wallClockMs() + 600000);
  auto list = rows<ActivityComponent>(*screen);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0]->isOkFlag);
  EXPECT_EQ(list[0]->text("txt3"), "Running");
  EXPECT_EQ(list[0]->text("txt4"), "Left: 1h");
  // Back to the main chapters and the activity tab again: no request within ten minutes.
  tapOn(*screen->tab(1));
  EXPECT_EQ(rows<CopyComponent>(*screen).size(), 2u);
  tapOn(*screen->tab(3));
  EXPECT_EQ(rows<ActivityComponent>(*screen).size(), 1u);
}

TEST_F(CopySpriteStartTest, Snapshot) {
  art["art/barbg_6.png"] = {610, 110, 0xFF6A4A2A};
  art["art/starlight.png"] = {30, 30, 0xFFF0D020};
  art["art/newchapter.png"] = {60, 40, 0xFFD02020};
  art["art/yellowbtnup.png"] = {65, 30, 0xFF806020};
  art["art/yellowbtnon.png"] = {65, 30, 0xFFE0B030};
  auto screen = open();
  auto& r = snap("copy_chapter_list.png");
  auto list = rows<CopyComponent>(*screen);
  ASSERT_EQ(list.size(), 2u);
  auto at = [&](const rt::DisplayObject& d, double x, double y) {
    const rt::Point p = d.localToGlobal({x, y});
    return r.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  };
  EXPECT_EQ(at(*list[0], 545, 12), 0xD02020u);   // the new-chapter badge of the locked chapter
  EXPECT_EQ(at(*list[1], 215, 60), 0xF0D020u);   // the open chapter's star
  EXPECT_EQ(at(*list[1], 580, 100), 0x6A4A2Au);  // the row's background
}

}  // namespace
}  // namespace view::testing
