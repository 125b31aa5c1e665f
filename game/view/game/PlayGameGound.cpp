/*
 * Steps through one round by index. setItem loads the round, runBuff gathers the type 3 actions of
 * all cards into one batch, and runAction then walks the list from the start, with step as its
 * engine. Actions that take time get a callback that calls step again, while skipped ones let the
 * loop run on. Callbacks are bound to the generation that setItem raises, so late reports from an
 * earlier round have no effect.
 */
#include "game/view/game/PlayGameGound.h"

#include <string>
#include <string_view>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"

namespace view::game {

namespace {
// A slot number the battle data may name: the stage slots and the own bench.
bool wireSlot(uint32_t slot) { return slot <= 8 || (slot >= 128 && slot <= 133); }
// Lines of every round are only made while the log is kept.
bool logging() { return frame::g::log().isLog; }
void logRecord(std::string_view text) {
  if (logging()) view::log(frame::LogType::_Record, text);
}
}  // namespace

void PlayGameGound::logError(const std::string& text) const {
  view::logError(text);
}

void PlayGameGound::setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round) {
  round_ = std::move(round);
  // Raised before the state is cleared for the new round; callbacks made by thisRound compare
  // against it and drop out when it differs.
  ++generation_;
  buffComplete_ = actionsComplete_ = false;
  index_ = 0;
  running_ = 0;
  batch_.clear();
  runningPlayers_.clear();
  current_.reset();
}

size_t PlayGameGound::actionCount() const {
  return round_ && round_->moActions ? round_->moActions->size() : 0;
}

std::shared_ptr<::game::net::Stru_COMBAT_ACTION> PlayGameGound::actionAt(int index) const {
  if (index < 0 || size_t(index) >= actionCount()) return nullptr;
  return (*round_->moActions)[size_t(index)];
}

void PlayGameGound::collect(const std::shared_ptr<::game::net::Stru_COMBAT_ACTION>& action) {
  RoundCard* card = stageSlot(action->miActionPos) ? game_.card(action->miActionPos) : nullptr;
  if (!card) return;
  // One player per card: ticks for slots 2, 5 and 2 make two players, the first holding two ticks,
  // so cards run side by side while a card's own ticks stay together in order.
  for (auto& [owner, player] : batch_)
    if (owner == card) {
      player->pushAttack(action);
      return;
    }
  auto player = std::make_shared<PlayGameItemBuff>(game_, *card, index_);
  player->pushAttack(action);
  batch_.emplace_back(card, std::move(player));
}

void PlayGameGound::runBuff() {
  // The scan goes on from index_, so it relies on setItem having put it at 0, and it leaves index_
  // at the end of the list.
  for (; size_t(index_) < actionCount(); ++index_) {
    auto action = actionAt(index_);
    if (!action || action->miActionType != 3 || !stageSlot(action->miActionPos)) continue;
    RoundCard* card = game_.card(action->miActionPos);
    if (card && card->look() != 0) collect(action);
  }
  playBatch();
}

void PlayGameGound::playBatch() {
  auto keep = shared_from_this();
  if (logging())
    logRecord("[战斗][回合:" + std::to_string(game_.roundId()) + "] 播放 Buff 队列 buffNum : " + std::to_string(running_));
  runningPlayers_ = std::move(batch_);
  batch_.clear();
  // A copy, because a player may report during run and the callback can reach setItem or another
  // batch, both of which change runningPlayers_.
  auto players = runningPlayers_;
  // The full count is set before the first player starts. Counting up inside the loop would let a
  // player that reports at once bring it to 0 while others have not begun.
  running_ = int(players.size());
  auto over = thisRound([](PlayGameGound& self) {
    self.buffComplete_ = true;
    if (self.buffRunOver) {
      auto call = self.buffRunOver;  // may be replaced while it runs
      call();
    }
  });
  if (players.empty()) {
    logRecord("无 Buff");
    over();
    return;
  }
  for (auto& entry : players) {
    entry.second->run(thisRound([over](PlayGameGound& self) {
      if (--self.running_ <= 0) over();
    }));
  }
}

void PlayGameGound::runAction() {
  // step raises the index before it reads, so -1 makes it begin with action 0.
  index_ = -1;
  step();
}

