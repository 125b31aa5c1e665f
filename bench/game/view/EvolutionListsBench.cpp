// The evolution hub's role tab over 500 owned cards and 500 owned items: its rows worked out from the
// models (the tallies, the order, each card's recipe and its availability test), the hub opened on that
// tab (the rows' records and the rows in view made and filled), and the tab rebuilt on a card-change
// notice. The hub stands on a 640 x 1136 stage without the main stage; pictures are shared solid blocks.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/cards/EvolutionRules.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace {

// Three benchmarks share one scene, which fills the recipe tables, the player's cards, team and
// items, and services that answer from memory. One calls the static roleRows on the models alone,
// one makes and drops a hub in each pass, and one keeps a hub open and sends it notices. Much of
// that state is process-wide, so the scene resets it when built and again when destroyed, and two
// scenes must not live at once.
constexpr uint32_t kCards = 500, kItems = 500, kTypes = 40, kEquipTypes = 30, kStackTypes = 20;
constexpr uint32_t kCardBase = 1000, kEquipBase = 5000, kStackBase = 6000, kFragBase = 7000;

// Card types 1000..1039 (every eighth a material quality, never listed), each with a recipe mixing a
// specific type, a sect group, a piece of equipment, a stack and a fragment, so every tally is consulted.
std::shared_ptr<rt::Object> tables() {
  auto types = rt::Array::create();
  auto recipes = rt::Array::create();
  for (uint32_t t = 0; t < kTypes; ++t) {
    const int32_t quality = t % 8 == 0 ? 13 : 1 + static_cast<int32_t>(t % 6);
    types->push(rt::Object::create({{"card_id", kCardBase + t}, {"Cquality", quality}, {"Cjinhua", 1},
                                    {"Cmenpai", 1 + t % 4}, {"Cprofession", 1 + t % 3}, {"CtupoLV", t % 6},
                                    {"Cname", 9000 + t}, {"Clvcap", 60}}));
    // Ids wrap within the ranges made here: type 39 asks for card 1000, equipment 5009, stack 6019
    // and fragment 7019. Its group material is the placeholder + 1 + 39 % 4, that is + 4, the same
    // number as its own Cmenpai.
    recipes->push(rt::Object::create(
        {{"card_ID", kCardBase + t}, {"card_lv", 10 + t % 30},
         {"material1_type", 1}, {"material1_ID", kCardBase + (t + 1) % kTypes}, {"material1_num", 1},
         {"material2_type", 1}, {"material2_ID", model::cards::kSectPlaceholder + 1 + static_cast<int32_t>(t % 4)},
         {"material2_num", 1 + static_cast<int32_t>(t % 6)},
         {"material3_type", 2}, {"material3_ID", kEquipBase + t % kEquipTypes}, {"material3_num", 1},
         {"material4_type", 3}, {"material4_ID", kStackBase + t % kStackTypes}, {"material4_num", 1 + t % 5},
         {"material5_type", 7}, {"material5_ID", kFragBase + t % kStackTypes}, {"material5_num", 1 + t % 7}}));
  }
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(types));
  tree->set("cardRoleEvolution", rt::Value(recipes));
  return tree;
}

