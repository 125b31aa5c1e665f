/*
 * Turns one combat action into a chain of effects per target and plays the chains in two stages.
 * Taking up an action resets the cursors and builds the chains from the cards on the board.
 * Running starts the first effect of each non-empty chain, counts their reports down to zero, then
 * walks the chains in order for the rest. The callbacks hold the player weakly and carry the
 * generation they were made in. The player must be owned by a shared_ptr before it runs.
 */
#include "game/view/game/PlayGameItemAction.h"

#include <string>
#include <string_view>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"

namespace view::game {

namespace {
// Lines of every action are only made while the log is kept.
bool logging() { return frame::g::log().isLog; }
// The caller's text is already built when this tests the log, so callers on the ordinary path test
// logging() first to save the string work.
void logAs(const char* type, std::string_view text) {
  if (logging()) view::log(type, text);
}
}  // namespace

// Slots 0 to 5 and 128 to 133 pass; 6 to 127 and everything from 134 up fail.
bool stageSlot(uint32_t slot) { return slot <= 5 || (slot >= 128 && slot <= 133); }

// The lookups ask the board at call time, so one set of tables serves each action taken up. They
// capture this, so they must not outlive the player.
PlayGameItemAction::PlayGameItemAction(RoundBoard& game) : game_(game) {
  tables_.hasDisplayRow = [this](uint32_t id) { return game_.effectDisplay(id).has_value(); };
  tables_.skillEffectId = [this](uint32_t skill) { return game_.skillEffectId(skill); };
}

PlayGameItemAction::PlayGameItemAction(RoundBoard& game, std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action,
                                       int actionId, double random)
    : PlayGameItemAction(game) {
  begin(std::move(action), actionId, random);
}

// The generation grows first, so callbacks of the previous action no longer match. Cursors and
// flags are reset before build() fills the chains again.
void PlayGameItemAction::begin(std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action, int actionId, double random) {
  ++generation_;
  action_ = std::move(action);
  actionId_ = actionId;
  random_ = random;
  complete = nullptr;
  walkAt_ = 0;
  firstRunning_ = 0;
  walking_ = false;
  isComplete_ = false;
  sizeChains(0);
  build();
}

// Shrinking parks emptied chains in spareChains_ and growing takes them back before making new
// ones. Going from 3 chains to 1 parks two; going on to 2 takes one back.
void PlayGameItemAction::sizeChains(size_t count) {
  while (targetList_.size() > count) {
    // Clearing before parking lets go of the effects while the vector keeps its capacity.
    targetList_.back().clear();
    spareChains_.push_back(std::move(targetList_.back()));
    targetList_.pop_back();
  }
  while (targetList_.size() < count) {
    if (spareChains_.empty()) {
      targetList_.emplace_back();
      continue;
    }
    targetList_.push_back(std::move(spareChains_.back()));
    spareChains_.pop_back();
  }
}

void PlayGameItemAction::build() {
  if (!action_ || !action_->moTargets) return;
  auto& targets = *action_->moTargets;
  // One chain per target, with the same index; a target skipped below simply leaves its chain
  // empty. With no action or target list there are no chains, and run() goes straight to
  // completion.
  sizeChains(targets.size());
  // Clean-up: a list cannot open with a combo or lifesteal marker.
  for (auto& target : targets) {
    if (!target || !target->moChgPropertyList || target->moChgPropertyList->empty()) continue;
    auto& list = *target->moChgPropertyList;
    const auto& first = list.front();
    if (!first) continue;
    const PropertyChange head{first->miChgPropertyType, first->miTargetValue};
    if (auto fault = leadingMarkerFault({&head, 1})) {
      logAs(frame::LogType::_ErrorLog, *fault);
      // This changes the shared action itself. changes_ is copied from the shortened list further
      // down, and the stored count is kept equal to its size.
      list.erase(list.begin());
      target->miChgPropertyCount = uint32_t(list.size());
    }
  }
  const int count = int(targets.size());
  if (count > 1 && logging())
    logAs(frame::LogType::_Record, "检测到为AOE [回合:" + std::to_string(game_.roundId()) + "][动作:" +
                                       std::to_string(actionId_) + "]");
  for (int t = 0; t < count; ++t) {
    const auto& target = targets[size_t(t)];
    if (!target) continue;
    // Positions 6 to 8 are skipped below without this log line: 7 passes silently, 20 is logged,
    // and neither gets effects.
    if (target->miTargetPos > 8 && !stageSlot(target->miTargetPos))
      logAs(frame::LogType::_ErrorLog, "[战斗:通知后端][回合:" + std::to_string(game_.roundId()) + "][动作:" +
                                           std::to_string(actionId_) + "]目标位置不在场上:" +
                                           std::to_string(target->miTargetPos));
    if (!stageSlot(action_->miActionPos) || !stageSlot(target->miTargetPos)) continue;
    RoundCard* attacker = game_.card(action_->miActionPos);
    RoundCard* enemy = game_.card(target->miTargetPos);
    if (!attacker || !enemy) continue;
    changes_.clear();
    // A null entry becomes {99, 0} instead of being left out, so index i in changes_ stays entry i
    // of the target's list.
    if (target->moChgPropertyList)
      for (const auto& c : *target->moChgPropertyList)
        changes_.push_back(c ? PropertyChange{c->miChgPropertyType, c->miTargetValue} : PropertyChange{99, 0});
    CutInput in{&changes_, action_->miSkillID, t, count, attacker->look() != 0, enemy->look() != 0};
    // cut_ is shared by all targets, so its errors, drops and effects are used up before the next
    // pass.
    cutTarget(in, tables_, cut_);
    for (const auto& line : cut_.errors) logAs(frame::LogType::_ErrorLog, line);
    for (const auto& drop : cut_.dropped) {
      if (drop.reason == CutDrop::NoRow) {
        logAs(frame::LogType::_ErrorLog,
              "队列移除,直接跳过了 action.miSkillID : " + std::to_string(action_->miSkillID) + "的播放!");
      } else {
        logAs(frame::LogType::_ErrorLog, "队列移除,由于攻击者样式 " + std::to_string(attacker->look()) + " 位置 " +
                                             std::to_string(attacker->sizeId()) + " 受害者样式 " +
                                             std::to_string(enemy->look()) + " 位置 " + std::to_string(enemy->sizeId()));
      }
    }
    auto& chain = targetList_[size_t(t)];
    for (const auto& c : cut_.effects) {
      // AttackerOnTarget gives attacker and enemy, TargetOnAttacker gives enemy and attacker; any
      // other value makes the enemy act on itself.
      RoundCard* acting = c.acting == Acting::AttackerOnTarget ? attacker : enemy;
      RoundCard* affected = c.acting == Acting::TargetOnAttacker ? attacker : enemy;
      auto effect = PlayEffect::getThis(game_, action_, acting, affected, actionId_);
      effect->e = game_.effectDisplay(c.row);
      effect->isDodge = c.isDodge;
      effect->isCrit = c.isCrit;
      effect->isMY = c.isMY;
      effect->isRunHW = c.isRunHW;
      effect->setInfo(t, c.start, c.end, nullptr, c.runAttack, c.isAOE, random_);
      chain.push_back(effect);
    }
    // The next effect does not exist yet when one is created, so links are set in a second pass.
    // With three effects, 0 gets 1, 1 gets 2, and the last keeps its null link.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
      chain[i]->setInfo(t, chain[i]->startPropertyId(), chain[i]->endPropertyId(), chain[i + 1], chain[i]->runAttack(),
                        chain[i]->isAOE(), random_);
  }
}

void PlayGameItemAction::run() {
  auto keep = shared_from_this();
  if (logging()) logAs(frame::LogType::_Record, "运行播放队列, 影响目标个数:" + std::to_string(targetList_.size()));
  // The effects belong to targetList_, so a strong pointer in their callbacks would form an
  // ownership cycle.
  std::weak_ptr<PlayGameItemAction> weak = keep;
  const uint64_t generation = generation_;
  firsts_.clear();
  for (auto& chain : targetList_)
    if (!chain.empty()) firsts_.push_back(chain.front());
  // The full count and all callbacks are set before any effect starts, since one may report inside
  // runFirst(). With three firsts, an immediate report leaves 2 and the walk still waits.
  firstRunning_ = int(firsts_.size());
  if (firsts_.empty()) {
    logAs(frame::LogType::_Record, "非AOE,运行连贯动作");
    walk(generation);
    return;
  }
  for (auto& first : firsts_) {
    first->firstComplete = [weak, generation] {
      if (auto self = weak.lock()) self->firstDone(generation);
    };
  }
  for (size_t i = 0; i < firsts_.size(); ++i) {
    // The copy keeps the effect alive during runFirst(), even if a callback empties firsts_.
    auto first = firsts_[i];
    first->runFirst();
  }
}

void PlayGameItemAction::firstDone(uint64_t generation) {
  if (generation != generation_) return;
  if (--firstRunning_ > 0) return;
  // A surplus report would take the count below zero and get past the test above; this flag stops
  // it from starting a second walk.
  if (walking_) return;
  walking_ = true;
  walk(generation);
}

// Each call starts at most one chain's remainder and returns; that chain's complete callback
// enters here again for the next one.
void PlayGameItemAction::walk(uint64_t generation) {
  if (generation != generation_) return;
  auto keep = shared_from_this();
  std::weak_ptr<PlayGameItemAction> weak = keep;
  while (walkAt_ < targetList_.size()) {
    // The cursor moves on before the effect runs, so a report from inside runEnd() continues with
    // the following chain.
    auto& chain = targetList_[walkAt_++];
    if (chain.empty()) continue;
    auto first = chain.front();
    if (first->allComplete()) continue;
    first->complete = [weak, generation] {
      if (auto self = weak.lock()) self->walk(generation);
    };
    first->runEnd();
    return;
  }
  if (isComplete_) return;
  logAs(frame::LogType::_Record, "整个动作执行完毕");
  isComplete_ = true;
  // The callback is moved out and the member emptied before the call, so the callback may begin
  // another action and set a new complete without losing it.
  if (auto call = std::move(complete)) {
    complete = nullptr;
    call();
  }
}

}  // namespace view::game
