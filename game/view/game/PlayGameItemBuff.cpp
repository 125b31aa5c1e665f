/*
 * Steps through a nested list of actions, targets and changes with its cursor kept in members, so
 * the walk can stop at a change that takes time and continue from a callback. The handler applies
 * one change and tells the walk whether to wait; the resume callback either re-enters the walk or,
 * if the walk is still on the stack, just leaves a flag.
 */
#include "game/view/game/PlayGameItemBuff.h"

#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/AttackNumber.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/PlayGameBuff.h"
#include "game/view/game/PlayGameEffect.h"

namespace view::game {

namespace {
}  // namespace

void PlayGameItemBuff::run(StepDone done) {
  done_ = std::move(done);
  walk();
}

// The weak pointer lets a late report find the player gone and do nothing.
StepDone PlayGameItemBuff::resume() {
  std::weak_ptr<PlayGameItemBuff> weak = weak_from_this();
  return [weak] {
    auto self = weak.lock();
    if (!self) return;
    // A change that reports inside its own start lets the running walk go on.
    if (self->inWalk_) {
      // Only a flag is set here, since walking again from inside handle() would nest one walk in
      // another.
      self->resumedInside_ = true;
      return;
    }
    self->walk();
  };
}

void PlayGameItemBuff::walk() {
  auto keep = shared_from_this();
  inWalk_ = true;
  while (action_ < actions_.size()) {
    const auto& action = actions_[action_];
    // A null action or missing target list counts as zero targets and is stepped over; changes are
    // treated alike below.
    const size_t targets = action && action->moTargets ? action->moTargets->size() : 0;
    if (targetAt_ >= targets) {
      ++action_;
      targetAt_ = change_ = 0;
      continue;
    }
    const auto& target = (*action->moTargets)[targetAt_];
    const size_t changes = target && target->moChgPropertyList ? target->moChgPropertyList->size() : 0;
    if (change_ >= changes) {
      ++targetAt_;
      change_ = 0;
      continue;
    }
    // The cursor advances before the change is handled, so a resumed walk starts at the next one.
    const size_t entry = change_++;
    const auto& c = (*target->moChgPropertyList)[entry];
    if (!c) continue;
    // Cleared for each change, so an earlier report cannot pass for this one's.
    resumedInside_ = false;
    if (handle(c->miChgPropertyType, c->miTargetValue, targetAt_, entry) && !resumedInside_) {
      inWalk_ = false;
      return;
    }
  }
  inWalk_ = false;
  if (isComplete_) return;
  isComplete_ = true;
  // Emptied before the call, so done_ runs once and may be replaced from inside it.
  if (auto call = std::move(done_)) {
    done_ = nullptr;
    call();
  }
}

// True is returned only where resume() was handed out; returning true without it would leave the
// walk waiting for good.
bool PlayGameItemBuff::handle(uint32_t kind, int32_t value, size_t targetIndex, size_t entry) {
  switch (kind) {
    case kMarker: {
      uint32_t row = 0;
      switch (value) {
        case 0: row = kRowPlain; break;
        case 1: row = kRowTen; break;
        case 6: row = kRowSelf; break;
        case 4:
          logError("免疫前端未处理! " + std::to_string(kind) + " " + std::to_string(value));
          return false;
        case 2:
        case 3:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
          logError("BUFF中不会出现反击吸血! " + std::to_string(kind) + " " + std::to_string(value));
          return false;
        default: return false;
      }
      // The card is both the acting and the affected side.
      auto effect = PlayEffect::getThis(game_, actions_[action_], &target_, &target_, actionId_);
      effect->e = game_.effectDisplay(row);
      effect->setInfo(int(targetIndex), int(entry), int(entry));
      effect->complete = resume();
      effect->run();
      return true;
    }
    case kBuffAdd: target_.addBuff(uint32_t(value)); return false;
    case kBuffDel: target_.delBuff(uint32_t(value)); return false;
    case kHp: {
      // The number gets no callback; the walk waits for the pulse or shake below. A value of 0
      // takes the hurt motion.
      AttackNumber::addNumber(game_, value, false, AttackNumber::startPoint(target_), AttackNumber::cardCenter(target_),
                              &target_);
      if (value > 0)
        game_.buffEffect().add(target_, resume());
      else
        game_.move(Motion::BuffHurt, target_, nullptr, 0, resume());
      return true;
    }
    // The value is a change, not a total: rage 30 with -10 asks for 20.
    case kRage: target_.blood().setRage(target_.blood().rage() + value); return false;
    case kMaxHp: target_.blood().setMaxHp(target_.blood().maxHp() + value); return false;
    case kDrop:
      if (auto drop = dropShow(value)) {
        game_.effect().playEffect(drop->movie, target_.home(), 1, true, target_.isBoss());
        game_.countDrop(drop->kind);
      }
      return false;
    default: return false;
  }
}

}  // namespace view::game
