// The whole start in one process, as the program wires it: the packed content, the phone build's root
// with the screen layer's makers, the development server on loopback, and the login road tapped through
// the stage. After the road the models the login builds stand (the quest list, the campaign tree and,
// from the guild level on, the guild), the server saw the requests it should, no error line was logged,
// and a second login as another account keeps nothing of the first.

#include "tests/content/ProgramFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "engine/app/Clock.h"
#include "engine/base/ClassWideState.h"
#include "engine/fs/Directories.h"
#include "engine/shell/Shell.h"
#include "engine/value/Array.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "engine/display/DisplayObjectContainer.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "game/app/AllData.h"
#include "game/app/MainFrameMobile.h"
#include "game/app/StartupWiring.h"
#include "game/control/ControlCopy.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/Neighbours.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/components/GameAlert.h"
#include "game/view/fragment/FragmentPanel.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/lineup/ChangeTeamInfo.h"
#include "game/model/rules/LineUp.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleRoleCard.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tools/devserver/DevServer.h"

namespace {

using namespace program_testing;
using LoginStartTest = ProgramTest;

TEST_F(LoginStartTest, TheSamplePlayerEntersWithQuestsAndCampaignAndNoGuildRequest) {
  start(sample());
  loginRoad();
  untilRequested(kMailPoll);
  std::vector<std::string> road = kRoad;
  road.push_back(kMailPoll);
  EXPECT_EQ(requests(), road) << "below the guild level no guild standing is asked for";
  EXPECT_FALSE(info().allTaskList().getAll().empty()) << "the quest list is built at the clearing";
  ASSERT_NE(campaign(), nullptr);
  EXPECT_TRUE(campaign()->built()) << "the campaign tree is built at the clearing";
  EXPECT_TRUE(app::AllData::getInstance().copy_getTypeList(game::control::ControlCopy::kMainLine).has_value());
  EXPECT_EQ(info().user().name(), "云中剑");
  EXPECT_EQ(errors(), "");
  EXPECT_TRUE(logged("清理用户数据")) << "the day controller cleared the player";
  EXPECT_FALSE(logged("控制器未实现,跳过")) << "every controller of the start-up table is made";
  EXPECT_FALSE(logged("控制器未接入")) << "every slot of the shell is filled";
}

TEST_F(LoginStartTest, AGuildLevelPlayerFetchesHisGuildAndTheNextAccountKeepsNothingOfIt) {
  start(guildPlayer());
  loginRoad();
  untilRequested(kNewsPoll);
  std::vector<std::string> road = kRoad;
  road.push_back("134");
  road.push_back(kMailPoll);
  road.push_back(kNewsPoll);
  EXPECT_EQ(requests(), road);
  EXPECT_EQ(info().alliance().id(), kGuildId);
  EXPECT_EQ(info().alliance().name(), "青云");
  EXPECT_FALSE(info().allTaskList().getAll().empty());
  ASSERT_NE(campaign(), nullptr);
  EXPECT_TRUE(campaign()->built());
  EXPECT_EQ(info().user().name(), "风中客");
  EXPECT_EQ(errors(), "");

  secondLogin(sample());
  std::vector<std::string> again = kRoad;
  again.erase(again.begin());  // the client version was checked once, at the start
  // The home screen stays the module under the login window and is not activated again: no poll.
  EXPECT_EQ(requests(), again);
  EXPECT_EQ(info().user().name(), "云中剑");
  EXPECT_EQ(info().user().level(), 12);
  EXPECT_EQ(info().alliance().id(), 0u) << "the first account's guild is gone";
  EXPECT_FALSE(info().allTaskList().getAll().empty());
  EXPECT_TRUE(campaign()->built());
  EXPECT_EQ(errors(), "");
}

// The bag on the real program: a fragment stack helped by universal fragments composes a card, and a card
// sold credits its silver, both answered by the development server, which keeps them.
TEST_F(LoginStartTest, AFragmentStackComposesACardAndASaleCreditsSilver) {
  start(sample());
  loginRoad();
  untilRequested(kMailPoll);
  auto screen = [](std::string_view item) {
    return frame::g::loader().asset().asset().getAssetClassObj(std::string(item)).nativeRef<rt::DisplayObject>();
  };
  auto tapList = [](ui::ScrollPaneContent& list, double x, double y) {
    list.mouseDown({x, y});
    list.mouseUP(rt::Point{x, y});
    list.mouseClick(rt::Point{x, y});
  };
  auto pressAlertButton = [this](int index) {
    std::shared_ptr<view::components::GameAlert> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto a = std::dynamic_pointer_cast<view::components::GameAlert>(child)) found = a;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(shell_->stage());
    ASSERT_TRUE(found) << "no alert";
    auto button = found->button(index);
    const rt::Rectangle box = button->getBounds(&shell_->stage());
    shell_->stage().injectMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    shell_->stage().injectMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    frames(5);
  };
  auto owned = [](uint32_t type) {
    size_t n = 0;
    for (const auto& c : info().roleCard().getAll()) n += c.planId() == type;
    return n;
  };