struct HubScene {
  HubScene() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    rt::resetClassWideState();
    frame::g::resetForTesting();
    // g works with the scene's own services by address from here on, so the destructor detaches
    // them before the member goes.
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::log().isLog = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    auto sys = rt::Object::create(), info = rt::Object::create();
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(info));
    app::AllData& all = app::AllData::getInstance();
    model::SystemModel::getThis(sys).setDefault();
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 1136);
    ui::installLanguage();
    read = std::make_shared<model::ReadModel>(tables());
    all.setRead(read);
    auto player = all.info();
    for (uint32_t c = 1; c <= kCards; ++c) {
      model::InfoRoleCardModel card;
      card.setServerId(c);
      // 7 shares no factor with 40, so the cards walk through all the types, 12 or 13 of each:
      // card 1 is of type 1007, card 6 of type 1002.
      card.setPlanId(kCardBase + (c * 7) % kTypes);
      card.setLevel(1 + (c * 13) % 60);
      card.setAttack(c % 97);
      card.setProtect(c % 9 == 0);
      player.roleCard().addItem(card);
    }
    auto team = player.team();
    // Server ids end at 500, so k * 50 names an owned card for up to ten slots; slot 3 gets card
    // 150.
    for (uint32_t k = 1; k <= model::rules::kSlots; ++k) model::rules::setSlotCard(team, k, k * 50);
    // 300 pieces of equipment (every fifth worn), 100 stacks, 100 fragments.
    for (uint32_t i = 0; i < kItems; ++i) {
      model::PropsModel p;
      p.setServerId(10000 + i);
      if (i < 300) {
        p.setType(2);
        p.setPlanId(kEquipBase + i % kEquipTypes);
        p.setLevel(1 + i % 40);
        // 30 types and every fifth piece put the worn ones on types 5000, 5005 and so on to 5025,
        // with all ten copies worn; the other types have none worn.
        if (i % 5 == 0) p.setOwnerId(1 + i % kCards);
      } else if (i < 400) {
        p.setType(3);
        p.setPlanId(kStackBase + i % kStackTypes);
        // Counts of 0 to 8 against a need of 1 to 5 let a single stack suffice or fall short; i =
        // 306 adds an empty one.
        p.setCount(i % 9);
      } else {
        p.setType(7);
        p.setPlanId(kFragBase + i % kStackTypes);
        p.setCount(i % 11);
      }
      player.props().addItem(p);
    }
    picture = rt::BitmapData::create(60, 40, true, 0xFF886644);
    head = rt::BitmapData::create(95, 95, true, 0xFF22AA22);
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    // The callbacks hold a bare this, so the services must be uninstalled before the scene's
    // members go. One bitmap for every path keeps picture decoding out of the timings.
    hooks->pictures = [this](std::string_view) { return picture; };
    hooks->icons = [this](int32_t, uint32_t) { return head; };
    hooks->tables = [this] { return read; };
    view::installServices(std::move(hooks));
    stage = rt::Stage::create(loop, 640, 1136);
  }
  // The hub is closed first, while the stage and services it was opened with still stand; the
  // shared state is cleared after both are gone. The rebuild benchmark relies on this, as it
  // leaves its hub open.
  ~HubScene() {
    if (hub) close();
    stage.reset();
    view::installServices(nullptr);
    rt::resetClassWideState();
    lib::AdvancedFactory::resetForTesting();
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  void open() {
    hub = view::evolution::EvolutionPanel::create();
    stage->addChild(hub);  // the first addition runs the set-up and the opening on the role tab
  }
  void close() {
    hub->delStage();
    stage->removeChild(hub);
    // A null hub tells the destructor that nothing is open, and the next open makes a new one.
    hub.reset();
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<rt::BitmapData> picture, head;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<view::evolution::EvolutionPanel> hub;
};

void BM_EvolutionRoleRows(benchmark::State& state) {
  HubScene s;
  auto& all = app::AllData::getInstance();
  size_t rows = 0;
  for (auto _ : state) {
    // out is destroyed at the end of each pass, so the time includes freeing the rows.
    const auto out = view::evolution::EvolutionPanel::roleRows(all.info(), all.read());
    rows = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_EvolutionRoleRows)->Unit(benchmark::kMillisecond);

void BM_EvolutionHubOpenOnRoleTab(benchmark::State& state) {
  HubScene s;
  for (auto _ : state) {
    s.open();
    state.PauseTiming();
    s.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EvolutionHubOpenOnRoleTab)->Unit(benchmark::kMillisecond);

void BM_EvolutionRoleTabRebuild(benchmark::State& state) {
  HubScene s;
  s.open();
  const auto list = view::testing::named<ui::ScrollPaneContent>(*s.hub, "list");
  for (auto _ : state) {
    // The loop leaves the models as they are, so each notice finds the same cards and items to
    // rebuild from.
    frame::g::event().runEventBridge(view::evolution::keys::kRoleCardChanged);
    benchmark::DoNotOptimize(list->fast_Lib.size());
  }
  state.counters["rows"] = static_cast<double>(list->fast_Lib.size());
}
BENCHMARK(BM_EvolutionRoleTabRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
