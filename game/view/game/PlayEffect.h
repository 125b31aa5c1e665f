#pragma once
// PlayEffect: one hit of a battle action on one target, played on a timeline from its effectDisplay row:
// the attacker's motion, movie and sound, a projectile, the skill banner, the numbers, the target's hurt,
// dodge or death, its movie and sound, a shake; then the stretch's buffs and drop, the hand-over to the next
// hit of the target, the attacker's return and the completion. Effects are pooled (at most 30 idle); the
// replay driver counts the live ones (playNum, playList) and recycles them all when a replay stops.
//
// EXAMPLE:
//   auto hit = PlayEffect::getThis(board, action, attacker, target, actionIndex);
//   hit->e = board.effectDisplay(11);
//   hit->setInfo(0, 0, 2);
//   hit->complete = [] { ... };
//   hit->run();
//
// The timeline's clock follows the global timeline speed, which the stage sets to the play speed.
// Callbacks arriving after a recycling are ignored; nothing waits for an effect of a stopped replay.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/value/Function.h"
#include "game/net/combat.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace lib {
class TimeLine;
}

namespace view::game {

class PlayEffect : public std::enable_shared_from_this<PlayEffect> {
 public:
  static constexpr uint32_t kPoolBound = 30;

  static std::shared_ptr<PlayEffect> getThis(RoundBoard& game, std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action,
                                             RoundCard* attack, RoundCard* enemy, int actionId);
  // Live effects, in the order they were taken.
  static int playNum();
  static const std::vector<std::shared_ptr<PlayEffect>>& playList();
  static size_t idleCount();
  // Recycles every live effect, from the last taken to the first.
  static void clearAll();

  PlayEffect();
  ~PlayEffect();

  std::optional<EffectRow> e;
  bool isDodge = false;
  bool isCrit = false;
  bool isMY = false;
  bool isRunHW = true;
  StepDone complete;
  StepDone firstComplete;

  void setInfo(int statusId, int startPropertyId, int endPropertyId, std::shared_ptr<PlayEffect> nextEffect = nullptr,
               bool runAttack = true, bool isAOE = false, double aoeR = 0);

  void run();
  void runFirst();
  void runEnd();
  void clearRemove();

  bool allComplete() const { return allComplete_; }
  RoundCard* attack() const { return attack_; }
  RoundCard* enemy() const { return enemy_; }
  int statusId() const { return statusId_; }
  int startPropertyId() const { return start_; }
  int endPropertyId() const { return end_; }
  bool runAttack() const { return runAttack_; }
  bool isAOE() const { return isAOE_; }
  double aoeR() const { return aoeR_; }
  const std::shared_ptr<PlayEffect>& nextEffect() const { return next_; }

 private:
  enum Step { Banner, Locus, AttackMove, AttackSkill, AttackSound, Number, EnemyMove, EnemySkill, EnemySound, Screen, kSteps };

  void start(bool first);
  void schedule(Step step, uint32_t offset);
  void fire(Step step);
  // A callback of this run of the effect: it does nothing once the effect has gone or runs again.
  template <typename F>
  StepDone thisRun(F then);
  // The same, and once the fight has stopped it only lets the effect go back to its pool.
  template <typename F>
  StepDone thisFight(F then);
  void act(Step step);

  void attackMove();
  void enemyMove();
  void enemySkill();
  rt::Point attackMoviePoint();
  rt::Point locusStart() const;
  void numbers();
  void endOfMotions();
  void handOver();
  void runBack();
  void finish();
  void recycleCheck();
  // A motion's completion that is ignored after a recycling or a stop.
  StepDone motionDone(bool attacker);
  void log(const std::string& text) const;
  void readStretch();

  RoundBoard* game_ = nullptr;
  std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action_;
  RoundCard* attack_ = nullptr;
  RoundCard* enemy_ = nullptr;
  int actionId_ = 0;
  int statusId_ = 0;
  int start_ = 0;
  int end_ = 0;
  std::shared_ptr<PlayEffect> next_;
  bool runAttack_ = true;
  bool isAOE_ = false;
  double aoeR_ = 0;

  bool allComplete_ = false;
  bool asFirst_ = false;
  bool attackDone_ = true;
  bool enemyDone_ = true;
  bool numbersDone_ = false;
  bool endWorkDone_ = false;
  bool handedOver_ = false;
  std::array<bool, kSteps> pending_{};
  uint64_t generation_ = 0;
  std::vector<PropertyChange> props_;
  HitNumbers numbers_;
  std::shared_ptr<lib::TimeLine> timeline_;
  std::array<rt::Function, kSteps> steps_;
};

}  // namespace view::game
