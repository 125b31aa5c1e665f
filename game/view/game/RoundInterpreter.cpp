#include "game/view/game/RoundInterpreter.h"

#include <algorithm>

#include <climits>
#include <vector>

#include "game/view/game/AttackNumber.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/PlayGameEffectItem.h"
#include "game/view/game/PlayGameGound.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/StageRoundBoard.h"
#include "game/view/game/WarCard.h"
#include "game/view/game/WavePieces.h"

namespace view::game {

namespace {

// The round interpreter over the stage: the round's players on a StageRoundBoard.
class StageRounds final : public RoundInterpreter {
 public:
  explicit StageRounds(GameStage& stage)
      : stage_(stage), board_(std::make_unique<StageRoundBoard>(stage)), ground_(std::make_shared<PlayGameGound>(*board_)) {}
  ~StageRounds() override { PlayEffect::clearAll(); }

  void setGameModel(const ::model::GameModel&) override {}
  void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round) override { ground_->setItem(std::move(round)); }
  void runBuff(std::function<void()> buffRunOver) override {
    ground_->buffRunOver = std::move(buffRunOver);
    ground_->runBuff();
  }
  void runAction(std::function<void()> actionsRunOver) override {
    ground_->actionsRunOver = std::move(actionsRunOver);
    ground_->runAction();
  }
  int32_t liveEffects() const override { return PlayEffect::playNum(); }
  bool oneShotPlaying() const override { return board_->effect().hasLib1Play(); }
  void stopEffects() override {
    PlayEffect::clearAll();
    board_->effect().stopAll();
  }
  void prepare(const std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>>& rounds) override {
    pieces_ = wavePieces(rounds, *board_);
    nextMovie_ = nextSound_ = nextCard_ = 0;
  }
  bool prepareNext() override {
    // The movies first, one a call: each may be inflated from the pack. A movie without data costs the
    // call nothing, so the next is tried at once.
    while (nextMovie_ < pieces_.movies.size())
      if (board_->effect().prepare(pieces_.movies[nextMovie_++])) return true;
    if (nextSound_ < pieces_.sounds.size()) {
      services().prefetchSound(pieces_.sounds[nextSound_++]);
      return true;
    }
    // The grey copies a death shows, a card a call.
    while (nextCard_ < GameStage::kSlots.size())
      if (auto card = stage_.card(GameStage::kSlots[nextCard_++]); card && card->prepareDeath()) return true;
    return false;
  }
  std::shared_ptr<rt::DisplayObject> playBuff(WarCard& card, uint32_t skillId) override {
    auto item = board_->effect().playBuff(skillId, card);
    if (!item || !item->m) return nullptr;
    std::erase_if(buffs_, [](const auto& b) { return b.expired(); });
    buffs_.push_back(item);
    return item->m;
  }
  void dropBuff(const std::shared_ptr<rt::DisplayObject>& icon) override {
    for (auto it = buffs_.begin(); it != buffs_.end(); ++it) {
      auto item = it->lock();
      if (!item || item->m != icon) continue;
      buffs_.erase(it);
      item->playOver();
      return;
    }
  }
  void showHeal(WarCard& card, uint32_t amount) override {
    auto* shown = board_->card(card.sizeId());
    if (!shown || !board_->isPlay()) {
      card.mcBlood->setHp(std::min<int64_t>(card.mcBlood->hp() + amount, card.mcBlood->maxHp()));
      return;
    }
    // The number raises the bar as it shows.
    AttackNumber::addNumber(*board_, static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)), false,
                            AttackNumber::startPoint(*shown), AttackNumber::cardCenter(*shown), shown);
  }

 private:
  GameStage& stage_;
  std::unique_ptr<StageRoundBoard> board_;
  std::shared_ptr<PlayGameGound> ground_;
  // The buff movies standing on cards, to end the one a card lets go.
  std::vector<std::weak_ptr<PlayGameEffectItem>> buffs_;
  WavePieces pieces_;
  size_t nextMovie_ = 0, nextSound_ = 0, nextCard_ = 0;
};

}  // namespace

std::shared_ptr<RoundInterpreter> makeRoundInterpreter(GameStage& stage) {
  return std::make_shared<StageRounds>(stage);
}

}  // namespace view::game
