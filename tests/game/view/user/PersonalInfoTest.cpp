// The information sheet and the rename window on the main stage: the status refresh at most once per five
// minutes, the guild row and button, the refill texts and the buy buttons, a rename sent after the local
// checks with its local charge shown on the sheet, and a PNG of the sheet with pixel probes.

#include "game/view/user/PersonalInfo.h"

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "game/model/info_guild.h"
#include "game/net/login.h"
#include "game/view/user/ChangeName.h"
#include "tests/game/view/user/UserFixture.h"
#include "tests/support/Widgets.h"

namespace view::user::testing {
namespace {

namespace net = game::net;

class PersonalInfoTest : public UserFixture {
 protected:
  PersonalInfoTest() {
    stage->setColor(0xFFFFFF);
    // The guild screens belong to another feature.
    expectErrorLine("[事件桥:切换模块]");
    expectErrorLine("框架 Error 模块 ID  ");
    expectErrorLine("框架 Error 模块 详细");
    expectErrorLine("没有取出来内容");
    expectErrorLine("语言包中未获取到ID");
    auto user = view::services().info().user();
    user.setPowerMax(20);
    user.setPower(20);
    user.setEnergyMax(6);
    user.setEnergy(5);
  }
  std::shared_ptr<PersonalInfo> open() { return window<PersonalInfo>("view_PersonalInfo"); }
  size_t statusRequests() const { return sentCount<net::CS_PACK_PLAYER_UPDATE_INFO_RQ>(); }
};

TEST_F(PersonalInfoTest, TheStatusIsAskedOnTheFirstOpeningAndThenAtMostEveryFiveMinutes) {
  auto sheet = open();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(statusRequests(), 1u);
  EXPECT_EQ(sends[0].flags.repeat, 2u);
  net::SC_PACK_PLAYER_UPDATE_INFO_RS status;
  status.miPlayerInfoData->mstrPlayerName = "Cloud";
  answer(status);
  tapAt(600, 500);  // a press on the sheet opens the gate for its next activation
  close(sheet);
  settle();
  sheet = open();
  EXPECT_EQ(statusRequests(), 1u);
  tapAt(600, 500);
  close(sheet);
  advanceWithFrames(300001);
  view::services().info().user().setId(20001);
  sheet = open();
  EXPECT_EQ(statusRequests(), 2u);
}

TEST_F(PersonalInfoTest, TheGuildRowAndButtonFollowTheGuild) {
  auto sheet = open();
  EXPECT_EQ(sheet->valueOf("GZA00020"), "no guild");
  EXPECT_FALSE(sheet->button("guild")->enabled());
  auto guild = view::services().info().alliance();
  guild.setId(7);
  guild.setName("Azure");
  // Guild records do not notify: the guild handlers tell their watchers.
  frame::g::event().runEventData(view::services().allInfo(), "alliance.name");
  settle();
  EXPECT_EQ(sheet->valueOf("GZA00020"), "Azure");
  EXPECT_TRUE(sheet->button("guild")->enabled());
}

TEST_F(PersonalInfoTest, RefillTextsAndTheBuyButtons) {
  auto sheet = open();
  EXPECT_EQ(sheet->valueOf("GZA00044"), "full");
  view::services().info().user().setEnergyNextTime(331);
  EXPECT_EQ(sheet->valueOf("GZA00049"), "00:05:31");
  view::services().info().user().setEnergyNextTime(3700);
  EXPECT_EQ(sheet->valueOf("GZA00049"), "1:01:40");
  bridges.clear();
  tapOn(*sheet->button("buyPower"));
  tapOn(*sheet->button("buyEnergy"));
  EXPECT_EQ(bridges, (std::vector<std::string>{"场景.购买提示:powerFullAlertTip", "场景.购买提示:buyEnergyAlert"}));
}

TEST_F(PersonalInfoTest, ARenameIsCheckedSentAndChargedLocally) {
  vars["changeNameRmb"] = "288";
  auto sheet = open();
  view::services().info().user().setRmb(300);
  tapOn(*sheet->button("rename"));
  settle();
  auto rename = frame::g::loader().asset().asset().getAssetClassObj("view_changeNamePanel").nativeRef<ChangeName>();
  ASSERT_NE(rename, nullptr);
  ASSERT_NE(rename->parent(), nullptr);
  EXPECT_EQ(view::testing::named<rt::TextField>(*rename, "input")->text(), "type a name");
  sends.clear();
  view::testing::named<rt::TextField>(*rename, "input")->setText(" NewName ");
  tapOn(*view::testing::named<components::DisplayIcoButton>(*rename, "confirm"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_CHANGE_NAME_RQ>()->miStr, "NewName");
  EXPECT_FALSE(view::testing::named<components::DisplayIcoButton>(*rename, "confirm")->enabled());
  answer(net::SC_PACK_CHANGE_NAME_RS{});
  settle();
  auto user = view::services().info().user();
  EXPECT_EQ(user.nick(), "NewName");
  EXPECT_EQ(user.rmb(), 12);
  EXPECT_EQ(rename->parent(), nullptr);
  EXPECT_EQ(toasts.back(), "GGTIP0027");
  EXPECT_EQ(sheet->valueOf("GZA00018"), "NewName");
  EXPECT_EQ(sheet->valueOf("GZA00034"), "12");
}

TEST_F(PersonalInfoTest, ShortIngotsOfferTheTopUpBeforeTheNameRules) {
  view::services().info().user().setRmb(287);
  auto rename = window<ChangeName>("view_changeNamePanel");
  ASSERT_NE(rename, nullptr);
  bridges.clear();
  view::testing::named<rt::TextField>(*rename, "input")->setText("a!b");
  tapOn(*view::testing::named<components::DisplayIcoButton>(*rename, "confirm"));
  EXPECT_EQ(bridges, (std::vector<std::string>{"场景.购买提示:RmbNotEnoughAlert"}));
  EXPECT_TRUE(sends.empty());
}

// Each picture stands on the line of the row it names, as the top bar pairs them: the coin with the silver,
// the ingot with the ingots, the power and energy pictures with their values, not with a refill time.
TEST_F(PersonalInfoTest, EachPictureStandsBesideItsRow) {
  auto sheet = open();
  const struct {
    const char* art;
    const char* label;
  } pairs[] = {{"art/icon_s_lv.png", "GZA00023"},     {"art/icon_s_exp.png", "GZA00025"},
               {"art/icon_s_pm.png", "GZA00027"},     {"art/icon_s_prestige.png", "GZA00029"},
               {"art/icon_s_gold.png", "GZA00032"},   {"art/icon_s_rmb.png", "GZA00034"},
               {"art/icon_s_honor.png", "GZA00036"},  {"art/icon_s_friendship.png", "GZA00038"},
               {"art/icon_s_power.png", "GZA00042"},  {"art/icon_s_energy2.png", "GZA00047"}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.art);
    auto picture = sheet->getChildByName(p.art);
    auto label = sheet->getChildByName(p.label);
    ASSERT_TRUE(picture && label);
    EXPECT_NEAR(picture->y(), label->y(), 5);
  }
}

// The buttons stand higher than a row: each takes a tap anywhere on its face, none standing over another.
TEST_F(PersonalInfoTest, EachButtonTakesATapAcrossItsWholeFace) {
  art["art/bt_orange_big.png"] = {80, 30};  // the pack's size
  auto sheet = open();
  for (const char* name : {"rename", "guild", "topUp", "lottery", "buyPower", "buyEnergy", "close"}) {
    SCOPED_TRACE(name);
    auto button = sheet->button(name);
    ASSERT_TRUE(button);
    EXPECT_TRUE(view::testing::reachedAcross(*stage, *button));
  }
}

TEST_F(PersonalInfoTest, SnapshotOfTheSheetOverItsVeil) {
  art["art/icon_s_lv.png"] = {32, 32, 0xFFE02020};
  auto sheet = open();
  auto& r = snap("personal_info.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  // The veil darkens the white stage beside the sheet; the level icon stands at its row.
  EXPECT_EQ(rgb(636, 2), 0x333333u);
  const rt::Rectangle icon = sheet->getChildByName("art/icon_s_lv.png")->getBounds(stage.get());
  EXPECT_EQ(rgb(icon.x + 16, icon.y + 16), 0xE02020u);
}

}  // namespace
}  // namespace view::user::testing
