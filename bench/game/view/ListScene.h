#pragma once
// The scene of the list benchmarks: a 640 x 1136 stage without the main stage, the settings and player
// trees published, small tables, a language pack of plain texts, pictures and card heads as shared solid
// blocks, and "Socket.发送" caught so that a benchmark answers the last request as the connection would.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "engine/services/Services.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/AllData.h"
#include "game/control/SocketItem.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/net/mirror/MessageMirror.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "lib/data/CustomByteArray.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/support/RecordingServices.h"
#include "ui/language/LanguageManage.h"

namespace bench {

struct ListScene {
  static constexpr int kWidth = 640, kHeight = 1136;

  explicit ListScene(std::vector<std::pair<std::string, std::string>> texts = {})
      : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    rt::resetClassWideState();
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::log().isLog = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    sys = rt::Object::create();
    info = rt::Object::create();
    frame::g::bridge().setObjByName("allSys", rt::Value(sys));
    frame::g::bridge().setObjByName("allInfo", rt::Value(info));
    model::SystemModel::getThis(sys).setDefault();
    model::InfoModel::getThis(info).setDefault();
    sys->set("stageWidth", kWidth);
    sys->set("stageHeight", kHeight);
    sys->set("heightCenter", kHeight - 240);
    ui::installLanguage();
    auto str = rt::Object::create();
    for (const auto& [id, text] : texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    ui::language().loadConfigByte("bench", rt::Value(pack));
    ui::language().setConfig("bench");
    picture = rt::BitmapData::create(60, 40, true, 0xFF886644);
    head = rt::BitmapData::create(95, 95, true, 0xFF22AA22);
    hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [this](std::string_view) { return picture; };
    hooks->icons = [this](int32_t, uint32_t) { return head; };
    hooks->tables = [this] { return read; };
    view::installServices(hooks);
    frame::g::event()
        .addEventBridge(rt::Value(probe), "Socket.发送", rt::makeFunction([this](rt::Args a) {
          auto* packet = a.empty() ? nullptr : a[0].asNative<game::control::SocketPacket>();
          sent = packet ? *packet : game::control::SocketPacket(nullptr);
          return rt::Value(true);
        }))
        .release();
    stage = rt::Stage::create(loop, kWidth, kHeight);
  }
  ~ListScene() {
    stage.reset();
    view::installServices(nullptr);
    rt::resetClassWideState();
    lib::AdvancedFactory::resetForTesting();
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  // The tables, from a tree of named row arrays.
  void useTables(const std::shared_ptr<rt::Object>& tree) {
    read = std::make_shared<model::ReadModel>(tree);
    app::AllData::getInstance().setRead(read);
  }

  // Answers the last request sent with `rs`.
  template <typename Rs>
  void answer(Rs rs) {
    auto bytes = lib::CustomByteArray::create();
    bytes->setEndian(rt::Endian::Little);
    if (!game::net::mirror::writeReply(rs, *bytes).ok() || !sent.onReply) return;
    bytes->setPosition(0);
    const auto routine = std::exchange(sent.onReply, nullptr);
    routine(Rs::ID, bytes);
  }

  void frame() {
    renderer.invalidate();
    renderer.render(*stage);
  }

  // Puts a screen on the stage (its first addition runs its set-up and its opening), and takes it off.
  template <typename T>
  void show(const std::shared_ptr<T>& screen) {
    stage->addChild(screen);
  }
  template <typename T>
  void hide(std::shared_ptr<T>& screen) {
    if (!screen) return;
    screen->delStage();
    stage->removeChild(screen);
    screen.reset();
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  rt::StageRenderer renderer{kWidth, kHeight};
  std::shared_ptr<rt::Object> sys, info, probe = rt::Object::create();
  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<rt::BitmapData> picture, head;
  std::shared_ptr<view::testing::RecordingServices> hooks;
  std::shared_ptr<rt::Stage> stage;
  // The last request sent, as the connection was given it; its reply handler is cleared once answered.
  game::control::SocketPacket sent{nullptr};
};

// The list sizes measured: 100, 1,000 and 10,000 entries; in the sanitizer build, whose suite only runs
// every benchmark once, 100 alone.
inline void listSizes(benchmark::internal::Benchmark* b) {
#if defined(__SANITIZE_ADDRESS__)
  b->Arg(100);
#else
  b->Arg(100)->Arg(1000)->Arg(10000);
#endif
}

// Times `open` again and again, `close` after each untimed.
template <typename Open, typename Close>
void timeOpening(benchmark::State& state, Open open, Close close) {
  for (auto _ : state) {
    open();
    state.PauseTiming();
    close();
    state.ResumeTiming();
  }
}

}  // namespace bench
