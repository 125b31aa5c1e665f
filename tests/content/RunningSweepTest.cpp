// The sweep on the running program, tapped as a player taps it, against the development server: the stage
// list of the first chapter, whose stages the sample player holds at three stars, a tap on a row's sweep
// button, the confirmation, and after the server's answer the spirit, the silver, the won card and the
// stage's clears as the server now holds them.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/app/AllData.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/view/components/GameAlert.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/copy/LevelListSprite.h"
#include "tools/devserver/Sample.h"

namespace {

using namespace program_testing;
using RunningSweepTest = ProgramTest;

// The stage's clears as the client and as the server hold them.
uint32_t clientClears(int32_t stage) {
  auto row = app::AllData::getInstance().info().copy().serverInfo().getItem("id", static_cast<double>(stage));
  return row ? row->times() : 0;
}
uint32_t serverClears(devserver::DevServer& server, int32_t stage) {
  const rt::Array& completed = devserver::arrayAt(devserver::at(server.sample(), "progress"), "completed");
  for (size_t i = 0; i < completed.size(); ++i)
    if (devserver::at(completed.get(i), "miID").toInt32() == stage)
      return devserver::at(completed.get(i), "miCompletedTimes").toUint32();
  return 0;
}

TEST_F(RunningSweepTest, AThreeStarStageIsSweptFromTheStageListAndThePlayerHoldsWhatTheServerGave) {
  homeStanding();
  // The first chapter: its five stages stand at three stars.
  auto stages = openStageList([](const view::copy::CopyComponent& c) { return c.containerData->chapter_id() == 100; });
  ASSERT_TRUE(stages);
  std::shared_ptr<view::copy::LevelComponent> stage;
  for (const auto& row : view::testing::cells<view::copy::LevelComponent>(*stages, "stages"))
    if (row->isOkFlag && row->canFastFight && !stage) stage = row;
  ASSERT_TRUE(stage) << "a row with its sweep button";
  const int32_t stageId = stage->containerData->gate_id();
  const int32_t power = info().user().power();
  const double silver = info().user().gold();
  const size_t cards = info().roleCard().getAll().size();
  const uint32_t clears = clientClears(stageId);
  ASSERT_EQ(clears, serverClears(*server_, stageId));

  // The sweep button, then the confirmation's first button.
  tapAt(*stage, 550, view::copy::LevelListSprite::kRowHeight / 2);
  std::shared_ptr<view::components::GameAlert> confirm;
  runUntil([&] { return static_cast<bool>(confirm = onStage<view::components::GameAlert>()); }, kRoadFrames);
  ASSERT_TRUE(confirm) << "the sweep's confirmation";
  settled(*confirm);
  tapAt(*confirm->button(0), 20, 10);
  runUntil([&] { return clientClears(stageId) != clears; }, kRoadFrames);

  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "124"), 1) << "the sweep is sent once";
  EXPECT_EQ(clientClears(stageId), clears + 1);
  stopPump();
  const rt::Value player = devserver::at(server_->sample(), "player");
  EXPECT_EQ(serverClears(*server_, stageId), clears + 1);
  EXPECT_EQ(info().user().power(), power - stage->containerData->need_power());
  EXPECT_EQ(info().user().power(), devserver::at(player, "miSpirit").toInt32());
  EXPECT_GT(info().user().gold(), silver);
  EXPECT_DOUBLE_EQ(info().user().gold(), devserver::at(player, "miGold").toNumber());
  EXPECT_EQ(info().roleCard().getAll().size(), cards + 1) << "the sample's drop card";
  EXPECT_EQ(devserver::arrayAt(server_->sample(), "cards").size(), info().roleCard().getAll().size());
  startPump();
  frames(10);
  EXPECT_TRUE(stages->parent()) << "the player stays on the stage list";
  EXPECT_EQ(errors(), "");
}

}  // namespace
