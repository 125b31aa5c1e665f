#pragma once
// StageRoundBoard: the battle stage as the round's players see it. A RoundCard over each of the twelve
// WarCards, the stage's layers, the configuration tables through the read model, and the effect players
// the replay needs: the card motions, the battle sounds, the skill banner, the field's shake, the numbers in
// cached glyphs, the effect movies of the data pack, and the bench and opponent entries with their entry
// movie.

#include <map>
#include <memory>
#include <random>

#include "game/view/game/GameStage.h"
#include "game/view/game/PlayGameBuff.h"
#include "game/view/game/PlayGameDeath.h"
#include "game/view/game/PlayGameEffect.h"
#include "game/view/game/PlayGamePhysicalAttack.h"
#include "game/view/game/PlayGameSkillAttack.h"
#include "game/view/game/PlayGameSound.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/WarCard.h"
#include "game/view/game/StepDone.h"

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
  // Counts a revealed drop in the battle's counters, which the battle screen shows.
  void countDrop(DropKind kind) override;
  bool simpleDisplay() const override;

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
  std::shared_ptr<lib::BitmapMovieData> movieData(const std::string& name) override;
  void drawNumber(rt::DisplayObjectContainer& into, const std::string& text, const std::string& format) override;
  std::shared_ptr<rt::BitmapData> missImage() override;

  void move(Motion motion, RoundCard& card, RoundCard* other, double random, StepDone done) override;
  void playSound(const std::string& name) override { sound_.playSound(name); }
  void skillBanner(rt::Point at, uint32_t skillId) override;
  void shake(double distance) override;

  std::optional<CardValues> benchCard(uint32_t benchSlot) override;
  std::optional<CardValues> opposite(uint32_t index) override;
  void enterCard(uint32_t slot, const CardValues& values, StepDone done) override;

  PlayGamePhysicalAttack& physicalAttack() { return physical_; }
  PlayGameSkillAttack& skillAttack() { return skill_; }
  // The stage as the sounds, the wave banner and the entry movie see it.
  const std::shared_ptr<battle::PlayGameHost>& host() const { return host_; }

  static constexpr int kShakeRate = 24;
  static constexpr double kShakeMs = 400;
  static constexpr const char* kMissArt = "art/miss.png";

  PlayGameEffect& effect() override { return effect_; }
  PlayGameDeath& death() override { return death_; }
  PlayGameBuff& buffEffect() override { return buff_; }

 private:
  GameStage& stage_;
  std::mt19937 random_;
  int32_t roundId_ = 0;
  std::map<uint32_t, std::unique_ptr<StageRoundCard>> cards_;
  std::shared_ptr<battle::PlayGameHost> host_;
  PlayGamePhysicalAttack physical_;
  PlayGameSkillAttack skill_;
  battle::PlayGameSound sound_;
  std::shared_ptr<rt::BitmapData> missImage_;
  PlayGameEffect effect_;
  PlayGameDeath death_;
  PlayGameBuff buff_;
};

}  // namespace view::game
