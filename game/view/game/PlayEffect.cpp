/*
 * Plays one effect of a combat action as a set of timed steps, then passes control along a chain
 * of effects. getThis takes an object from a pool, the caller sets its public fields and setInfo,
 * and run or runFirst schedules the steps on the timeline. When the motions of both cards are
 * over, endOfMotions applies buffs and drops and handOver runs the next effect; runBack and finish
 * follow and report through complete. The object returns to the pool once it has finished and no
 * step is pending. generation_ rises at that moment, so callbacks left from an earlier run are
 * ignored.
 */
#include "game/view/game/PlayEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/game/AttackMISS.h"
#include "game/view/game/AttackNumber.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/PlayGameDeath.h"
#include "game/view/game/PlayGameEffect.h"
#include "lib/time/TimeLine.h"

namespace view::game {

namespace {

// Played at the target in place of the row's own movie when isMY is set.
constexpr uint32_t kImmuneMovie = 37;

// The live list keeps running effects alive and idle holds cleared ones for reuse. playNum rises
// in getThis and falls in clearRemove, in step with the live list.
struct Effects {
  std::vector<std::shared_ptr<PlayEffect>> live;
  std::vector<std::shared_ptr<PlayEffect>> idle;
  int playNum = 0;
};

Effects& effects() {
  static Effects state;
  return state;
}
RT_CLASS_WIDE_STATE([] {
  effects().live.clear();
  effects().idle.clear();
  effects().playNum = 0;
});

bool ownSide(const RoundCard& card) { return card.sizeId() < 10; }

void toTop(RoundCard& card) {
  auto display = card.display();
  if (!display) return;
  if (auto parent = display->parent()) parent->setChildIndex(display, parent->numChildren() - 1);
}

}  // namespace

// The board and the cards are kept as plain pointers, so they have to outlive the effect's run or
// clearRemove has to come first.
std::shared_ptr<PlayEffect> PlayEffect::getThis(RoundBoard& game,
                                                std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action,
                                                RoundCard* attack, RoundCard* enemy, int actionId) {
  auto& state = effects();
  ++state.playNum;
  std::shared_ptr<PlayEffect> effect;
  if (!state.idle.empty()) {
    effect = std::move(state.idle.back());
    state.idle.pop_back();
  } else {
    effect = std::make_shared<PlayEffect>();
  }
  // Only these five fields are set for a reused object; the others rely on the defaults that
  // clearRemove put back.
  effect->game_ = &game;
  effect->action_ = std::move(action);
  effect->attack_ = attack;
  effect->enemy_ = enemy;
  effect->actionId_ = actionId;
  state.live.push_back(effect);
  return effect;
}

int PlayEffect::playNum() { return effects().playNum; }
const std::vector<std::shared_ptr<PlayEffect>>& PlayEffect::playList() { return effects().live; }
size_t PlayEffect::idleCount() { return effects().idle.size(); }

// Drops the effects newest first without calling their complete or firstComplete.
void PlayEffect::clearAll() {
  auto live = effects().live;  // recycling edits the list
  for (auto it = live.rbegin(); it != live.rend(); ++it) (*it)->clearRemove();
}

PlayEffect::PlayEffect() : timeline_(lib::TimeLine::create()) {}

PlayEffect::~PlayEffect() {
  if (timeline_) timeline_->dispose();
}

// statusId is an index into the action's targets. The start and end ids are the inclusive bounds
// of this effect's share of that target's property list.
void PlayEffect::setInfo(int statusId, int startPropertyId, int endPropertyId, std::shared_ptr<PlayEffect> nextEffect,
                         bool runAttack, bool isAOE, double aoeR) {
  statusId_ = statusId;
  start_ = startPropertyId;
  end_ = endPropertyId;
  next_ = std::move(nextEffect);
  runAttack_ = runAttack;
  isAOE_ = isAOE;
  aoeR_ = aoeR;
}

// run goes straight on to the next effect when the motions end. runFirst stops there, calls
// firstComplete and waits for runEnd.
void PlayEffect::run() { start(false); }
void PlayEffect::runFirst() { start(true); }

void PlayEffect::log(const std::string& text) const {
  logError("[战斗][回合:" + std::to_string(game_ ? game_->roundId() : -1) + "][动作:" + std::to_string(actionId_) +
           "][目标:" + std::to_string(statusId_) + "]" + text);
}

void PlayEffect::readStretch() {
  props_.clear();
  if (!action_ || !action_->moTargets || statusId_ < 0 || size_t(statusId_) >= action_->moTargets->size()) return;
  const auto& target = (*action_->moTargets)[size_t(statusId_)];
  if (!target || !target->moChgPropertyList) return;
  // A null entry becomes a placeholder instead of being skipped, since skipping would shift the
  // later indices away from start_ and end_.
  for (const auto& c : *target->moChgPropertyList)
    props_.push_back(c ? PropertyChange{c->miChgPropertyType, c->miTargetValue} : PropertyChange{99, 0});
}

void PlayEffect::start(bool first) {
  if (!game_ || !game_->isPlay()) {
    recycleCheck();
    return;
  }
  pending_.fill(false);
  // Both motions count as done until one is scheduled below, so an effect without motions does not
  // wait for any.
  attackDone_ = enemyDone_ = true;
  numbersDone_ = endWorkDone_ = handedOver_ = false;
  asFirst_ = first;
  readStretch();
  // Without its data the effect cannot play, but it still shows its numbers and moves the chain
  // on; otherwise whoever waits for it would hang.
  if (!e || !action_ || !attack_ || !enemy_) {
    log(std::string("跳过流程,防止卡死!EffectDisplayModel:") + (e ? std::to_string(e->id) : "null") +
        (action_ ? " action" : " null") + (attack_ ? " attack" : " null") + (enemy_ ? " enemy" : " null"));
    numbers();
    endOfMotions();
    return;
  }
  // The attacker is raised last and so lies above its target.
  toTop(*enemy_);
  if (attack_ != enemy_) toTop(*attack_);

  // Made once per object and reused through the pool. The weak pointer keeps the functions, which
  // the object itself owns, from holding it alive in a cycle.
  if (!steps_[0]) {
    std::weak_ptr<PlayEffect> weak = weak_from_this();
    for (size_t step = 0; step < kSteps; ++step)
      steps_[step] = rt::makeFunction([weak, step] {
        if (auto self = weak.lock()) self->fire(static_cast<Step>(step));
      });
  }
  const auto& row = *e;
  const uint32_t type = row.attackMoveType;
  if (row.zsSkillOpenType != 0) schedule(Banner, row.zsSkillTime);
  if (row.locusId != 0) schedule(Locus, row.locusTime);
  // Types 0, 11 and 12 have no attacker motion, so attackDone_ stays true for them.
  if (runAttack_ && type != 0 && type != 11 && type != 12) {
    attackDone_ = false;
    schedule(AttackMove, row.attackMoveTime);
  }
  if (runAttack_ && row.attackSkillId != 0) schedule(AttackSkill, row.attackSkillTime);
  if (runAttack_ && !row.attackSound.empty() && row.attackSound != "0") schedule(AttackSound, row.attackSoundTime);
  schedule(Number, row.showNumber);
  const auto hp = firstHp(props_, start_, end_);
  // The target has no motion when isMY is set, for row 9, or for type 1 when nothing is lost or
  // the striker is its own target. With type 1, a first hp change of 120 gives none and one of
  // -120 gives a hurt motion; a dodge against another card still moves.
  const bool noHurt = isMY || (type == 1 && (!hp || *hp >= 0) && !isDodge) || row.id == 9 ||
                      (type == 1 && attack_ == enemy_);
  if (!noHurt) {
    enemyDone_ = false;
    schedule(EnemyMove, row.enemyMoveTime);
  }
  if (row.enemySkillId != 0) {
    // isMY passes without a look at the row's movie, because enemySkill then plays kImmuneMovie
    // instead.
    if (isMY || game_->effectMovie(row.enemySkillId)) {
      schedule(EnemySkill, row.enemySkillTime);
    } else {
      logError("[战斗:通知策划][回合:" + std::to_string(game_->roundId()) + "][动作:" + std::to_string(actionId_) +
               "][目标:" + std::to_string(statusId_) + "]没有受害者特效的动画配置:" + std::to_string(row.enemySkillId));
    }
  }
  if (!row.enemySound.empty() && row.enemySound != "0") schedule(EnemySound, row.enemySoundTime);
  // Values 0 and 1 get no step of their own; for them numbers() shakes the screen on a critical
  // hit.
  if (row.screenEffect != 0 && row.screenEffect != 1) schedule(Screen, row.screenEffectTime);
  timeline_->start();
  // With no motion scheduled the chain goes on at once, while sounds or numbers may still be
  // waiting on the timeline.
  endOfMotions();
}

void PlayEffect::schedule(Step step, uint32_t offset) {
  pending_[step] = true;
  timeline_->push(offset, steps_[step]);
}

// The step is marked as no longer pending before it acts, so that a finish reached from inside it
// can recycle the effect. keep holds the object through that, and the generation test avoids
// touching a run that is already over. A stopped fight skips the action but still clears the mark.
void PlayEffect::fire(Step step) {
  auto keep = shared_from_this();
  const uint64_t generation = generation_;
  pending_[step] = false;
  if (game_ && game_->isPlay()) act(step);
  if (generation == generation_) recycleCheck();
}

void PlayEffect::act(Step step) {
  const auto& row = *e;
  switch (step) {
    case Banner:
      if (runAttack_) game_->skillBanner(attack_->home(), action_->miSkillID);
      break;
    case Locus: game_->effect().playLocus(row.locusId, locusStart(), enemy_->home()); break;
    case AttackMove: attackMove(); break;
    case AttackSkill:
      game_->effect().playEffect(row.attackSkillId, attackMoviePoint(), 1, ownSide(*attack_), attack_->isBoss());
      break;
    case AttackSound: game_->playSound(row.attackSound); break;
    case Number: numbers(); break;
    case EnemyMove: enemyMove(); break;
    case EnemySkill: enemySkill(); break;
    case EnemySound: game_->playSound(row.enemySound); break;
    case Screen: game_->shake(row.screenEffect == 2 ? 10 : 20); break;
    case kSteps: break;
  }
}

// Wraps a callback so that it works only for the present run. A weak pointer alone is not enough:
// a pooled object stays alive and may by then be playing another effect.
template <typename F>
StepDone PlayEffect::thisRun(F then) {
  return [weak = weak_from_this(), generation = generation_, then = std::move(then)] {
    auto self = weak.lock();
    if (self && self->generation_ == generation) then(*self);
  };
}

// As thisRun, but once the fight has stopped it only checks for recycling and does not carry the
// chain on.
template <typename F>
StepDone PlayEffect::thisFight(F then) {
  return thisRun([then = std::move(then)](PlayEffect& self) {
    if (!self.game_ || !self.game_->isPlay()) self.recycleCheck();
    else then(self);
  });
}

StepDone PlayEffect::motionDone(bool attacker) {
  return thisFight([attacker](PlayEffect& self) {
    (attacker ? self.attackDone_ : self.enemyDone_) = true;
    self.endOfMotions();
  });
}

// The cases that return leave done to the board's motion. Those that break have nothing to play
// and report at the end, so that the effect does not wait for a motion that never started.
void PlayEffect::attackMove() {
  const uint32_t type = e->attackMoveType;
  auto done = motionDone(true);
  switch (type) {
    case 1:
    case 10:
    case 14: game_->move(Motion::SkillSwell, *attack_, enemy_, 0, done); return;
    case 2: game_->move(Motion::Strike, *attack_, enemy_, 0, done); return;
    case 3: log("不能出现 attackMoveType == 3 的类型:变大并缩小后再移动并攻击"); break;
    case 4: game_->move(Motion::Charge1, *attack_, enemy_, 0, done); return;
    case 5: game_->move(Motion::Charge2, *attack_, enemy_, 0, done); return;
    case 6: game_->move(Motion::Charge3, *attack_, enemy_, 0, done); return;
    case 7:
    case 8: log("物理二连击已经被砍掉!"); break;
    case 9: game_->move(Motion::Counter, *attack_, enemy_, 0, done); return;
    default: log("没有类型攻击手法:" + std::to_string(type)); break;
  }
  done();
}

void PlayEffect::enemyMove() {
  auto done = motionDone(false);
  // A dodge replaces the target's motion whatever the attack type.
  if (isDodge) {
    game_->move(Motion::Dodge, *enemy_, attack_, 0, done);
    return;
  }
  const uint32_t type = e->attackMoveType;
  switch (type) {
    // The radius goes along only for type 1 with isAOE_ set; type 10 uses the same motion with 0.
    case 1: game_->move(Motion::SkillHurt, *enemy_, attack_, isAOE_ ? aoeR_ : 0, done); return;
    case 10: game_->move(Motion::SkillHurt, *enemy_, attack_, 0, done); return;
    case 2: game_->move(Motion::Hurt, *enemy_, attack_, 0, done); return;
    case 3: log("不能出现 attackMoveType == 3 的类型:变大并缩小后再移动并攻击"); break;
    case 4: game_->move(Motion::Hurt1, *enemy_, attack_, 0, done); return;
    case 5: game_->move(Motion::Hurt2, *enemy_, attack_, 0, done); return;
    case 6: game_->move(Motion::Hurt3, *enemy_, attack_, 0, done); return;
    case 7:
    case 8: log("物理二连击已经被砍掉!"); break;
    case 9: {
      // The target is put at the striking point before its motion starts, so the motion begins
      // from there and not from its old place.
      const auto at = game_->strikingPoint(*enemy_, *attack_);
      if (auto display = enemy_->display()) {
        display->setX(at.x);
        display->setY(at.y);
      }
      game_->move(Motion::CounterHurt, *enemy_, attack_, 0, done);
      return;
    }
    case 11:
      enemy_->removeAllBuff();
      game_->death().flyOut(*enemy_, done);
      return;
    case 12:
      enemy_->removeAllBuff();
      game_->death().feign(*enemy_, done);
      return;
    // Type 14 moves only the attacker, so the target's part ends at once and without a log entry.
    case 14: break;
    default: log("没有受创者行为:" + std::to_string(type)); break;
  }
  done();
}

// Types 2 to 8 play where the blow lands, 11 and 12 where the card stands now, the rest at its
// home. Type 13 and those above 14 are logged and still get the home point.
rt::Point PlayEffect::attackMoviePoint() {
  const uint32_t type = e->attackMoveType;
  if (type >= 2 && type <= 8) return game_->strikingPoint(*attack_, *enemy_);
  if (type == 11 || type == 12) {
    auto display = attack_->display();
    return display ? rt::Point(display->x(), display->y()) : attack_->home();
  }
  if (type == 13 || type > 14) log("没有类型攻击特效 : " + std::to_string(type));
  return attack_->home();
}

rt::Point PlayEffect::locusStart() const {
  const uint32_t type = e->attackMoveType;
  // Half the stage plus a full card width: a stage of 640 and a card of 100 give 420. Type 5 then
  // starts at x = 420 if the attacker's home has the larger y, else at -420.
  const double w = std::floor(game_->stageWidth() / 2 + (attack_->display() ? attack_->display()->width() : 0));
  const bool below = attack_->home().y > enemy_->home().y;
  if (type == 5) return {below ? w : -w, 0};
  if (type == 6) return {-w, below ? enemy_->home().y : -enemy_->home().y};
  return attack_->home();
}

void PlayEffect::enemySkill() {
  const auto& row = *e;
  rt::Point at = enemy_->home();
  if (row.attackMoveType == 9) {
    at = game_->strikingPoint(*enemy_, *attack_);
  } else if (row.attackMoveType == 11 || row.attackMoveType == 12) {
    if (auto display = enemy_->display()) at = {display->x(), display->y()};
  }
  if (isMY) {
    game_->effect().playEffect(kImmuneMovie, at, 1, ownSide(*enemy_), enemy_->isBoss());
    return;
  }
  auto movie = game_->effectMovie(row.enemySkillId);
  if (!movie) return;
  // A movie of type 1 plays at the target's point; any other plays at the centre of the target's
  // side.
  if (movie->type() == 1)
    game_->effect().playEffect(row.enemySkillId, at, 1, !ownSide(*enemy_), enemy_->isBoss());
  else
    game_->effect().playEffect(row.enemySkillId, game_->sideCentre(ownSide(*enemy_)), 1, true, false);
}

// Runs once per start, since a second pass would add the rage and the lifesteal again.
void PlayEffect::numbers() {
  if (numbersDone_) return;
  numbersDone_ = true;
  if (!enemy_) return;
  hitNumbers(props_, start_, end_, isCrit, numbers_);
  // Shakes only when the row has no Screen step of its own, so a critical hit does not shake
  // twice.
  if (numbers_.crit && (!e || e->screenEffect == 0 || e->screenEffect == 1) && game_) game_->shake(10);
  for (const auto& n : numbers_.shown) {
    const auto from = AttackNumber::startPoint(*enemy_);
    // Gains and area hits move to the card's centre; other numbers drift to a random point.
    const auto to = n.value > 0 || isAOE_ ? AttackNumber::cardCenter(*enemy_)
                                          : AttackNumber::randomPoint(*enemy_, game_->random(), game_->random());
    AttackNumber::addNumber(*game_, n.value, numbers_.crit, from, to, enemy_, n.delay, n.rage);
  }
  // Rage that gets no number of its own goes straight to the bar.
  if (numbers_.unshownRage != 0) enemy_->blood().setRage(enemy_->blood().rage() + numbers_.unshownRage);
  if (isDodge) AttackMISS::addMISS(*game_, AttackNumber::cardCenter(*enemy_));
  if (numbers_.lifesteal != 0 && attack_) attack_->pushXiXie(numbers_.lifesteal);
}

// Each motion's end calls this, and the first of two returns here; the later one does the work.
void PlayEffect::endOfMotions() {
  if (!attackDone_ || !enemyDone_) return;
  const uint64_t generation = generation_;
  if (!endWorkDone_ && enemy_) {
    endWorkDone_ = true;
    // The range is cut to the properties that exist: start 2 and end 5 with four entries visits 2
    // and 3, and an empty list gives -1, so no loop runs.
    const int last = std::min(end_, int(props_.size()) - 1);
    for (int p = std::max(start_, 0); p <= last; ++p)
      if (props_[size_t(p)].kind == kBuffAdd) enemy_->addBuff(uint32_t(props_[size_t(p)].value));
    // Removals form a second pass after all additions, so a buff named in both is removed last,
    // whatever the order in the list.
    for (int p = std::max(start_, 0); p <= last; ++p)
      if (props_[size_t(p)].kind == kBuffDel) enemy_->delBuff(uint32_t(props_[size_t(p)].value));
    for (int p = std::max(start_, 0); p <= last; ++p)
      if (props_[size_t(p)].kind == kDrop) {
        if (auto drop = dropShow(props_[size_t(p)].value)) {
          game_->effect().playEffect(drop->movie, enemy_->home(), 1, true, enemy_->isBoss());
          game_->countDrop(drop->kind);
        }
        // Only the first drop entry counts, even if dropShow gives nothing for it.
        break;
      }
  }
  endWorkDone_ = true;
  if (generation != generation_) return;
  if (asFirst_) {
    // The callback is moved out and the member cleared before the call, because it may lead to
    // runEnd or to recycling.
    if (auto call = std::move(firstComplete)) {
      firstComplete = nullptr;
      call();
    }
    return;
  }
  handOver();
}

void PlayEffect::runEnd() { handOver(); }

// handedOver_ lets the next effect start only once, even if runEnd comes again.
void PlayEffect::handOver() {
  asFirst_ = false;
  if (!next_ || handedOver_) {
    if (!handedOver_) runBack();
    return;
  }
  handedOver_ = true;
  // The local copy keeps the next effect alive if this one is recycled, and next_ reset, while it
  // runs.
  auto next = next_;
  // Row 10 runs alongside: this effect goes back without waiting for it.
  if (next->e && next->e->id == 10) {
    next->complete = nullptr;
    next->run();
    runBack();
    return;
  }
  // Otherwise the way back waits for the next effect to complete. In a chain of three the third
  // returns first, then the second, then the first.
  next->complete = thisRun([](PlayEffect& self) { self.runBack(); });
  next->run();
}

void PlayEffect::runBack() {
  const uint32_t type = e ? e->attackMoveType : 0;
  auto done = thisFight([](PlayEffect& self) { self.finish(); });
  if (e && attack_ && game_ && game_->isPlay()) {
    switch (type) {
      case 2: game_->move(Motion::WalkBack, *attack_, enemy_, 0, done); return;
      case 4:
      case 5:
        // For types 4 and 5 isRunHW decides whether the attacker comes back in; without it the
        // effect finishes directly. Type 6 re-enters regardless.
        if (isRunHW) {
          game_->move(Motion::ReEntry, *attack_, enemy_, 0, done);
          return;
        }
        break;
      case 6: game_->move(Motion::ReEntry, *attack_, enemy_, 0, done); return;
      case 3:
        logError("runEffect_attackMove 不可能出现 e.attackMoveType == 3 的类型 变大并缩小后再移动并攻击");
        break;
      case 7:
      case 8: log("物理二连击已经被砍掉!"); break;
      default: break;
    }
  }
  finish();
}

// allComplete_ is set before the callback, so a nested call returns at once. The callback may
// recycle this effect, hence the generation test afterwards.
void PlayEffect::finish() {
  if (allComplete_) return;
  auto keep = shared_from_this();
  const uint64_t generation = generation_;
  allComplete_ = true;
  if (auto call = std::move(complete)) {
    complete = nullptr;
    call();
  }
  if (generation == generation_) recycleCheck();
}

// Finishing is not enough: a sound or number still pending keeps the object out of the pool until
// its step has fired.
void PlayEffect::recycleCheck() {
  if (!allComplete_) return;
  for (bool p : pending_)
    if (p) return;
  clearRemove();
}

void PlayEffect::clearRemove() {
  // Erasing the entry below may drop the last other reference, so this one keeps the object alive
  // to the end.
  auto keep = shared_from_this();
  auto& state = effects();
  auto it = std::find(state.live.begin(), state.live.end(), keep);
  if (it == state.live.end()) return;  // already recycled
  state.live.erase(it);
  --state.playNum;
  // Cuts off the callbacks that thisRun handed out for the run now ending.
  ++generation_;
  timeline_->removeAll();
  timeline_->dispose();
  game_ = nullptr;
  action_.reset();
  attack_ = enemy_ = nullptr;
  actionId_ = statusId_ = start_ = end_ = 0;
  next_.reset();
  runAttack_ = true;
  isAOE_ = false;
  aoeR_ = 0;
  e.reset();
  isDodge = isCrit = isMY = false;
  isRunHW = true;
  complete = nullptr;
  firstComplete = nullptr;
  allComplete_ = asFirst_ = false;
  attackDone_ = enemyDone_ = true;
  numbersDone_ = endWorkDone_ = handedOver_ = false;
  pending_.fill(false);
  // Above the bound the object is not pooled and goes when its last reference does.
  if (state.idle.size() < kPoolBound) state.idle.push_back(keep);
}

}  // namespace view::game
