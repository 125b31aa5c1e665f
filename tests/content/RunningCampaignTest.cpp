// The campaign on the running program, tapped as a player taps it, against the development server: from the
// home screen through the chapter and stage lists (the stage intro shown while the finger stays on a stage's
// icon) to the assist choice, where a captain card is looked at and a resting friend's cool-down is paid
// for in the currency the player's VIP grade and points call for, which chooses that friend for the formation.

#include "tests/content/ProgramFixture.h"
#include "tests/support/Widgets.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Rectangle.h"
#include "game/app/AllData.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/view/cards/DisplaySelfHeroCard.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/GameAlert.h"
#include "game/view/copy/ActivityComponent.h"
#include "game/view/copy/CopyComponent.h"
#include "game/view/copy/CopySpriteStart.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/view/copy/FightingFriends.h"
#include "game/view/copy/IntroductionPanel.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/copy/LevelListSprite.h"
#include "game/view/game/GameFormation.h"
#include "game/view/game/MoveCard.h"
#include "game/view/guide/UserGuidView.h"
#include "game/view/mainstage/MenuEnd.h"

namespace {

using namespace program_testing;
using RunningCampaignTest = ProgramTest;

// A newcomer: the sample player at level 1 without experience and without a cleared stage.
devserver::DevServer::Player newcomer() {
  auto player = sample();
  objectAt(player.data, "player").set("miLv", 1);
  objectAt(player.data, "player").set("miExp", 0);
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", 1);
  auto& progress = objectAt(player.data, "progress");
  progress.set("completed", rt::Value(rt::Array::create()));
  progress.set("mainProgress", 0);
  return player;
}

// The sample player with the second friend resting for an hour and a VIP grade above 3: short of friendship
// points, the clear of that friend's cool-down is paid in premium currency.
devserver::DevServer::Player restingFriendVip() {
  auto player = sample();
  objectAt(player.data, "player").set("miVIPLv", 4);
  auto& friends = *objectAt(player.data, "friends").get("list").asArray();
  friends.get(1).asObject()->set("miFriendBlessing", 3600);
  return player;
}

TEST_F(RunningCampaignTest, HomeToTheAssistChoiceWhereAPaidClearChoosesTheRestingFriend) {
  start(restingFriendVip());
  loginRoad();
  untilRequested(kMailPoll);
  auto strip = named("team1");
  runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
  frames(10);

  // The bottom bar's campaign tab: the main chapters.
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(1));
  std::shared_ptr<view::copy::CopySpriteStart> chapters;
  runUntil([&] {
    return (chapters = onStage<view::copy::CopySpriteStart>()) &&
           !view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters").empty();
  }, kRoadFrames);
  ASSERT_TRUE(chapters) << "the chapter list";
  settled(*chapters);
  std::shared_ptr<view::copy::CopyComponent> chapter;
  for (const auto& row : view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters"))
    if (row->isOkFlag && !chapter) chapter = row;
  ASSERT_TRUE(chapter) << "an open chapter";
  const int32_t chapterId = chapter->containerData->chapter_id();
  tapAt(*chapter, 300, view::copy::CopyComponent::kHeight / 2);

  std::shared_ptr<view::copy::LevelListSprite> stages;
  runUntil([&] {
    return (stages = onStage<view::copy::LevelListSprite>()) &&
           !view::testing::cells<view::copy::LevelComponent>(*stages, "stages").empty();
  }, kRoadFrames);
  ASSERT_TRUE(stages) << "the stage list";
  settled(*stages);
  EXPECT_EQ(info().copy().big(), static_cast<uint32_t>(chapterId));
  std::shared_ptr<view::copy::LevelComponent> stage;
  for (const auto& row : view::testing::cells<view::copy::LevelComponent>(*stages, "stages"))
    if (row->isOkFlag && !stage) stage = row;
  ASSERT_TRUE(stage) << "an enterable stage";
  const int32_t stageId = stage->containerData->gate_id();

  // The intro stands while the finger stays on the stage's icon and goes when it is lifted.
  const rt::Point icon = stage->localToGlobal({70, view::copy::LevelListSprite::kRowHeight / 2});
  shell_->stage().injectMouseDown(icon.x, icon.y);
  std::shared_ptr<view::copy::IntroductionPanel> intro;
  runUntil([&] { return (intro = onStage<view::copy::IntroductionPanel>()) != nullptr; }, 60);
  ASSERT_TRUE(intro) << "the stage intro";
  shell_->stage().injectMouseUp(icon.x, icon.y);
  frames(5);
  EXPECT_FALSE(intro->parent()) << "the release closes the intro";
  EXPECT_EQ(onStage<view::copy::FightingFriends>(), nullptr) << "a tap on the icon enters nothing";

  // A tap beside the icon: the friend and assist lists are asked for, then the assist choice.
  tapAt(*stage, 300, view::copy::LevelListSprite::kRowHeight / 2);
  std::shared_ptr<view::copy::FightingFriends> assist;
  runUntil([&] {
    return (assist = onStage<view::copy::FightingFriends>()) &&
           !view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends").empty();
  }, kRoadFrames);
  ASSERT_TRUE(assist) << "the assist choice";
  settled(*assist);
  EXPECT_EQ(info().copy().small(), static_cast<uint32_t>(stageId));
  auto candidates = view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends");
  // The ready friends, the server's assist player, the resting friend; the friend who is away is left out.
  std::vector<uint32_t> ids;
  for (const auto& row : candidates) ids.push_back(row->friendId);
  ASSERT_EQ(ids, (std::vector<uint32_t>{20011, 9001, 20031, 20012}));
  EXPECT_GT(candidates.back()->containerData.time, 0);
  // The first friend's captain (card type 1012: profession 3, sect 2) shows both emblems from the packs.
  auto sect = std::dynamic_pointer_cast<rt::Bitmap>(candidates.front()->getChildByName("img_mp_2"));
  auto vocation = std::dynamic_pointer_cast<rt::Bitmap>(candidates.front()->getChildByName("vocation"));
  ASSERT_TRUE(sect && vocation) << "the captain's emblems";
  runUntil([&] { return sect->bitmapData() != nullptr; }, 60);
  EXPECT_NE(sect->bitmapData(), nullptr) << "the sect emblem's picture";
  EXPECT_NE(vocation->bitmapData(), nullptr) << "the profession emblem's picture";
  EXPECT_EQ(candidates.back()->text("hours"), ui::language().getString("GZA11005", {rt::Value(1)}));

  // The first friend's portrait: his army is fetched and his captain card shown.
  tapAt(*candidates.front(), 100, view::copy::FightingFriends::kRowHeight / 2);
  std::shared_ptr<view::cards::DisplaySelfHeroCard> captain;
  runUntil([&] { return (captain = onStage<view::cards::DisplaySelfHeroCard>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(captain) << "the captain card";
  settled(*captain);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "110"), 1) << "the army is asked for once";
  auto close = view::testing::named(*captain, "close");
  ASSERT_TRUE(close);
  tapMiddle(*close);
  runUntil([&] { return !captain->parent(); }, kRoadFrames);
  ASSERT_FALSE(captain->parent()) << "the card's close button";

  // The resting friend: a VIP above 3 short of points is asked to pay the premium price.
  const double rmb = info().user().rmb(), friendship = info().user().friendship();
  ASSERT_LT(friendship, assist->pointPrice());
  tapAt(*candidates.back(), 300, view::copy::FightingFriends::kRowHeight / 2);
  std::shared_ptr<view::components::GameAlert> confirm;
  runUntil([&] { return (confirm = onStage<view::components::GameAlert>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(confirm) << "the clear's confirmation";
  settled(*confirm);
  EXPECT_EQ(confirm->content(), ui::language().getString("GVFTIP10004", {rt::Value(20)}));
  tapAt(*confirm->button(0), 20, 10);

  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return (formation = onStage<view::game::GameFormation>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  // The line-up's portraits stand each in its own place of the grid, none over another.
  settled(*formation);
  std::vector<rt::Rectangle> portraits;
  for (uint32_t k = 1; k <= 9; ++k)
    if (const auto& card = formation->bigIcon(k); card && card->parent() && card->numChildren() > 0)
      portraits.push_back(card->getBounds(&shell_->stage()));
  ASSERT_GE(portraits.size(), 5u);
  for (size_t i = 0; i < portraits.size(); ++i)
    for (size_t j = i + 1; j < portraits.size(); ++j)
      EXPECT_FALSE(portraits[i].intersects(portraits[j])) << "portraits " << i << " and " << j << " overlap";
  all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "106"), 1) << "the clear is sent once";
  EXPECT_EQ(info().user().rmb(), rmb - 20);
  EXPECT_EQ(info().user().friendship(), friendship);
  EXPECT_EQ(info().copy().helpFriendType(), 1);
  EXPECT_EQ(info().copy().helpFriendId(), 20012u);
  EXPECT_EQ(info().FightType(), 0u);
  // The server took the same price and ended the cool-down.
  stopPump();
  EXPECT_EQ(objectAt(server_->sample(), "player").get("miMoney").toNumber(), 300 - 20);
  EXPECT_EQ(objectAt(server_->sample(), "friends").get("list").asArray()->get(1).asObject()->get("miFriendBlessing").toNumber(), 0);
  startPump();
  EXPECT_EQ(errors(), "");
}

// A newcomer's first flow of the tutorial guides him from the home screen through the chapter and stage
// lists and the assist choice to the formation: each screen the flow awaits moves it on a step and boxes what
// the player taps next.
TEST_F(RunningCampaignTest, TheFirstFlowGuidesANewcomerFromHomeToTheFormation) {
  start(newcomer());
  loginRoad();
  untilRequested(kMailPoll);
  auto strip = named("team1");
  runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
  std::shared_ptr<view::guide::UserGuidView> guide;
  auto guidesStep = [&](int32_t step) {
    runUntil([&] {
      guide = onStage<view::guide::UserGuidView>();
      return guide && guide->flow() == 1 && guide->step() == step && guide->boxCorner();
    }, kRoadFrames);
    return guide && guide->flow() == 1 && guide->step() == step && guide->boxCorner().has_value();
  };
  ASSERT_TRUE(guidesStep(1)) << "the campaign tab is boxed on the home screen";

  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(1));
  std::shared_ptr<view::copy::CopySpriteStart> chapters;
  runUntil([&] {
    return (chapters = onStage<view::copy::CopySpriteStart>()) &&
           !view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters").empty();
  }, kRoadFrames);
  ASSERT_TRUE(chapters) << "the chapter list";
  settled(*chapters);
  ASSERT_TRUE(guidesStep(2)) << "the first chapter is boxed";
  auto chapterRows = view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters");
  ASSERT_FALSE(chapterRows.empty()) << "the chapters after the flow's step";
  auto chapter = chapterRows.front();
  ASSERT_TRUE(chapter->isOkFlag);
  tapAt(*chapter, 300, view::copy::CopyComponent::kHeight / 2);

  std::shared_ptr<view::copy::LevelListSprite> stages;
  runUntil([&] {
    return (stages = onStage<view::copy::LevelListSprite>()) &&
           !view::testing::cells<view::copy::LevelComponent>(*stages, "stages").empty();
  }, kRoadFrames);
  ASSERT_TRUE(stages) << "the stage list";
  settled(*stages);
  ASSERT_TRUE(guidesStep(3)) << "the first stage is boxed";
  auto first = view::testing::cells<view::copy::LevelComponent>(*stages, "stages");
  ASSERT_EQ(first.size(), 1u) << "a newcomer has one stage open";
  EXPECT_TRUE(first.front()->isNewOpen);
  ASSERT_TRUE(first.front()->isOkFlag);
  EXPECT_LE(first.front()->containerData->need_power(), info().user().power());
  tapAt(*first.front(), 300, view::copy::LevelListSprite::kRowHeight / 2);

  std::shared_ptr<view::copy::FightingFriends> assist;
  runUntil([&] {
    return (assist = onStage<view::copy::FightingFriends>()) &&
           !view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends").empty();
  }, kRoadFrames);
  ASSERT_TRUE(assist) << "the assist choice";
  settled(*assist);
  ASSERT_TRUE(guidesStep(4)) << "the first candidate is boxed";
  EXPECT_EQ(info().copy().small(), static_cast<uint32_t>(first.front()->containerData->gate_id()));
  auto candidate = view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends").front();
  tapAt(*candidate, 300, view::copy::FightingFriends::kRowHeight / 2);

  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return (formation = onStage<view::game::GameFormation>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  EXPECT_EQ(info().copy().helpFriendId(), candidate->friendId);
  runUntil([&] { return guide && guide->step() == 5; }, kRoadFrames);
  EXPECT_EQ(guide->step(), 5) << "the flow's last step waits on the formation";
  EXPECT_EQ(errors(), "");
}

}  // namespace

// The campaign's activity tab on the development content: the server's running activity is a row a player can
// enter, and its chapter has a stage to fight; the tab is not an empty panel.
TEST_F(RunningCampaignTest, TheActivityTabListsTheRunningActivityAndItsStages) {
  homeStanding();
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(1));
  std::shared_ptr<view::copy::CopySpriteStart> chapters;
  runUntil([&] { return (chapters = onStage<view::copy::CopySpriteStart>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(chapters) << "the chapter list";
  settled(*chapters);
  auto tab = chapters->getChildByName("tab3");
  ASSERT_TRUE(tab) << "the activity tab";
  tapMiddle(*tab);
  auto activities = [&] { return view::testing::cells<view::copy::ActivityComponent>(*chapters, "chapters"); };
  runUntil([&] { return !activities().empty(); }, kRoadFrames);
  settled(*chapters);
  const auto rows = activities();
  ASSERT_FALSE(rows.empty()) << "the activity tab lists the running activity";
  const auto row = rows.front();
  ASSERT_TRUE(row->isOkFlag) << "the activity runs: " << row->text("txt3");
  EXPECT_EQ(row->text("txt3"), "进行中") << "the running state's text, its place holder filled with nothing";
  EXPECT_FALSE(row->text("txt1").empty()) << "the activity's name";
  tapAt(*row, 300, view::copy::CopyComponent::kHeight / 2);

  std::shared_ptr<view::copy::LevelListSprite> stages;
  auto stageRows = [&] { return view::testing::cells<view::copy::LevelComponent>(*stages, "stages"); };
  runUntil([&] { return (stages = onStage<view::copy::LevelListSprite>()) && !stageRows().empty(); }, kRoadFrames);
  ASSERT_TRUE(stages) << "the activity's stage list";
  EXPECT_EQ(info().copy().big(), static_cast<uint32_t>(row->containerData->chapter_id()));
  EXPECT_TRUE(stageRows().front()->isOkFlag) << "the activity's stage can be entered";
  EXPECT_EQ(errors(), "");
}
