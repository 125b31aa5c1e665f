// The founding window popped on the main stage: its checks in order as the player meets them, the request,
// what a success stores and charges, the success prompt's way home, a refusal, and a PNG with pixel probes.

#include "game/view/alliance/AllianceCreate.h"

#include <gtest/gtest.h>

#include "game/app/BuyAlertController.h"
#include "game/control/ControlBuyAlert.h"
#include "game/model/info_arena.h"
#include "game/view/components/GameAlert.h"
#include "game/net/guild.h"
#include "lib/util/StringReplace.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace net = game::net;
using view::testing::named;

constexpr uint32_t kWindowColour = 0xFF603020, kChosenColour = 0xFF20C020, kFreeColour = 0xFF808080;

class AllianceCreateTest : public friends::testing::FriendFixture {
 protected:
  AllianceCreateTest() {
    stage->setColor(0x000000);
    art["art/tanchu_bg.png"] = {560, 400, kWindowColour};
    art["art/select_true.png"] = {24, 24, kChosenColour};
    art["art/select_false.png"] = {24, 24, kFreeColour};
    useTexts({{"GVATI0004", "Found"}, {"GVATXT0007", "name here"}, {"GVATXT0008", "notice here"},
              {"GVATXT0001", "Silver"}, {"GVATXT0002", "Ingots"}, {"GVATXT0003", "%s"}, {"GVATXT0004", "%s/%s"},
              {"GVABT0001", "Create"}});
    rows.add("bangpaidengji", {{"lv", 1}, {"renwu_max", 3}});
    auto user = view::services().info().user();
    user.setLevel(15);
    user.setGold(6000000);
    user.setRmb(100);
    for (const char* key : {"场景.购买提示", "场景.切换模块"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        if (k == "场景.切换模块") bridges.push_back(k + ":" + (a.empty() ? "" : a[0].toString()));
        if (k == "场景.购买提示" && a.size() >= 3) lastPromptCall = a[2];
        return rt::Value();
      })).release();
    }
  }
  std::shared_ptr<AllianceCreate> open() {
    auto w = std::dynamic_pointer_cast<AllianceCreate>(push("view_AllianceCreate"));
    settle();
    bridges.clear();
    return w;
  }
  bool saw(const std::string& b) const { return std::find(bridges.begin(), bridges.end(), b) != bridges.end(); }
  void create(const AllianceCreate& w) { tapOn(*named(w, "create")); }
  rt::Value lastPromptCall;
};

TEST_F(AllianceCreateTest, ChecksStopThePressInOrder) {
  auto w = open();
  ASSERT_NE(w, nullptr);
  create(*w);  // an untouched name counts as empty, after the level and balance checks
  EXPECT_TRUE(saw("场景.购买提示:alliacneNameEmpty"));
  named<rt::TextField>(*w, "name")->setText("六个字的名称");
  create(*w);
  EXPECT_TRUE(saw("场景.购买提示:allianceNameTooLong"));
  view::services().info().user().setGold(4999999);
  create(*w);
  EXPECT_TRUE(saw("场景.购买提示:silverNotEnoughAlert"));
  stage->injectMouseDown(named(*w, "premiumChoice")->getBounds(stage.get()).x + 5, named(*w, "premiumChoice")->getBounds(stage.get()).y + 5);
  create(*w);
  EXPECT_TRUE(saw("场景.购买提示:RmbNotEnoughAlert"));  // the premium price chosen
  view::services().info().user().setLevel(14);
  create(*w);
  EXPECT_TRUE(saw("场景.购买提示:createLvNotEnough"));
  EXPECT_TRUE(sends.empty());
}

