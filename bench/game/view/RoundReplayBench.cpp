// A 6-against-6 round replayed on a fake stage: every own card strikes the enemy across with a skill movie,
// a number and a rage change, two buff movies loop, and every frame is drawn. Reports the longest frame (in
// wall time and in processor time) and the frames a round takes, once the effect, number and movie pools
// are warm, and the allocations a warm round makes (counted by this program's own global operator new; what
// C libraries take with malloc is not counted). The same round on the real battle stage: the cards dash to
// their targets and back, the targets recoil, the numbers are cached glyphs, the skill banner shows its
// name, the cards carry their pictures and bars, and the background is one of the shipped size, so
// doubled. The fake stage keeps the movies it made and draws no numbers, so on both stages the count is the
// replay's own.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "bench/AttachedFramework.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "engine/value/Object.h"
#include "game/app/AllData.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/PlayGameGound.h"
#include "game/view/game/StageRoundBoard.h"
#include "game/view/game/TeamSize.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/game/view/game/FakeRoundBoard.h"
#include "tests/game/view/game/PlainBattleStage.h"
#include "tests/support/RecordingServices.h"
#include "ui/language/LanguageManage.h"

namespace {

std::atomic<size_t> allocations{0};

void* allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form that the sanitizers' runtime would otherwise serve, so each allocation meets its own free.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using view::game::testing::FakeRoundBoard;

std::shared_ptr<game::net::Stru_COMBAT_ROUND> sixAgainstSix() {
  auto round = std::make_shared<game::net::Stru_COMBAT_ROUND>();
  for (uint32_t a = 0; a < 6; ++a) {
    auto action = std::make_shared<game::net::Stru_COMBAT_ACTION>();
    action->miActionPos = a;
    action->miSkillID = 500;
    auto target = std::make_shared<game::net::Stru_ACTION_TARGET_STATUS>();
    target->miTargetPos = 128 + a;
    for (auto [kind, value] : {std::pair{0u, 0}, {3u, -5}, {4u, 10}}) {
      auto change = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
      change->miChgPropertyType = kind;
      change->miTargetValue = value;
      target->moChgPropertyList->push_back(change);
    }
    action->moTargets->push_back(target);
    round->moActions->push_back(action);
  }
  return round;
}

double threadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// An opaque picture of horizontal bands, so that its smoothing is not all one colour.
std::shared_ptr<rt::BitmapData> stripes(int width, int height) {
  auto picture = rt::BitmapData::create(width, height, false, 0xFF203040);
  for (int y = 0; y < height; y += 16) picture->fillRect({0, double(y), double(width), 8}, 0xFF605040);
  return picture;
}

// What both stages share: the manual clock's loop with its framework, the stage, the interpreter of the
// round and its renderer. A stage's own setup makes `interpreter` once its board stands.
struct ReplayLoop {
  ReplayLoop() : clock(std::make_shared<rt::ManualClock>()), loop(clock), framework(loop) {}

  void makeStage() {
    stage = rt::Stage::create(loop, 640, 960);
    frame::g::bridge().setSwfRoot(rt::Value(stage));
  }
  void makeInterpreter(view::game::RoundBoard& board) {
    interpreter = std::make_shared<view::game::PlayGameGound>(board);
    interpreter->actionsRunOver = [this] { over = true; };
  }

  // Plays one round to its end, every frame drawn, then `settle` frames more undrawn; the longest frame in ms
  // of wall time, and in `longestCpu` of this thread's processor time, which a busy machine's other work
  // does not lengthen.
  double playRound(int& frames, int settle, double& longestCpu) {
    over = false;
    interpreter->setItem(round);
    interpreter->runAction();
    double longest = 0;
    frames = 0;
    while ((!over || view::game::PlayEffect::playNum() > 0) && frames < 2000) {
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = threadCpuMs();
      clock->advance(loop.frameIntervalMs());
      loop.runFrame();
      renderer.render(*stage);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      longestCpu = std::max(longestCpu, threadCpuMs() - startCpu);
      ++frames;
    }
    for (int i = 0; i < settle; ++i) {
      clock->advance(loop.frameIntervalMs());
      loop.runFrame();
    }
    return longest;
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  bench::AttachedFramework framework;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<view::game::PlayGameGound> interpreter;
  std::shared_ptr<game::net::Stru_COMBAT_ROUND> round = sixAgainstSix();
  rt::StageRenderer renderer{640, 960};
  bool over = false;
};

// Plays warm rounds of a replay: the longest frame, the frames and the allocations of a round.
template <typename Replay>
void measureRounds(benchmark::State& state) {
  Replay replay;
  int frames = 0;
  // Warms the pools: some reach their working size only over the first rounds (the action players taken up
  // in turn, the ended tweens and effect items kept for the next).
  double longestCpu = 0;
  for (int i = 0; i < 3; ++i) replay.playRound(frames, longestCpu);
  double longest = 0;
  longestCpu = 0;
  size_t allocated = 0, rounds = 0;
  for (auto _ : state) {
    const size_t before = allocations.load(std::memory_order_relaxed);
    longest = std::max(longest, replay.playRound(frames, longestCpu));
    allocated += allocations.load(std::memory_order_relaxed) - before;
    ++rounds;
  }
  state.counters["frames_per_round"] = frames;
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame_cpu_ms"] = longestCpu;
  state.counters["allocations_per_round"] = rounds == 0 ? 0.0 : static_cast<double>(allocated) / static_cast<double>(rounds);
}

// The recording board, less what it makes anew at every call (movies, glyph shapes), and without the log:
// what is measured is the interpreter's, as on the real stage.
class QuietBoard : public FakeRoundBoard {
 public:
  std::shared_ptr<lib::BitmapMovieData> movieData(const std::string& name) override {
    auto& movie = movies_[name];
    if (!movie) movie = FakeRoundBoard::movieData(name);
    return movie;
  }
  void drawNumber(rt::DisplayObjectContainer&, const std::string&, const std::string&) override {}

