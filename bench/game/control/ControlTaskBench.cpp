// The quest engine over 500 quests and 2,000 condition rows: one change of the player's level (every quest
// has a level condition: the worst case), judged by the level evaluators alone and through the level setter
// with its data watches; one change of silver (a tenth of the quests); and the engine's creation and build
// from the tables.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlTask.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"

namespace {

constexpr int kQuests = 500;

// Two open and two finish rows per quest, over the types the game uses most.
std::shared_ptr<model::ReadModel> tables(int openScale) {
  auto info = rt::Array::create();
  auto conditions = rt::Array::create();
  auto row = [&](int task, int action, int type, int min, int max) {
    conditions->push(rt::Value(rt::Object::create({{"task_id", task}, {"action_type", action}, {"sign", 0},
                                                   {"condition_type", type}, {"condition_value_min", min},
                                                   {"condition_value_max", max}})));
  };
  const int openTypes[] = {10, 62, 63, 64, 15, 1, 3, 72, 73, 4};
  const int finishTypes[] = {10, 15, 45, 47, 61, 62, 72, 3, 71};
  for (int q = 1; q <= kQuests; ++q) {
    info->push(rt::Value(rt::Object::create({{"task_id", q}, {"play_id", 0}, {"loop_type", q % 4 == 0 ? 1 : 0}})));
    row(q, 1, 71, q % 40 + 1, 200);
    row(q, 1, openTypes[q % 10], q % 7 * openScale, 1000);
    row(q, 2, finishTypes[q % 9], q % 30 + 1, 1000);
    row(q, 2, q % 2 ? 71 : 45, q % 60 + 1, 200);
  }
  auto tree = rt::Object::create();
  tree->set("questInfo", rt::Value(info));
  tree->set("questCondition", rt::Value(conditions));
  return std::make_shared<model::ReadModel>(tree);
}

struct World {
  explicit World(int openScale = 100)
      : read(tables(openScale)),
        loop(std::make_shared<rt::ManualClock>()),
        services(loop, [] { return std::make_unique<rt::NullAudioDevice>(44100); }) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::log().isLog = false;
    frame::g::event().config_UserLog = false;
    frame::g::bridge().setObjByName("allInfo", rt::Value(allInfo));
    info.setDefault();
    auto user = info.user();
    user.setRmb(500);
    user.setLevel(20);
    user.setWholeLoginDays(12);
    user.setKeepOnLoginDays(3);
    for (uint32_t i = 1; i <= 100; ++i) {
      model::InfoRoleCardModel card;
      card.setServerId(i);
      card.setPlanId(i % 7);
      card.setLevel(i % 30);
      info.roleCard().addItem(card);
      model::PropsModel item;
      item.setServerId(i);
      item.setPlanId(i % 9);
      item.setCount(i % 12);
      info.props().addItem(item);
      model::CopyServerModel gate;
      gate.setId(i);
      gate.setQuality(i % 4);
      info.copy().serverInfo().addItem(gate);
    }
  }
  ~World() {
    engine.reset();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  std::shared_ptr<model::ReadModel> read;
  rt::FrameLoop loop;
  rt::Services services;
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  model::InfoModel info{allInfo, "allInfo", ""};
  std::shared_ptr<game::control::ControlTask> engine;
};

// range(0): 0 the level evaluators called directly on an unchanged level (every quest visited, nothing
// changes), 1 the level setter with its data watches, the level flipping between 20 and 21, which opens or
// closes the quests that need 21 and publishes a new count. range(1): the scale of the second open
// condition's minimum: 1 leaves about a quarter of the quests open, 100 about a tenth.
void BM_QuestEngineLevelChange(benchmark::State& state) {
  World w(static_cast<int>(state.range(1)));
  w.engine = game::control::ControlTask::create(w.info, w.read, [] { return 1394337907000.0; });
  frame::g::event().runEventBridge("create_task_list");
  w.engine->triggerCondition();
  auto user = w.info.user();
  int32_t level = 20;
  for (auto _ : state) {
    level = level == 20 ? 21 : 20;
    if (state.range(0) == 0) {
      w.engine->open(71);
      w.engine->finish(71);
    } else {
      user.setLevel(level);
    }
  }
  state.counters["finishable"] = static_cast<double>(w.engine->m_finishVector->size());
  state.counters["open"] = static_cast<double>(w.engine->m_alreadyOpenVector->size());
}
BENCHMARK(BM_QuestEngineLevelChange)
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The silver setter, flipping between 300 and 301: the 50 quests with a silver condition are judged, none
// changes (the common case: silver changes with almost every action).
void BM_QuestEngineSilverChange(benchmark::State& state) {
  World w;
  w.engine = game::control::ControlTask::create(w.info, w.read, [] { return 1394337907000.0; });
  frame::g::event().runEventBridge("create_task_list");
  w.engine->triggerCondition();
  auto user = w.info.user();
  double gold = 300;
  for (auto _ : state) {
    gold = gold == 300 ? 301 : 300;
    user.setGold(gold);
  }
  state.counters["open"] = static_cast<double>(w.engine->m_alreadyOpenVector->size());
}
BENCHMARK(BM_QuestEngineSilverChange)->Unit(benchmark::kMicrosecond);

// The engine's creation (its condition lists and handlers) and the build of the task list and records.
void BM_QuestEngineBuild(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    w.engine.reset();
    w.info.allTaskList().delAll();
    state.ResumeTiming();
    w.engine = game::control::ControlTask::create(w.info, w.read, [] { return 1394337907000.0; });
    w.engine->createTaskList();
    benchmark::DoNotOptimize(w.engine->m_canOpenVector->size());
  }
  state.counters["entries"] = static_cast<double>(w.info.allTaskList().getArray()->size());
}
BENCHMARK(BM_QuestEngineBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
