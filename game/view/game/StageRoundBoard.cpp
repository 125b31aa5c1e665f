#include "game/view/game/StageRoundBoard.h"

#include <algorithm>

#include "game/view/ScreenServices.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/RoundRows.h"
#include "ui/display/BitmapSprite.h"

namespace view::game {

double StageRoundCard::pictureScaleX() const { return card_->card() ? card_->card()->scaleX() : 1; }
double StageRoundCard::pictureScaleY() const { return card_->card() ? card_->card()->scaleY() : 1; }

void StageRoundCard::pushXiXie(int32_t amount) {
  // A negative amount from the wire heals nothing.
  if (amount > 0) card_->pushXiXie(static_cast<uint32_t>(amount));
}

StageRoundBoard::StageRoundBoard(GameStage& stage, uint32_t seed)
    : stage_(stage), random_(seed), effect_(*this), death_(*this), buff_(*this) {}

RoundCard* StageRoundBoard::card(uint32_t slot) {
  auto warCard = stage_.card(slot);
  if (!warCard) return nullptr;
  auto& held = cards_[slot];
  if (!held) held = std::make_unique<StageRoundCard>(warCard);
  return held.get();
}

bool StageRoundBoard::isPlay() const { return PlayGame::isPlay; }

double StageRoundBoard::random() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

rt::Point StageRoundBoard::strikingPoint(RoundCard& card, RoundCard& other) const {
  // In front of the other card, on the attacker's side.
  const rt::Point at = other.home();
  const bool ownAttacker = card.sizeId() < 128;
  return rt::Point(at.x, at.y + (ownAttacker ? 120.0 : -120.0));
}

std::optional<EffectRow> StageRoundBoard::effectDisplay(uint32_t id) const {
  auto read = services().read();
  if (!read || id == 0) return std::nullopt;
  auto row = read->effectDisplay().getItem("id", double(id));
  if (!row) return std::nullopt;
  return effectRowOf(*row);
}

std::optional<uint32_t> StageRoundBoard::skillEffectId(uint32_t skillId) const {
  auto read = services().read();
  if (!read || skillId == 0) return std::nullopt;
  auto row = read->skillActive().getItem("id", double(skillId));
  if (!row) return std::nullopt;
  return row->Effect_id();
}

std::optional<model::EffectFPSModel> StageRoundBoard::effectMovie(uint32_t id) const {
  auto read = services().read();
  if (!read || id == 0) return std::nullopt;
  return read->effectFPS().getItem("id", double(id));
}

void StageRoundBoard::move(Motion, RoundCard&, RoundCard*, double, std::function<void()> done) {
  // No card motion on the stage yet: the motion ends where it starts.
  if (done && isPlay()) done();
}

void StageRoundBoard::enterCard(uint32_t slot, const CardValues& values, std::function<void()> done) {
  // A slot that is none of the twelve enters nothing, and the round goes on.
  if (stage_.card(slot)) stage_.addSizeCard(slot, values.look, false, values.hp, values.rage);
  if (done) done();
}

}  // namespace view::game
