#pragma once
// RoundInterpreter: what the replay driver asks of the round interpreter and of the effect players behind
// it. The driver hands it one round at a time, starts the round's buff phase and then its action phase, and
// learns of each phase's end through the callback it passes; at the end of a wave it polls the live hit
// effects and the one-shot movies, and when it stops it has every effect recycled.
//
// Callbacks the driver passes are bound to its replay: one called after stop() (or on a later replay) does
// nothing, so an interpreter may call them late, but must call each at most once.
//
// The program's interpreter for a stage comes from makeRoundInterpreter (RoundInterpreter.cpp).
//
// EXAMPLE:
//   interpreter.setItem(round);
//   interpreter.runBuff([&] { interpreter.runAction([&] { next(); }); });

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/model/info_copy.h"

namespace game::net {
class Stru_COMBAT_ROUND;
}
namespace rt {
class DisplayObject;
}

namespace view::game {

class GameStage;
class WarCard;

class RoundInterpreter {
 public:
  virtual ~RoundInterpreter() = default;

  // The running battle's game model (round number of log lines); handed over at every start of a wave.
  virtual void setGameModel(const ::model::GameModel& gameModel) = 0;
  // Takes a new round and resets the interpreter's state; a batch collected but not played is dropped.
  virtual void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round) = 0;
  // The buff phase: the start-of-round buffs of every card at once; `buffRunOver` runs once when all ended.
  virtual void runBuff(std::function<void()> buffRunOver) = 0;
  // The action phase, from the round's first action; `actionsRunOver` runs once after its last action.
  virtual void runAction(std::function<void()> actionsRunOver) = 0;

  // The number of live hit effects.
  virtual int32_t liveEffects() const = 0;
  // True while a one-shot effect movie plays; looping buff movies do not count.
  virtual bool oneShotPlaying() const = 0;
  // Recycles every live hit effect, from the last taken to the first, and ends every effect movie and
  // projectile; none of them reports afterwards.
  virtual void stopEffects() = 0;

  // Readies what the wave's rounds will play (effect movies, sounds), a piece a call to prepareNext, so
  // that no hit reads its movie from the data pack in the frame that shows it; false once all is ready.
  virtual void prepare(const std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>>&) {}
  virtual bool prepareNext() { return false; }

  // The looping icon of a buff's display effect, made as a child of the card, or null (no icon: the card
  // still counts the buff).
  virtual std::shared_ptr<rt::DisplayObject> playBuff(WarCard& card, uint32_t skillId) = 0;
  // Ends the icon playBuff made once its card lets it go.
  virtual void dropBuff(const std::shared_ptr<rt::DisplayObject>&) {}
  // Shows one life-steal heal on the card as a floating number that raises its bar.
  virtual void showHeal(WarCard& card, uint32_t amount) = 0;
};

// The program's interpreter for the stage. Until the round interpreter is joined, a stand-in that plays each
// round at once (every phase reports when started) and has no effects.
std::shared_ptr<RoundInterpreter> makeRoundInterpreter(GameStage& stage);

}  // namespace view::game