void PlayGameGound::step() {
  auto keep = shared_from_this();
  // A player that reports inside its own start lets the running step go on instead of nesting.
  if (inStep_) {
    resumedInside_ = true;
    return;
  }
  inStep_ = true;
  auto next = thisRound([](PlayGameGound& self) { self.step(); });
  ++index_;
  while (size_t(index_) < actionCount()) {
    auto action = actionAt(index_);
    // Cleared for each action, so that a report is credited to the action that is starting now.
    resumedInside_ = false;
    bool waits = false;
    if (!action) {
      logError("[战斗:通知后端][回合:" + std::to_string(game_.roundId()) + "][动作:" + std::to_string(index_) + "]动作为空");
    } else {
      switch (action->miActionType) {
        case 0:
        case 1:
        case 2: {
          if (!wireSlot(action->miActionPos)) {
            logError("[战斗:通知后端][回合:" + std::to_string(game_.roundId()) + "][动作:" + std::to_string(index_) +
                     "]动作位置不在场上:" + std::to_string(action->miActionPos));
            // Leaves the switch with `waits` still false, so the loop moves on to the next action.
            break;
          }
          current_ = takeAction();
          current_->begin(action, index_, game_.random());
          current_->complete = next;
          // This local pointer keeps the player alive through run, even if a callback inside it
          // clears or replaces current_.
          auto player = current_;
          player->run();
          waits = true;
          break;
        }
        case 3: logRecord("属于Buff部分,跳过!"); break;
        case 4: {
          collect(action);
          auto following = actionAt(index_ + 1);
          // Neighbouring ticks are gathered and played as one batch at the last of them. With
          // types 0, 4, 4, 1, index 1 is only collected and index 2 starts the batch; the end of
          // the list or an empty action closes a run too.
          if (!following || following->miActionType != 4) {
            // This replaces the callback set for the start-of-round buffs, so the owner has to set
            // buffRunOver again before the next runBuff. An empty batch reports at once and the
            // loop continues.
            buffRunOver = next;
            playBatch();
            waits = true;
          }
          break;
        }
        // Waits even when the entry is skipped, since skipping also reports through step.
        case 5: benchEntry(*action); waits = true; break;
        default:
          logError("[战斗:通知后端][回合:" + std::to_string(game_.roundId()) + "][动作:" + std::to_string(index_) +
                   "]动作类型未知:" + std::to_string(action->miActionType));
          break;
      }
    }
    // Nothing has reported yet: the loop is left with index_ on this action, and the later
    // callback enters step, which moves to the next one.
    if (waits && !resumedInside_) {
      inStep_ = false;
      return;
    }
    if (waits) {
      // It reported already: the step it asked for is this one going on.
      ++index_;
      continue;
    }
    ++index_;
  }
  inStep_ = false;
  // A step that arrives after the end stops here, so actionsRunOver is called once per round.
  if (actionsComplete_) return;
  logRecord("runActionId数超出,完成本 round!");
  actionsComplete_ = true;
  if (actionsRunOver) {
    auto call = actionsRunOver;
    call();
  }
}

std::shared_ptr<PlayGameItemAction> PlayGameGound::takeAction() {
  // One nobody else holds any more: its last action is over (a late call of it finds a newer action).
  for (const auto& kept : actions_)
    if (kept.use_count() == 1) return kept;
  auto made = std::make_shared<PlayGameItemAction>(game_);
  if (actions_.size() < kKeptActions) actions_.push_back(made);
  return made;
}

void PlayGameGound::benchEntry(const ::game::net::Stru_COMBAT_ACTION& action) {
  auto next = thisRound([](PlayGameGound& self) { self.step(); });
  auto skip = [&](const std::string& why) {
    logError("[战斗:通知后端][回合:" + std::to_string(game_.roundId()) + "][动作:" + std::to_string(index_) + "]替补入场跳过:" +
             why);
    next();
  };
  if (!action.moTargets || action.moTargets->empty() || !action.moTargets->front()) return skip("没有目标");
  const uint32_t source = action.moTargets->front()->miTargetPos;
  const uint32_t slot = action.miActionPos;
  if (!stageSlot(slot)) return skip("入场位置 " + std::to_string(slot));
  std::optional<CardValues> values;
  // Sources 0 to 8 name a bench card directly, and 128 to 133 map to opposite(0) to opposite(5),
  // so 130 asks for index 2. Numbers from 9 to 127 or above 133 skip the entry.
  if (source < 100) {
    if (source > 8) return skip("替补位置 " + std::to_string(source));
    values = game_.benchCard(source);
  } else {
    if (source < 128 || source > 133) return skip("替补位置 " + std::to_string(source));
    values = game_.opposite(source - 128);
  }
  if (!values || values->look == 0) return skip("没有卡牌 " + std::to_string(source));
  game_.enterCard(slot, *values, next);
}

}  // namespace view::game
