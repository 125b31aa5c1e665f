#include "game/view/game/RoundInterpreter.h"

#include "frame/g.h"
#include "frame/log/Log.h"

namespace view::game {

namespace {

// Plays no effect: each phase reports as soon as it starts, so a replay runs its rounds to the outcome.
class InstantRounds final : public RoundInterpreter {
 public:
  void setGameModel(const ::model::GameModel&) override {}
  void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND>) override {}
  void runBuff(std::function<void()> buffRunOver) override {
    if (buffRunOver) buffRunOver();
  }
  void runAction(std::function<void()> actionsRunOver) override {
    if (actionsRunOver) actionsRunOver();
  }
  int32_t liveEffects() const override { return 0; }
  bool oneShotPlaying() const override { return false; }
  void stopEffects() override {}
  std::shared_ptr<rt::DisplayObject> playBuff(WarCard&, uint32_t) override { return nullptr; }
  void showHeal(WarCard&, uint32_t) override {}
};

}  // namespace

std::shared_ptr<RoundInterpreter> makeRoundInterpreter(GameStage&) {
  frame::g::mlog("[战斗]回合以即时方式播放");
  return std::make_shared<InstantRounds>();
}

}  // namespace view::game