 private:
  std::map<std::string, std::shared_ptr<lib::BitmapMovieData>, std::less<>> movies_;
};

struct Replay : ReplayLoop {
  Replay() {
    frame::g::log().isLog = false;
    makeStage();
    view::game::EffectRow row;
    row.id = 11;
    row.attackMoveType = 14;
    row.attackSkillId = 300;
    row.showNumber = 100;
    row.enemyMoveTime = 100;
    row.enemySkillId = 301;
    row.enemySkillTime = 50;
    board.rows[11] = row;
    board.display->setX(320);
    board.display->setY(480);
    stage->addChild(board.display);
    for (uint32_t slot : {0u, 128u})
      board.effect().playBuff(301, *std::static_pointer_cast<rt::DisplayObjectContainer>(board.at(slot).display()));
    makeInterpreter(board);
  }
  // The interpreter holds the board.
  ~Replay() { interpreter.reset(); }
  double playRound(int& frames, double& longestCpu) { return ReplayLoop::playRound(frames, 0, longestCpu); }

  QuietBoard board;
};

void BM_RoundReplayFrame(benchmark::State& state) { measureRounds<Replay>(state); }
BENCHMARK(BM_RoundReplayFrame)->Unit(benchmark::kMillisecond);

// ---- The real stage

struct StageReplay : ReplayLoop {
  StageReplay() {
    rt::resetClassWideState();
    frame::g::log().isLog = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    view::game::testing::publishBattleModels(rt::Object::create());
    read = view::game::testing::tablesOf(
        {{"effectDisplay", {rt::Object::create({{"id", 11}, {"zsSkillOpenType", 1}, {"attackMoveType", 2},
                                                {"attackSkillId", 300}, {"showNumber", 300}, {"enemyMoveTime", 300},
                                                {"enemySkillId", 301}, {"enemySkillTime", 300}})}},
         {"skillActive", {rt::Object::create({{"id", 500}, {"Effect_id", 11}, {"Name", 7}})}},
         {"effectFPS", {rt::Object::create({{"id", 300}, {"info", "a"}, {"type", 1}, {"fps", 12.0}}),
                        rt::Object::create({{"id", 301}, {"info", "b"}, {"type", 1}, {"fps", 12.0}})}}});
    app::AllData::getInstance().setRead(read);
    art.install(read);
    // The fight's background at the size the content ships (640 x 1136, so doubled), the rest plain blocks.
    auto& recorder = dynamic_cast<view::testing::RecordingServices&>(view::services());
    recorder.pictures = [this, plain = recorder.pictures](std::string_view path) {
      return path.starts_with(view::game::keys::kStageArtPrefix) ? background : plain(path);
    };
    makeStage();
    container = rt::Sprite::create();
    stage->addChild(container);
    view::game::TeamSize::getP0_5(960);
    battle = view::game::GameStage::create(container);
    battle->setBg(1);
    for (uint32_t slot : view::game::GameStage::kSlots) battle->addSizeCard(slot, 1001 + slot % 7, false, 5000, 20);
    board = std::make_unique<view::game::StageRoundBoard>(*battle);
    makeInterpreter(*board);
    view::game::PlayGame::isPlay = true;
    view::game::GameStage::setPlaySpeed(1);
    for (uint32_t slot : {0u, 128u})
      board->effect().playBuff(301, *std::static_pointer_cast<rt::DisplayObjectContainer>(battle->card(slot)));
  }
  ~StageReplay() {
    view::game::PlayGame::isPlay = false;
    interpreter.reset();
    board.reset();
    battle.reset();
    stage.reset();
    rt::resetClassWideState();
    lib::AdvancedFactory::resetForTesting();
    rt::ClassRegistry::instance().resetForTesting();
  }

  // The last recoils and returns settle before the next round.
  double playRound(int& frames, double& longestCpu) { return ReplayLoop::playRound(frames, 40, longestCpu); }

  std::shared_ptr<model::ReadModel> read;
  view::game::testing::PlainStageArt art{{.pictureWidth = 200, .pictureHeight = 280, .frameSize = 120, .frames = 6}};
  std::shared_ptr<rt::BitmapData> background = stripes(640, 1136);
  std::shared_ptr<rt::Sprite> container;
  std::shared_ptr<view::game::GameStage> battle;
  std::unique_ptr<view::game::StageRoundBoard> board;
};

void BM_StageRoundReplayFrame(benchmark::State& state) { measureRounds<StageReplay>(state); }
BENCHMARK(BM_StageRoundReplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
