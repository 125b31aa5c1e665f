// A 6-against-6 round replayed on a fake stage: every own card strikes the enemy across with a skill movie,
// a number and a rage change, two buff movies loop, and every frame is drawn. Reports the longest frame and
// the frames a round takes, once the effect, number and movie pools are warm.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/AttachedFramework.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/PlayGameGound.h"
#include "tests/game/view/game/FakeRoundBoard.h"

namespace {

using view::game::testing::FakeRoundBoard;

std::shared_ptr<game::net::Stru_COMBAT_ROUND> sixAgainstSix() {
  auto round = std::make_shared<game::net::Stru_COMBAT_ROUND>();
  for (uint32_t a = 0; a < 6; ++a) {
    auto action = std::make_shared<game::net::Stru_COMBAT_ACTION>();
    action->miActionPos = a;
    action->miSkillID = 500;
    auto target = std::make_shared<game::net::Stru_ACTION_TARGET_STATUS>();
    target->miTargetPos = 128 + a;
    for (auto [kind, value] : {std::pair{0u, 0}, {3u, -5}, {4u, 10}}) {
      auto change = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
      change->miChgPropertyType = kind;
      change->miTargetValue = value;
      target->moChgPropertyList->push_back(change);
    }
    action->moTargets->push_back(target);
    round->moActions->push_back(action);
  }
  return round;
}

struct Replay {
  Replay() : clock(std::make_shared<rt::ManualClock>()), loop(clock), framework(loop) {
    stage = rt::Stage::create(loop, 640, 960);
    frame::g::bridge().setSwfRoot(rt::Value(stage));
    view::game::EffectRow row;
    row.id = 11;
    row.attackMoveType = 14;
    row.attackSkillId = 300;
    row.showNumber = 100;
    row.enemyMoveTime = 100;
    row.enemySkillId = 301;
    row.enemySkillTime = 50;
    board.rows[11] = row;
    board.display->setX(320);
    board.display->setY(480);
    stage->addChild(board.display);
    for (uint32_t slot : {0u, 128u})
      board.effect().playBuff(301, *std::static_pointer_cast<rt::DisplayObjectContainer>(board.at(slot).display()));
    interpreter = std::make_shared<view::game::PlayGameGound>(board);
    interpreter->actionsRunOver = [this] { over = true; };
  }

  // Plays one round to its end, every frame drawn; the longest frame in ms.
  double playRound(int& frames) {
    over = false;
    interpreter->setItem(round);
    interpreter->runAction();
    double longest = 0;
    frames = 0;
    while ((!over || view::game::PlayEffect::playNum() > 0) && frames < 2000) {
      const auto start = std::chrono::steady_clock::now();
      clock->advance(loop.frameIntervalMs());
      loop.runFrame();
      renderer.render(*stage);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++frames;
    }
    return longest;
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  bench::AttachedFramework framework;
  std::shared_ptr<rt::Stage> stage;
  FakeRoundBoard board;
  std::shared_ptr<view::game::PlayGameGound> interpreter;
  std::shared_ptr<game::net::Stru_COMBAT_ROUND> round = sixAgainstSix();
  rt::StageRenderer renderer{640, 960};
  bool over = false;
};

void BM_RoundReplayFrame(benchmark::State& state) {
  Replay replay;
  int frames = 0;
  replay.playRound(frames);  // warms the pools
  double longest = 0;
  for (auto _ : state) longest = std::max(longest, replay.playRound(frames));
  state.counters["frames_per_round"] = frames;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_RoundReplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
