// The main stage at 640 x 1136 with both bars and a running notice. A module switch end to end (slide out,
// swap, slide in, the clean-up five frames later), every frame drawn; and one frame of the idle stage,
// with the notice moving and with nothing changed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "game/model/system/GuideAnchors.h"
#include "engine/display/BitmapData.h"
#include "game/view/ScreenServices.h"
#include "tests/support/RecordingServices.h"
#include "game/view/ViewSprite.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/mainstage/VXStage.h"
#include "ui/language/LanguageManage.h"

namespace {

class Module : public view::ViewSprite {
  RT_CLASS(Module, view::ViewSprite, "bench.view.Module")
 public:
  static std::shared_ptr<Module> create() {
    auto m = std::shared_ptr<Module>(new Module());
    auto& g = m->graphics();
    g.beginFill(0x2A2320, 1);
    g.drawRect(0, 0, 640, 831);
    g.endFill();
    return m;
  }
};

struct MainStage {
  MainStage() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    rt::ClassRegistry::instance().add<Module>();
    auto sys = rt::Object::create();
    sys->set("stageHeight", 1136);
    sys->set("stageEndY", 1136);
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(rt::Object::create()));
    ui::installLanguage();
    auto str = rt::Object::create();
    str->set("GGR00001", "%s");
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("bench", rt::Value(pack));
    for (const char* name : {"modA", "modB"}) {
      auto item = frame::g::loader().asset().asset().newAssetItem(name);
      item->config_className = "bench.view.Module";
      item->isOnly = true;
    }
    // Solid stand-in pictures at the sizes the installed content ships.
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [](std::string_view path) {
      int w = 100, h = 100;
      if (path == "art/mainStartBg.jpg") w = 320, h = 568;
      if (path == "art/main_topbg2.png") w = 640, h = 210;
      if (path == "art/bottom_bg.png") w = 384, h = 75;
      if (path.starts_with("art/main_btn0")) w = 106, h = 100;
      return rt::BitmapData::create(w, h, true, 0xFF336699);
    };
    view::installServices(std::move(hooks));
    stage = rt::Stage::create(loop, 640, 1136);
    main = view::VXStage::create();
    stage->addChild(main);
    frame::g::event().runEventBridge("场景.切换模块", std::string("modA"));
    auto entry = rt::Object::create();
    entry->set("msg", "全服公告：今晚八点世界首领降临，请各位侠士做好准备。");
    frame::g::event().runEventBridge("getted_new_rollNotice", rt::Value(rt::Array::create({rt::Value(entry)})),
                                     rt::Value());
    for (int i = 0; i < 30; ++i) frame();
  }
  ~MainStage() {
    stage.reset();
    main.reset();
    model::GuideAnchors::resetForTesting();
    view::installServices(nullptr);
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  // One frame, drawn; its time in ms.
  double frame() {
    auto start = std::chrono::steady_clock::now();
    clock->advance(loop.frameIntervalMs());
    loop.runFrame();
    renderer.render(*stage);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  rt::StageRenderer renderer{640, 1136};
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<view::VXStage> main;
};

void BM_ModuleSwitch(benchmark::State& state) {
  MainStage s;
  bool toB = true;
  double frames = 0, longest = 0, switches = 0;
  for (auto _ : state) {
    frame::g::event().runEventBridge("场景.切换模块", std::string(toB ? "modB" : "modA"));
    toB = !toB;
    int n = 0;
    do {
      longest = std::max(longest, s.frame());
      ++n;
    } while ((s.main->cleanUpPending() || s.services.tweens().isTweening(s.main->centreLayer())) && n < 100);
    frames += n;
    ++switches;
  }
  state.counters["frames"] = frames / switches;
  state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_ModuleSwitch)->Unit(benchmark::kMillisecond);

// The notice strip moves every frame, so every frame draws.
void BM_StageFrameChanging(benchmark::State& state) {
  MainStage s;
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_StageFrameChanging)->Unit(benchmark::kMillisecond);

// Nothing moves: the renderer finds the stage unchanged.
void BM_StageFrameUnchanged(benchmark::State& state) {
  MainStage s;
  s.main->topBar()->setOpacity(0);  // the notice stops with the bar's content
  s.frame();
  for (auto _ : state) {
    s.loop.runFrame();
    s.renderer.render(*s.stage);
  }
}
BENCHMARK(BM_StageFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