  frame::g::event().runEventBridge("场景.切换模块", "view_fragmentPanel");
  frames(20);
  auto fragments = std::dynamic_pointer_cast<view::fragment::FragmentPanel>(screen("view_fragmentPanel"));
  ASSERT_TRUE(fragments);
  // 16 of 20 with 5 universal fragments: composable, and the best quality first.
  const auto rows = view::testing::named<ui::ScrollPaneContent>(*fragments, "list");
  ASSERT_TRUE(rows && !rows->fast_Lib.empty());
  const size_t before = owned(1023);
  tapList(*rows, 300, 40);
  frames(5);
  pressAlertButton(0);
  runUntil([&] { return owned(1023) > before; }, kRoadFrames);
  EXPECT_EQ(owned(1023), before + 1);
  EXPECT_FALSE(info().props().getItem("serverId", rt::Value(71002.0)));

  frame::g::event().runEventBridge("场景.弹出窗口", "view_saleRoleCard");
  frames(20);
  auto sale = std::dynamic_pointer_cast<view::sale::SaleRoleCard>(screen("view_saleRoleCard"));
  ASSERT_TRUE(sale);
  info().sessionVars().setCurrentSaleRoleCardArr(rt::Array::create({rt::Value(50009.0)}));
  const double gold = info().user().gold();
  auto bar = view::testing::named<rt::DisplayObjectContainer>(*sale, "cardButtons");
  ASSERT_TRUE(bar);
  auto sell = view::testing::named(*bar, "sell");
  ASSERT_TRUE(sell) << "the sell button under the card list";
  tapMiddle(*sell);
  runUntil([&] { return !info().roleCard().getItem("serverId", rt::Value(50009.0)); }, kRoadFrames);
  EXPECT_EQ(info().user().gold(), gold + 400 * (10 + 13));
  auto all = requests();
  EXPECT_NE(std::find(all.begin(), all.end(), "210"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "9"), all.end());
  EXPECT_EQ(errors(), "");
}

// The line-up on the real program: the home strip's second slot opens the editor, a member taken out is
// submitted to the development server, and the next login brings the changed line-up back.
TEST_F(LoginStartTest, ALineUpChangeReachesTheServerAndSurvivesANewLogin) {
  homeStanding();
  auto slots = [] {
    std::vector<uint32_t> out;
    for (uint32_t k = 1; k <= 9; ++k) out.push_back(model::rules::slotCard(info().team(), k));
    return out;
  };
  const auto before = slots();
  ASSERT_NE(before[2], 0u) << "the sample's line-up has a third member";

  auto icon = named("team2");
  ASSERT_TRUE(icon) << "the home strip's second slot";
  tapAt(*icon, 40, 40);
  frames(30);
  auto editor = onStage<view::lineup::ChangeTeam>();
  ASSERT_TRUE(editor) << "the line-up editor";
  std::shared_ptr<view::lineup::BarUserTeam> row;
  for (const auto& r : view::testing::cells<view::lineup::BarUserTeam>(*editor, "cards"))
    if (r->serverId() == before[2]) row = r;
  ASSERT_TRUE(row) << "the row of the third member";
  tapAt(*row, 300, view::lineup::BarUserTeam::kHeight / 2);
  const auto edited = slots();
  ASSERT_NE(edited, before) << "the member left the line-up";
  auto submit = view::testing::named(*editor, "submit");
  ASSERT_TRUE(submit) << "the editor's submit button";
  tapAt(*submit, 20, 10);
  runUntil([&] { return !editor->parent(); }, kRoadFrames);
  EXPECT_FALSE(editor->parent()) << "the accepted submission closes the editor";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "19"), 1) << "sent once";
  EXPECT_EQ(slots(), edited);

  // The same account again: the server's line-up is the edited one.
  frame::g::event().runEventBridge("场景.弹出窗口", "view_loginview");
  loginRoad();
  EXPECT_EQ(slots(), edited);
  EXPECT_EQ(errors(), "");
}

}  // namespace
