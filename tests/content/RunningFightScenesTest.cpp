// What a fight may bring on the running program, against the development server: the story of a stage not
// yet cleared, played over the battle screen and tapped through before the fight runs to the victory; and a
// world-boss fight the server's scenario loses, which ends on the defeat screen with the silver and prestige
// the server gave and leads back to the boss screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/control/BattleFetch.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/view/copy/FightingFriends.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/copy/LevelListSprite.h"
#include "game/view/copy/StoryPanel.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "tests/content/ProgramFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"
// Last: the battle folder's namespace view::game would hide ::game from the headers above.
#include "game/view/game/GameFormation.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/WarCard.h"
#include "game/view/game/GameOverLose.h"
#include "game/view/game/GameOverWin.h"

namespace {

using namespace program_testing;

class RunningFightScenesTest : public ProgramTest {
 protected:
  // The formation comes up; its start button is tapped.
  void startFromTheFormation() {
    std::shared_ptr<view::game::GameFormation> formation;
    runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
    ASSERT_TRUE(formation) << "the formation";
    settled(*formation);
    auto startButton = view::testing::named(*formation, "start");
    ASSERT_TRUE(startButton) << "the start button";
    tapAt(*startButton, 20, 10);
  }
};

// The sample player before his first stage.
devserver::DevServer::Player beforeTheFirstStage() {
  auto player = sample();
  auto& progress = objectAt(player.data, "progress");
  progress.set("completed", rt::Value(rt::Array::create()));
  progress.set("mainProgress", 0);
  return player;
}

TEST_F(RunningFightScenesTest, TheStoryOfAStageNotYetClearedIsTappedThroughBeforeItsFightRuns) {
  // Stage 101 is fought in one wave: its start reply counts the clear before the replay, and the story comes all
  // the same.
  homeStanding(beforeTheFirstStage());
  auto stages = openStageList();
  ASSERT_TRUE(stages);
  auto first = view::testing::cells<view::copy::LevelComponent>(*stages, "stages").front();
  ASSERT_EQ(first->containerData->gate_id(), 101);
  ASSERT_TRUE(first->isNewOpen);
  tapAt(*first, 300, view::copy::LevelListSprite::kRowHeight / 2);
  std::shared_ptr<view::copy::FightingFriends> assist;
  runUntil([&] {
    return (assist = onStage<view::copy::FightingFriends>()) &&
           !view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends").empty();
  }, kRoadFrames);
  ASSERT_TRUE(assist) << "the assist choice";
  settled(*assist);
  tapAt(*view::testing::cells<view::copy::FightFriendsComponent>(*assist, "friends").front(), 300, view::copy::FightingFriends::kRowHeight / 2);
  startFromTheFormation();

  // The battle screen stands and the story comes over it; the fight waits for its end.
  std::shared_ptr<view::copy::StoryPanel> story;
  runUntil([&] { return (story = onStage<view::copy::StoryPanel>()) && story->parent(); }, 4 * kRoadFrames);
  ASSERT_TRUE(story) << "the stage's story";
  auto battle = onStage<view::game::GameHome>();
  ASSERT_TRUE(battle) << "over the battle screen";
  // The own cards stand with the start rage the shell's card-rule handler gives (20 for every sample card).
  auto leader = battle->gameStage()->card(0);
  ASSERT_NE(leader->planId(), 0u);
  EXPECT_EQ(leader->mcBlood->rage(), 20);
  std::vector<size_t> lines;
  for (int taps = 0; taps < 20 && story->parent() && !story->finished(); ++taps) {
    if (lines.empty() || lines.back() != story->stepIndex()) lines.push_back(story->stepIndex());
    EXPECT_EQ(onStage<view::battle::GameOverWin>(), nullptr) << "the fight waits for the story";
    frames(10);
    tapMiddle(*story);
  }
  // The content's four lines of stage 101, the first wave.
  EXPECT_EQ(lines, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_TRUE(story->finished());
  frames(5);
  EXPECT_FALSE(story->parent()) << "the story closes after its last line";

  std::shared_ptr<view::battle::GameOverWin> won;
  runUntil([&] { return (won = onStage<view::battle::GameOverWin>()) && won->exitButton() && won->exitButton()->parent(); },
           4 * kRoadFrames);
  ASSERT_TRUE(won) << "the fight ran after the story";
  // The fight's top bar counted the card the victory drops, as the victory shows it.
  const auto battleData = ::game::control::publishedBattle();
  ASSERT_TRUE(battleData && battleData->award);
  EXPECT_EQ(info().game().dropCard(), battleData->award->moCardList->size());
  EXPECT_EQ(info().game().dropCard(), 1u);
  EXPECT_EQ(info().game().dropOther(), battleData->award->moPropsList->size());
  EXPECT_EQ(onStage<view::copy::StoryPanel>(), nullptr) << "no story again";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "218"), 1) << "the wave is asked for once";
  EXPECT_EQ(info().copy().serverInfo().getItem("id", 101.0)->quality(), 3u);
  // The content's pictures hold the story's portraits (1001 to 1003): nothing is missing.
  std::string errors;
  for (const auto& e : errors_) errors += e + "\n";
  EXPECT_EQ(errors, "");
}

TEST_F(RunningFightScenesTest, AWorldBossFightTheServerLosesEndsOnTheDefeatWithWhatItEarned) {
  // The world boss's entrance shows from level 30.
  auto player = sample();
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", 30);
  objectAt(player.data, "player").set("miLv", 30);
  objectAt(player.data, "worldBoss").set("lose", true);
  objectAt(player.data, "worldBoss").set("loseSilver", 700);
  objectAt(player.data, "worldBoss").set("losePrestige", 15);
  homeStanding(std::move(player));
  auto boss = openWorldBoss();
  ASSERT_TRUE(boss);
  const double silver = info().user().gold();
  const int32_t prestige = info().user().prestige();
  ASSERT_TRUE(view::testing::named<view::components::DisplayButton>(*boss, "fight") && view::testing::named<view::components::DisplayButton>(*boss, "fight")->enabled());
  tapMiddle(*view::testing::named<view::components::DisplayButton>(*boss, "fight"));
  startFromTheFormation();

  std::shared_ptr<view::battle::GameOverLose> lost;
  bool fought = false;
  runUntil([&] {
    fought = fought || static_cast<bool>(onStage<view::game::GameHome>());
    return (lost = onStage<view::battle::GameOverLose>()) && lost->exitButton() && lost->exitButton()->parent();
  }, 4 * kRoadFrames);
  ASSERT_TRUE(lost) << "the defeat screen";
  EXPECT_TRUE(fought) << "the battle screen replayed the fight";
  EXPECT_EQ(onStage<view::battle::GameOverWin>(), nullptr);
  // Two lines, each a label and its amount: the silver and the prestige.
  EXPECT_EQ(lost->awardTexts().size(), 4u);
  EXPECT_EQ(info().user().gold(), silver + 700);
  EXPECT_EQ(info().user().prestige(), prestige + 15);
  stopPump();
  const rt::Value held = devserver::at(server_->sample(), "player");
  EXPECT_EQ(info().user().gold(), devserver::at(held, "miGold").toNumber());
  EXPECT_EQ(info().user().prestige(), devserver::at(held, "miReputation").toInt32());
  startPump();
  settled(*lost);
  tapMiddle(*lost->exitButton());
  runUntil([&] { return (boss = onStage<view::worldboss::WorldBossPanel>()) && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty(); }, kRoadFrames);
  EXPECT_TRUE(boss) << "back on the boss screen";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "216"), 1) << "the fight is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace
