// The main stage at 640 x 1136 with both bars and a running notice. A module switch end to end (slide out,
// swap, slide in, the clean-up five frames later), every frame drawn; and one frame of the idle stage:
// with the notice moving, with one text or one icon of the module changed, with the whole stage moved,
// and with nothing changed (no notice, the clock running).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/services/Services.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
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
#include "game/view/mainstage/RollingNotice.h"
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
    // A label and an icon, as a module's content has them.
    m->label = rt::TextField::create();
    m->label->setX(220);
    m->label->setY(300);
    m->label->setWidth(200);
    m->label->setHeight(30);
    m->label->setText("Lv.10");
    m->addChild(m->label);
    m->icon = rt::Bitmap::create(rt::BitmapData::create(64, 64, true, 0xFFCC8844));
    m->icon->setX(60);
    m->icon->setY(400);
    m->addChild(m->icon);
    return m;
  }
  std::shared_ptr<rt::TextField> label;
  std::shared_ptr<rt::Bitmap> icon;
};

struct MainStage {
  explicit MainStage(bool notice = true) : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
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
    if (notice) {
      auto entry = rt::Object::create();
      entry->set("msg", "全服公告：今晚八点世界首领降临，请各位侠士做好准备。");
      frame::g::event().runEventBridge("getted_new_rollNotice", rt::Value(rt::Array::create({rt::Value(entry)})),
                                       rt::Value());
    }
    for (int i = 0; i < 30; ++i) frame();
    // The strip goes round without its minute's pause, so every frame of a long run moves it.
    std::vector<std::shared_ptr<rt::DisplayObject>> all;
    stage->collectSubtree(all);
    for (const auto& o : all)
      if (auto strip = std::dynamic_pointer_cast<view::RollingNotice>(o)) strip->delay = 0;
  }
  ~MainStage() {
    stage.reset();
    main.reset();
    rt::resetClassWideState();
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

  // The module on show.
  std::shared_ptr<Module> module() const {
    for (const auto& child : main->centreLayer()->children())
      if (auto m = std::dynamic_pointer_cast<Module>(child)) return m;
    return nullptr;
  }
};

// How many of the drawn frames redrew only their changed regions.
void countFrames(benchmark::State& state, const rt::StageRenderer& renderer, uint64_t drawnBefore,
                 uint64_t partBefore) {
  const auto drawn = static_cast<double>(renderer.framesDrawn() - drawnBefore);
  state.counters["drawn"] = drawn / static_cast<double>(state.iterations());
  state.counters["in_part"] = drawn > 0 ? static_cast<double>(renderer.framesDrawnInPart() - partBefore) / drawn : 0;
}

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
  const uint64_t drawn = s.renderer.framesDrawn(), part = s.renderer.framesDrawnInPart();
  for (auto _ : state) s.frame();
  countFrames(state, s.renderer, drawn, part);
}
BENCHMARK(BM_StageFrameChanging)->Unit(benchmark::kMillisecond);

// No notice: one text of the module changes each frame.
void BM_StageFrameOneTextChanged(benchmark::State& state) {
  MainStage s(false);
  auto module = s.module();
  if (!module) return state.SkipWithError("no module on show");
  const uint64_t drawn = s.renderer.framesDrawn(), part = s.renderer.framesDrawnInPart();
  int n = 0;
  for (auto _ : state) {
    module->label->setText(++n % 2 ? "Lv.11" : "Lv.10");
    s.frame();
  }
  countFrames(state, s.renderer, drawn, part);
}
BENCHMARK(BM_StageFrameOneTextChanged)->Unit(benchmark::kMillisecond);

// No notice: one icon of the module moves a pixel each frame.
void BM_StageFrameOneIconMoved(benchmark::State& state) {
  MainStage s(false);
  auto module = s.module();
  if (!module) return state.SkipWithError("no module on show");
  const uint64_t drawn = s.renderer.framesDrawn(), part = s.renderer.framesDrawnInPart();
  int n = 0;
  for (auto _ : state) {
    module->icon->setX(++n % 2 ? 61 : 60);
    s.frame();
  }
  countFrames(state, s.renderer, drawn, part);
}
BENCHMARK(BM_StageFrameOneIconMoved)->Unit(benchmark::kMillisecond);

// Everything moves: the whole stage is drawn again each frame.
void BM_StageFrameAllChanged(benchmark::State& state) {
  MainStage s(false);
  const uint64_t drawn = s.renderer.framesDrawn(), part = s.renderer.framesDrawnInPart();
  int n = 0;
  for (auto _ : state) {
    s.main->setY(++n % 2 ? 1 : 0);
    s.frame();
  }
  countFrames(state, s.renderer, drawn, part);
}
BENCHMARK(BM_StageFrameAllChanged)->Unit(benchmark::kMillisecond);

// Nothing moves (no notice; the clock runs as on a device): the renderer finds the stage unchanged.
void BM_StageFrameUnchanged(benchmark::State& state) {
  MainStage s(false);
  const uint64_t drawn = s.renderer.framesDrawn(), part = s.renderer.framesDrawnInPart();
  for (auto _ : state) s.frame();
  countFrames(state, s.renderer, drawn, part);
}
BENCHMARK(BM_StageFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