// The player's way, on the real prompt catalogue and window stack: a long name typed into the field, then
// the create button pressed. Leaving the field raises one alert over the window; that alert taking the
// stack's top never raises another, and the press under it reaches nothing.
TEST_F(AllianceCreateTest, ALongNameTypedThenCreatePressedShowsOneAlert) {
  game::control::ControlBuyAlert::Hooks hooks;
  hooks.showAlert = app::showGameAlert;
  auto catalogue = game::control::ControlBuyAlert::create(model::InfoModel::getThis(info),
                                                          model::SystemModel::getThis(sys), std::move(hooks));
  auto w = open();
  auto name = named<rt::TextField>(*w, "name");
  tapOn(*name);
  ASSERT_EQ(stage->focus(), name);
  stage->injectTextInput("六个字的名称");
  create(*w);
  auto stack = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(w->parent());
  ASSERT_NE(stack, nullptr);
  int alerts = 0;
  for (const auto& child : stack->children()) alerts += std::dynamic_pointer_cast<components::GameAlert>(child) ? 1 : 0;
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "场景.购买提示:allianceNameTooLong"), 1);
  EXPECT_EQ(name->text(), "六个字的名称");  // the text stays as typed
  EXPECT_TRUE(sends.empty());
}

TEST_F(AllianceCreateTest, ASuccessStoresTheGuildChargesAndGoesHomeOnConfirm) {
  view::services().info().indexTemp().setAlliance_already_buy(1);
  auto w = open();
  named<rt::TextField>(*w, "name")->setText("青云门");
  create(*w);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_CREATE_GUILD_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miType, 0);
  EXPECT_EQ(rq->miGuildName, "青云门");
  EXPECT_EQ(rq->miGuildAnnouncement, "");  // the untouched announcement
  EXPECT_EQ(sends.back().flags.repeat, 0u);       // founding charges: never sent again on its own

  net::SC_PACK_PLAYER_CREATE_GUILD_RS rs;
  rs.miGuildData->miGuildid = 1001;
  rs.miGuildData->miGuildName = "青云门";
  rs.miGuildData->miGuildLv = 1;
  rs.miGuildData->miPresidentName = "Cloud";
  answer(rs);
  auto info = view::services().info();
  EXPECT_EQ(info.alliance().id(), 1001u);
  EXPECT_EQ(info.alliance().leaderName(), "Cloud");
  EXPECT_EQ(info.indexTemp().max_alliance_task_num(), 6);
  EXPECT_EQ(info.user().gold(), 1000000);
  EXPECT_EQ(info.user().rmb(), 100);
  EXPECT_TRUE(saw("hand_finish_task"));
  EXPECT_TRUE(saw("场景.购买提示:createAllianceOk"));
  EXPECT_FALSE(saw("场景.切换模块:view_index"));
  ASSERT_NE(lastPromptCall.asFunction(), nullptr);
  lastPromptCall.asFunction()->call();
  EXPECT_TRUE(saw("场景.切换模块:view_index"));
}

TEST_F(AllianceCreateTest, ARefusalChargesNothing) {
  auto w = open();
  named<rt::TextField>(*w, "name")->setText("青云");
  create(*w);
  answer(refusal<net::SC_PACK_PLAYER_CREATE_GUILD_RS>(0x80004E79u));
  EXPECT_TRUE(saw("场景.购买提示:allianceBeAccept"));
  EXPECT_EQ(view::services().info().alliance().id(), 0u);
  EXPECT_EQ(view::services().info().user().gold(), 6000000);
}

TEST_F(AllianceCreateTest, PngOfTheWindowWithSilverChosen) {
  auto w = open();
  auto& r = snap("guild_create.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  const rt::Rectangle silver = named(*w, "silverChoice")->getBounds(stage.get());
  const rt::Rectangle premium = named(*w, "premiumChoice")->getBounds(stage.get());
  EXPECT_EQ(rgb(silver.x + 12, silver.y + 12), kChosenColour & 0xFFFFFF);
  EXPECT_EQ(rgb(premium.x + 12, premium.y + 12), kFreeColour & 0xFFFFFF);
  EXPECT_EQ(rgb(w->x() + 8, w->y() + 300), kWindowColour & 0xFFFFFF);  // the panel's left edge
}

}  // namespace
}  // namespace view::alliance
