// One frame of the ten-draw reveal while it changes: ten big cards and ten card backs on a 640 x 960
// stage, the backs in the middle of the deal (each frame moves them), the frame's tweens run and the stage
// drawn. The aim is 8 ms a frame.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/BitmapData.h"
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
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/getreward/ShowTenRewardPanel.h"
#include "tests/support/RecordingServices.h"
#include "ui/language/LanguageManage.h"

namespace {

struct RevealScene {
  RevealScene() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    auto sys = rt::Object::create();
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(rt::Object::create()));
    ui::installLanguage();
    auto cards = rt::Array::create();
    for (int i = 0; i < 10; ++i) {
      auto row = rt::Object::create();
      row->set("card_id", 1000 + i);
      row->set("Cquality", 1 + i % 6);
      cards->push(rt::Value(row));
    }
    auto tree = rt::Object::create();
    tree->set("cardRole", rt::Value(cards));
    read = std::make_shared<model::ReadModel>(tree);
    back = rt::BitmapData::create(100, 120, true, 0xFF8E24AA);
    card = rt::BitmapData::create(200, 280, true, 0xFF22AA22);
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [this](std::string_view path) { return path == "art/cardbg.png" ? back : card; };
    hooks->icons = [this](int32_t, uint32_t) { return card; };
    hooks->tables = [this] { return read; };
    view::installServices(std::move(hooks));
    auto award = rt::Array::create();
    for (uint32_t i = 0; i < 10; ++i) {
      auto c = rt::Object::create();
      c->set("miCardID", 900 + i);
      c->set("miCardTypeID", 1000 + i);
      award->push(rt::Value(c));
    }
    view::services().settings().asTemp().setChouJiangResult(award);
    stage = rt::Stage::create(loop, 640, 960);
    panel = view::getreward::ShowTenRewardPanel::create();
    stage->addChild(panel);
    // To the middle of the deal: the red box (no movie here), the flight, the fan and half the deal.
    advance(416 + 330 + 500);
  }
  ~RevealScene() {
    panel.reset();
    stage.reset();
    view::installServices(nullptr);
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }
  void advance(double ms) {
    for (; ms > 0; ms -= loop.frameIntervalMs()) frame();
  }
  void frame() {
    clock->advance(loop.frameIntervalMs());
    loop.runFrame();
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  rt::StageRenderer renderer{640, 960};
  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<rt::BitmapData> back, card;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<view::getreward::ShowTenRewardPanel> panel;
};

void BM_TenRevealFrame(benchmark::State& state) {
  auto s = std::make_unique<RevealScene>();
  for (auto _ : state) {
    if (s->panel->revealed()) {
      // Only frames that change count: a finished reveal starts over.
      state.PauseTiming();
      s.reset();
      s = std::make_unique<RevealScene>();
      state.ResumeTiming();
    }
    s->frame();
    s->renderer.invalidate();
    s->renderer.render(*s->stage);
  }
}
BENCHMARK(BM_TenRevealFrame)->Unit(benchmark::kMillisecond);

}  // namespace
