// Small role-card icons through the global root's pools: 100 icons made with their level and name texts,
// drawn on a 640 x 1136 stage once, and given back. Cold: every pool empty (icons, parts and texts are made
// new); warm: the pools hold what the previous round gave back. The counter is the time per icon.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/read/ReadModel.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "tests/support/RecordingServices.h"
#include "game/view/ViewTypes.h"
#include "lib/tool/AdvancedFactory.h"
#include "ui/language/LanguageManage.h"

namespace {

constexpr int kIcons = 100;

struct IconScene {
  IconScene() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    frame::g::bridge().setObjByName("allSys", rt::Value(rt::Object::create()));
    frame::g::bridge().setObjByName("allInfo", rt::Value(rt::Object::create()));
    ui::installLanguage();
    auto str = rt::Object::create();
    str->set("GWD005001", "Lv%s");
    str->set("GZA00159", "%s");
    for (int i = 0; i < kIcons; ++i) str->set(std::to_string(5000 + i), "Card " + std::to_string(i));
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("bench", rt::Value(pack));
    auto cards = rt::Array::create();
    for (int i = 0; i < kIcons; ++i) {
      auto row = rt::Object::create();
      row->set("card_id", 1000 + i);
      row->set("Cquality", 1 + i % 6);
      row->set("Cname", 5000 + i);
      cards->push(rt::Value(row));
    }
    auto tree = rt::Object::create();
    tree->set("cardRole", rt::Value(cards));
    read = std::make_shared<model::ReadModel>(tree);
    // Pictures and heads as the data packs and the icon cache give them: decoded once, shared.
    for (int tier : {1, 3, 4, 5, 6}) {
      pictures["art/card_kuang_" + std::to_string(tier) + ".png"] = rt::BitmapData::create(99, 99, true, 0xFF886644);
      pictures["art/card_bg_" + std::to_string(tier) + ".png"] = rt::BitmapData::create(95, 95, true, 0xFF332211);
    }
    head = rt::BitmapData::create(95, 95, true, 0xFF22AA22);
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [this](std::string_view path) -> std::shared_ptr<rt::BitmapData> {
      auto it = pictures.find(std::string(path));
      return it == pictures.end() ? nullptr : it->second;
    };
    hooks->icons = [this](int32_t, uint32_t) { return head; };
    hooks->tables = [this] { return read; };
    view::installServices(std::move(hooks));
    stage = rt::Stage::create(loop, 640, 1136);
    shelf = rt::Sprite::create();
    stage->addChild(shelf);
  }
  ~IconScene() {
    shelf.reset();
    stage.reset();
    view::installServices(nullptr);
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  // One round: the icons made and placed, the stage drawn, the icons given back.
  void round(bool draw = true) {
    std::vector<std::shared_ptr<rt::DisplayObject>> icons;
    icons.reserve(kIcons);
    for (int i = 0; i < kIcons; ++i) {
      auto icon = view::cards::createSmallRoleIcon({.planId = 1000 + i, .lv = static_cast<uint32_t>(1 + i), .showLv = true, .showName = true});
      icon->setX((i % 6) * 105);
      icon->setY((i / 6) * 66);
      shelf->addChild(icon);
      icons.push_back(std::move(icon));
    }
    if (draw) {
      renderer.invalidate();
      renderer.render(*stage);
    }
    for (auto& icon : icons) view::cards::disposeSmallRoleIcon(icon);
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  rt::StageRenderer renderer{640, 1136};
  std::shared_ptr<model::ReadModel> read;
  std::map<std::string, std::shared_ptr<rt::BitmapData>> pictures;
  std::shared_ptr<rt::BitmapData> head;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> shelf;
};

void perIcon(benchmark::State& state) {
  state.counters["us_per_icon"] = benchmark::Counter(static_cast<double>(state.iterations()) * kIcons,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
}

// Empty pools, outside the timing: the icons', the bitmaps' and the text bitmaps'.
void emptyPools(benchmark::State& state) {
  state.PauseTiming();
  lib::AdvancedFactory::resetForTesting();
  rt::resetClassWideState();
  view::registerViewTypes(rt::ClassRegistry::instance());
  state.ResumeTiming();
}

void BM_SmallRoleIconsCold(benchmark::State& state) {
  IconScene s;
  for (auto _ : state) {
    emptyPools(state);
    s.round(state.range(0) != 0);
  }
  perIcon(state);
}
// Argument 1: with the stage drawn once a round; 0: made and given back only.
BENCHMARK(BM_SmallRoleIconsCold)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SmallRoleIconsWarm(benchmark::State& state) {
  IconScene s;
  s.round();
  for (auto _ : state) s.round(state.range(0) != 0);
  perIcon(state);
}
BENCHMARK(BM_SmallRoleIconsWarm)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// An icon for every card of a bag of 1,000 and 10,000 (the hundred kinds over again), made from empty pools
// and given back, as a list of every card does: the growth per tenfold is the pools'.
void BM_SmallRoleIconsForEveryCard(benchmark::State& state) {
  IconScene s;
  const int cards = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<rt::DisplayObject>> icons;
  icons.reserve(static_cast<size_t>(cards));
  for (auto _ : state) {
    emptyPools(state);
    for (int i = 0; i < cards; ++i)
      icons.push_back(view::cards::createSmallRoleIcon(
          {.planId = 1000 + i % kIcons, .lv = static_cast<uint32_t>(1 + i % 60), .showLv = true, .showName = true}));
    for (auto& icon : icons) view::cards::disposeSmallRoleIcon(icon);
    state.PauseTiming();
    icons.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * cards);
}
BENCHMARK(BM_SmallRoleIconsForEveryCard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
