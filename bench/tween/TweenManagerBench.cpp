// Cost of the tween service per frame: many running tweens, and starting and killing them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/tween/TweenManager.h"

namespace {

// Drives a tween manager from a manual clock and times two loads: frames with many tweens running,
// and a start followed at once by a kill. The sprite is a plain target whose three numbers are
// read and written by name through the property interface. Both benchmarks give each sprite the
// same three-property move, and time passes only where the clock is advanced.
class Sprite final : public rt::PropertyAccess {
 public:
  std::optional<double> tweenProperty(std::string_view name) const override {
    if (name == "x") return x;
    if (name == "y") return y;
    if (name == "alpha") return alpha;
    return std::nullopt;
  }
  bool setTweenProperty(std::string_view name, double value) override {
    if (name == "x")
      x = value;
    else if (name == "y")
      y = value;
    else if (name == "alpha")
      alpha = value;
    else
      return false;
    return true;
  }
  double x = 0, y = 0, alpha = 1;
};

rt::TweenVars moveVars() {
  rt::TweenVars vars;
  vars.set("x", 100).set("y", 200).set("alpha", 0);
  vars.ease = rt::Ease::circOut();
  return vars;
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  auto clock = std::make_shared<rt::ManualClock>();
  rt::FrameLoop loop(clock);
  rt::TweenManager tweens(loop);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < state.range(0); ++i) {
    sprites.push_back(std::make_shared<Sprite>());
    // The duration is huge beside the clock's step of 1 per frame, so the tweens stay running
    // while frames are measured.
    tweens.to(sprites.back(), 1e9, moveVars());
  }
  for (auto _ : state) {
    clock->advance(1);
    loop.runFrame();
  }
  // One item is one sprite's tween in one frame: with argument 1000, each iteration counts 1000
  // items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(100)->Arg(1000);

void BM_StartAndKillTween(benchmark::State& state) {
  auto clock = std::make_shared<rt::ManualClock>();
  rt::FrameLoop loop(clock);
  rt::TweenManager tweens(loop);
  // Other targets' tweens make the kill-by-target search realistic.
  std::vector<std::shared_ptr<Sprite>> others;
  for (int i = 0; i < 100; ++i) {
    others.push_back(std::make_shared<Sprite>());
    tweens.to(others.back(), 1e9, moveVars());
  }
  auto sprite = std::make_shared<Sprite>();
  for (auto _ : state) {
    tweens.to(sprite, 0.5, moveVars());
    // Killing in the same iteration keeps the set of running tweens from growing with the
    // iteration count.
    tweens.killTweensOf(sprite, rt::KillMode::JumpToEnd);
  }
}
BENCHMARK(BM_StartAndKillTween);

}  // namespace
