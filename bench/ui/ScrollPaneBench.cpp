// A list screen's scroll pane under the finger: 200 rows (a framed background and a caption each) dragged
// for 120 frames, every frame drawn. The plain pane keeps all rows on its content; the grid pane keeps
// only the rows in view and moves cells between rows as they scroll. Figures are per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "engine/value/ClassRegistry.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/tool/AdvancedFactory.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"

namespace {

// Builds a stage with one scroll pane, feeds it injected mouse input and times whole frames,
// drawing included. A screen object sets up the framework globals, the skin and the pane, then
// fills the pane with rows, either as ready-made children or as parameter records for a grid. Each
// timed iteration is one full drag round on that same screen, and the two registered benchmarks
// differ only in how the pane is filled.
constexpr int kRows = 200;
constexpr int kRowHeight = 115;
constexpr int kFrames = 120;

class ListRow : public rt::Sprite {
  RT_CLASS(ListRow, rt::Sprite, "bench.ui.ListRow")

 public:
  static std::shared_ptr<ListRow> create() {
    std::shared_ptr<ListRow> row(new ListRow());
    auto& g = row->graphics();
    g.lineStyle(2, 0x8A6A3A, 1);
    g.beginFill(0x2A2320, 1);
    g.drawRoundRect(0, 0, 600, 105, 12, 12);
    g.endFill();
    row->caption_ = rt::TextField::create();
    row->caption_->setX(20);
    row->caption_->setY(30);
    row->caption_->setWidth(400);
    row->caption_->setHeight(40);
    row->addChild(row->caption_);
    return row;
  }
  // Exposes the caption under the same name that the grid's parameter records use, so a cell can
  // be given a row's text by property name.
  static void bindMembers(rt::ClassBuilder<ListRow>& b) { b.property("caption", &ListRow::caption, &ListRow::setCaption); }
  std::string caption() const { return caption_->text(); }
  void setCaption(std::string text) { caption_->setText(text); }

 protected:
  ListRow() = default;

 private:
  std::shared_ptr<rt::TextField> caption_;
};

std::string captionOf(int i) { return "卡牌 " + std::to_string(i) + "  Lv." + std::to_string(1 + i % 60); }

// Member order matters here: loop is built from clock and services from loop, and these exist
// before the constructor body attaches services to the framework. The destructor body runs while
// the members are still alive.
struct Screen {
  explicit Screen(bool grid) : clock(std::make_shared<rt::ManualClock>()), loop(clock) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::event().config_UserLog = false;
    stage = rt::Stage::create(loop, 640, 1136);
    root = rt::Sprite::create();
    stage->addChild(root);
    frame::g::bridge().setSwfRoot(rt::Value(root));
    (void)ui::MuroSkin::init(root);
    pane = ui::MuroSkin::scrollPaneContent();
    pane->setX(15);
    pane->setY(120);
    root->addChild(pane);
    pane->config.contentWidth(610).contentHeight(900).contentStartY(0);
    if (grid) {
      rt::ClassRegistry::instance().add<ListRow>();
      pane->fastSetContent(ui::CellClass::of<ListRow>(), 610, kRowHeight, "", true, true, false, true, true);
      std::vector<ui::ScrollPaneContent::Row> rows;
      for (int i = 0; i < kRows; ++i) {
        auto row = lib::ClassParameter::create();
        row->push("caption", captionOf(i));
        rows.push_back(row);
      }
      pane->fastAddListContent(rows);
    } else {
      for (int i = 0; i < kRows; ++i) {
        auto row = ListRow::create();
        row->setCaption(captionOf(i));
        // Rows are stacked by hand: row 3 sits at y = 345, and 200 rows reach 23000 pixels against
        // a visible height of 900.
        row->setY(i * kRowHeight);
        pane->getContent()->addChild(row);
      }
    }
    // Called once the content is in place, for the plain rows and the grid alike.
    pane->reLoadConfig();
  }
  ~Screen() {
    // The pane goes first, while the framework and skin it was built on are still set up. The
    // services pointer is detached last, before the member it points to is destroyed.
    pane->destroy();
    ui::MuroSkin::resetForTesting();
    ui::CellClass::resetForTesting();
    lib::AdvancedFactory::resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  void frame() {
    // The manual clock moves by exactly one frame interval, so every drawn frame stands for the
    // same span of time whatever the machine's speed.
    clock->advance(loop.frameIntervalMs());
    loop.runFrame();
    renderer.render(*stage);
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services{loop};
  rt::StageRenderer renderer{640, 1136};
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<ui::ScrollPaneContent> pane;
};

// One round: press, drag up 12 pixels a frame, release and let the flick ease out, then back to the top.
void dragRound(Screen& s) {
  s.stage->injectMouseDown(300, 1000);
  for (int i = 1; i <= kFrames; ++i) {
    // The last move, at i = 80, puts the finger at y = 40, 960 pixels above the press. The release
    // follows at the same point, and frames 81 to 120 run without input.
    if (i <= 80) s.stage->injectMouseMove(300, 1000 - 12 * i);
    if (i == 80) s.stage->injectMouseUp(300, 1000 - 12 * i);
    s.frame();
  }
  s.pane->getContent()->setY(0);
}

void runDrag(benchmark::State& state, bool grid) {
  Screen s(grid);
  // One frame is run and drawn before the loop, so first-time work is not charged to the first
  // round.
  s.frame();
  for (auto _ : state) dragRound(s);
  // The rate flag multiplies the 120 frames by the iterations and divides by the time, and the
  // invert flag turns that into seconds per frame: a round of 0.24 s gives 500 frames a second,
  // shown as 0.002 s.
  state.counters["per_frame"] =
      benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ScrollPanePlainDrag(benchmark::State& state) { runDrag(state, false); }
BENCHMARK(BM_ScrollPanePlainDrag)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ScrollPaneGridDrag(benchmark::State& state) { runDrag(state, true); }
BENCHMARK(BM_ScrollPaneGridDrag)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
