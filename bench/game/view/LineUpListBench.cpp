// The line-up editor over 500 owned cards: opening it (the cards sorted, one row record each, the rows in
// view made and filled, the header and totals) and one scroll frame over the list (the content moved by a
// row, rows leaving the view refilled for the rows entering it, the stage drawn). The editor stands on a
// 640 x 1136 stage without the main stage; pictures are shared solid blocks.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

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
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/LineUp.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/lineup/ChangeTeam.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace {

// Measures two costs on the same kind of scene: a new editor made and added to the stage in each
// pass, and one open editor whose card list is moved and drawn again and again. The scene puts
// tables, cards and team into the shared models, installs services that hand out ready bitmaps,
// and only then makes the stage. Its destructor undoes this, since the next benchmark builds its
// own scene on the same process-wide state.
constexpr int kCards = 500;
constexpr double kRow = 115;

struct EditorScene {
  EditorScene() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    rt::resetClassWideState();
    frame::g::resetForTesting();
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
    auto cards = rt::Array::create();
    for (int i = 0; i < 20; ++i) {
      auto row = rt::Object::create();
      row->set("card_id", 1000 + i);
      row->set("Cquality", 1 + i % 6);
      row->set("Cleadership", 3 + i % 5);
      row->set("Cunique", 1 + i);
      row->set("Cname", 5000 + i);
      cards->push(rt::Value(row));
    }
    auto tree = rt::Object::create();
    tree->set("cardRole", rt::Value(cards));
    read = std::make_shared<model::ReadModel>(tree);
    all.setRead(read);
    auto player = all.info();
    for (int i = 0; i < kCards; ++i) {
      model::InfoRoleCardModel card;
      card.setServerId(static_cast<uint32_t>(10000 + i));
      // Plan ids repeat every 20 cards, so each type is owned 25 times, at levels spread from 1 to
      // 60.
      card.setPlanId(static_cast<uint32_t>(1000 + i % 20));
      card.setLevel(static_cast<uint32_t>(1 + i % 60));
      player.roleCard().addItem(card);
    }
    auto team = player.team();
    // Slot k gets the card made with i = k: ids 10001 to 10005, types 1001 to 1005, with five
    // different Cunique values. Their Cleadership adds up to 4 + 5 + 6 + 7 + 3 = 25, under the 100
    // set below.
    for (uint32_t k = 1; k <= 5; ++k) model::rules::setSlotCard(team, k, 10000 + k);
    player.user().setBcard_max(5);
    player.user().setConsumptionMax(100);
    picture = rt::BitmapData::create(60, 40, true, 0xFF886644);
    head = rt::BitmapData::create(95, 95, true, 0xFF22AA22);
    auto hooks = std::make_shared<view::testing::RecordingServices>();
    hooks->pictures = [this](std::string_view) { return picture; };
    hooks->icons = [this](int32_t, uint32_t) { return head; };
    hooks->tables = [this] { return read; };
    view::installServices(std::move(hooks));
    stage = rt::Stage::create(loop, 640, 1136);
  }
  // Order matters: the editor is closed while the stage is alive, the services go before the
  // members their callbacks read, and g lets go of the services object before it is destroyed.
  ~EditorScene() {
    if (editor) close();
    stage.reset();
    view::installServices(nullptr);
    rt::resetClassWideState();
    lib::AdvancedFactory::resetForTesting();
    rt::ClassRegistry::instance().resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  void open() {
    editor = view::lineup::ChangeTeam::create();
    stage->addChild(editor);  // the first addition runs the set-up and the opening
  }
  void close() {
    editor->delStage();
    stage->removeChild(editor);
    editor.reset();
  }

  std::shared_ptr<rt::ManualClock> clock;
  // Members are built in this order because the loop needs the clock and the services need the
  // loop. They are destroyed in reverse.
  rt::FrameLoop loop;
  rt::Services services;
  rt::StageRenderer renderer{640, 1136};
  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<rt::BitmapData> picture, head;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<view::lineup::ChangeTeam> editor;
};

void BM_LineUpEditorOpen(benchmark::State& state) {
  EditorScene s;
  for (auto _ : state) {
    s.open();
    // Closing is left out of the time, but it must happen before the next open replaces the
    // pointer.
    state.PauseTiming();
    s.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LineUpEditorOpen)->Unit(benchmark::kMillisecond);

void BM_LineUpEditorScrollFrame(benchmark::State& state) {
  EditorScene s;
  s.open();
  const auto content = view::testing::named<ui::ScrollPaneContent>(*s.editor, "cards")->content();
  double y = 0;
  for (auto _ : state) {
    y -= kRow;
    // The lowest position is -115 * 490 = -56350, where the last ten rows, 1150 high, can still
    // fill the stage's 1136. The next step would give -56465 and goes back to 0 instead, so one
    // frame in 491 jumps the whole list.
    if (y < -kRow * (kCards - 10)) y = 0;
    content->setY(y);  // the window pass runs inside the move
    // Marks the last picture as stale so that the frame is drawn in full, not just where the rows
    // moved.
    s.renderer.invalidate();
    s.renderer.render(*s.stage);
  }
}
BENCHMARK(BM_LineUpEditorScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
