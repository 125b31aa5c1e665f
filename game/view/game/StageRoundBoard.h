#pragma once
// StageRoundBoard: the battle stage as the round's players see it. A RoundCard over each of the twelve
// WarCards, the stage's layers, the configuration tables through the read model, and the effect players
// the replay needs. Motions, sounds, the skill banner, the shake and the glyph numbers have no stage
// counterpart yet: a motion ends at once, the others show nothing.

#include <map>
#include <memory>
#include <random>

#include "game/view/game/GameStage.h"
#include "game/view/game/PlayGameBuff.h"
#include "game/view/game/PlayGameDeath.h"
#include "game/view/game/PlayGameEffect.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/WarCard.h"

namespace view::game {

class StageRoundCard final : public RoundCard {
 public:
  explicit StageRoundCard(std::shared_ptr<WarCard> card) : card_(std::move(card)) {}
  uint32_t sizeId() const override { return card_->getSize(); }
  uint32_t look() const override { return card_->planId(); }
  bool isBoss() const override { return card_->isBoss(); }
  rt::Point home() const override { return rt::Point(card_->initX, card_->initY); }
  std::shared_ptr<rt::DisplayObject> display() const override { return card_; }
  double pictureScaleX() const override;
  double pictureScaleY() const override;
  CardBlood& blood() override { return *card_->mcBlood; }
  void addBuff(uint32_t id) override { card_->addBuff(id); }
  void delBuff(uint32_t id) override { card_->delBuff(id); }
  void removeAllBuff() override { card_->removeAllBuff(); }
  void pushXiXie(int32_t amount) override;
  void rotateIng(bool on) override { card_->rotateIng(on); }

 private:
  std::shared_ptr<WarCard> card_;
};

class StageRoundBoard final : public RoundBoard {
 public:
  // The stage outlives the board (the stage's driver holds the board's interpreter).
  StageRoundBoard(GameStage& stage, uint32_t seed = 1);

  RoundCard* card(uint32_t slot) override;
  bool isPlay() const override;
  double playSpeed() const override { return GameStage::playSpeed(); }
  double random() override;
  int32_t roundId() const override { return roundId_; }
  void setRoundId(int32_t id) { roundId_ = id; }
  void countDrop(DropKind) override {}
  bool simpleDisplay() const override { return false; }

  double stageWidth() const override { return 640; }
  double stageHeight() const override { return 960; }
  double visibleWidth() const override { return 640; }
  rt::Point sideCentre(bool ownSide) const override { return {0, ownSide ? 240.0 : -240.0}; }
  rt::Point strikingPoint(RoundCard& card, RoundCard& other) const override;

  std::shared_ptr<rt::DisplayObjectContainer> effectLayer() override { return stage_.effect(); }
  std::shared_ptr<rt::DisplayObjectContainer> numberLayer() override { return stage_.attNumber(); }

  std::optional<EffectRow> effectDisplay(uint32_t id) const override;
  std::optional<uint32_t> skillEffectId(uint32_t skillId) const override;
  std::optional<model::EffectFPSModel> effectMovie(uint32_t id) const override;
  std::shared_ptr<lib::BitmapMovieData> movieData(const std::string&) override { return nullptr; }
  void drawNumber(rt::DisplayObjectContainer&, const std::string&, const std::string&) override {}
  std::shared_ptr<rt::BitmapData> missImage() override { return nullptr; }

  void move(Motion motion, RoundCard& card, RoundCard* other, double random, std::function<void()> done) override;
  void playSound(const std::string&) override {}
  void skillBanner(rt::Point, uint32_t) override {}
  void shake(double) override {}

  std::optional<CardValues> benchCard(uint32_t) override { return std::nullopt; }
  std::optional<CardValues> opposite(uint32_t) override { return std::nullopt; }
  void enterCard(uint32_t slot, const CardValues& values, std::function<void()> done) override;

  PlayGameEffect& effect() override { return effect_; }
  PlayGameDeath& death() override { return death_; }
  PlayGameBuff& buffEffect() override { return buff_; }

 private:
  GameStage& stage_;
  std::mt19937 random_;
  int32_t roundId_ = 0;
  std::map<uint32_t, std::unique_ptr<StageRoundCard>> cards_;
  PlayGameEffect effect_;
  PlayGameDeath death_;
  PlayGameBuff buff_;
};

}  // namespace view::game
