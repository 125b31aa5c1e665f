// The task reward screen over 100, 1,000 and 10,000 quests, half of them finished: one claim, from the tap
// on the first row through the server's answer to the list as it then stands, and the frame that shows it.
// The counters split each claim: tap_us from the tap to the list as it then stands, frame_us the frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "game/model/info_root.h"
#include "game/control/TaskIdSet.h"
#include "game/net/task.h"
#include "game/view/ViewObject.h"
#include "game/view/quest/GetPrizePanel.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/PrizeFlow.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

namespace {

struct Quests {
  explicit Quests(int count)
      : quests(count),
        scene({{"GGQ00001", "Daily"}, {"GGQ00008", "Growth"}, {"GGQ00009", "Exchange"}, {"GGQ00019", "All"},
               {"GGQ00003", "%s"}, {"GGQ00004", "%s"}, {"GGQ00006", "Claim"}, {"GGQ00016", "%s"}}) {
    auto rows = rt::Array::create();
    for (int id = 1; id <= quests; ++id)
      rows->push(rt::Value(rt::Object::create({{"task_id", id}, {"task_name", 400000 + id}, {"play_id", 0},
                                               {"task_ico", -1}, {"complete_condition_des", 0},
                                               {"task_dec", 410001}, {"skip", 0}})));
    auto tree = rt::Object::create();
    tree->set("questInfo", rt::Value(rows));
    tree->set("questCondition", rt::Value(rt::Array::create()));
    scene.useTables(tree);
    auto tasks = app::AllData::getInstance().info().allTaskList();
    for (int id = 1; id <= quests; ++id) {
      model::TasksModel t;
      t.setId(static_cast<uint32_t>(id));
      t.setModel(id % 2 ? 2 : 1);
      tasks.addItem(t);
    }
  }
  ~Quests() { scene.hide(panel); }
  void open() {
    scene.show(panel = view::quest::GetPrizePanel::create());
    scene.frame();
    list = view::testing::named<ui::ScrollPaneContent>(*panel, "quests");
    // Every quest's finish conditions hold, so a quest a reply opens again is finished at once.
    for (int id = 1; id <= quests; ++id) panel->flow()->lists().allCanFinish->add(id);
  }
  // A press and a click on the first row, past its icon (in the list's content, where the row stands at the
  // top): a claim when the row is finished. The list's pane hears presses through the skin's root, which
  // this scene has not; the pane is told as its skin tells it.
  void tapFirstRow() {
    const rt::Point p{300, 57};
    list->mouseDown(p);
    list->mouseClick(p);
  }

  int quests;
  bench::ListScene scene;
  std::shared_ptr<ui::ScrollPaneContent> list;
  std::shared_ptr<view::quest::GetPrizePanel> panel;
};

using Clock = std::chrono::steady_clock;

// The mean of a part of each claim, in microseconds.
void perClaim(benchmark::State& state, const char* name, Clock::duration total) {
  const double us = std::chrono::duration<double, std::micro>(total).count();
  state.counters[name] = state.iterations() ? us / static_cast<double>(state.iterations()) : 0;
}

void BM_QuestClaim(benchmark::State& state) {
  Quests quests(static_cast<int>(state.range(0)));
  quests.open();
  auto tasks = app::AllData::getInstance().info().allTaskList();
  Clock::duration tap{}, frame{};
  const uint64_t px0 = quests.scene.renderer.pixelsDrawnInPart();
  // The quest claimed last, which the next claim's reply opens again: the list loses the row claimed and
  // gets that one back, as after a claim that opens a finished quest.
  uint32_t previous = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto rows = view::testing::cells<view::quest::PrizeBar>(*quests.panel, "quests");
    if (rows.empty() || !rows.front()->isOpen() || !rows.front()->data()) {
      state.SkipWithError("no finished quest on top");
      break;
    }
    const int32_t claimed = rows.front()->data()->task_id();
    game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1 reply;
    if (previous) {
      *reply.moNextTaskList = {previous};
      reply.miNextTaskCount = 1;
    }
    // A claim of its own, as a player's next: a tap this soon after the last is the rest of a double tap.
    quests.scene.clock->advance(view::kSecondTapMs + 100);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    quests.tapFirstRow();
    quests.scene.answer(reply);
    const auto t1 = Clock::now();
    quests.scene.renderer.render(*quests.scene.stage);
    const auto t2 = Clock::now();
    state.PauseTiming();
    tap += t1 - t0;
    frame += t2 - t1;
    auto t = tasks.getItem("id", rt::Value(claimed));
    if (!t || t->model() != 3) {
      state.SkipWithError("the tap claimed nothing");
      break;
    }
    previous = static_cast<uint32_t>(claimed);
    state.ResumeTiming();
  }
  perClaim(state, "tap_us", tap);
  perClaim(state, "frame_us", frame);
  state.counters["frame_px"] = state.iterations()
      ? static_cast<double>(quests.scene.renderer.pixelsDrawnInPart() - px0) / static_cast<double>(state.iterations())
      : 0;
}
BENCHMARK(BM_QuestClaim)->Apply(bench::listSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
