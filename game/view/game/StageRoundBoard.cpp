/*
 * Joins the round's players to the real stage. Lookups go through the read model and the user's
 * info and answer with an empty optional when something is absent, while motions, sounds, banners
 * and shakes are passed on to the players that perform them. Steps that take time carry a
 * StepDone, which has to reach exactly one player, because the round continues from it. Card
 * wrappers and the miss image are made on first use and then kept.
 */
#include "game/view/game/StageRoundBoard.h"

#include <algorithm>

#include "game/model/BattleModel.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/PlayGameSoundItem.h"
#include "game/view/game/PlayTibuEffect.h"
#include "game/view/game/RoundRows.h"
#include "game/view/game/SkillStartPlay.h"
#include "game/view/game/TeamSize.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapSprite.h"
#include "ui/language/LanguageManage.h"
#include "ui/tween/ShakeDisplay.h"

namespace view::game {

namespace {

// An entering card as the entry movie sees it; held by the entry's callback until the card shows.
class EnteringCard final : public battle::PlayGameCard {
 public:
  // The adapter shares ownership of the card, so the card outlives the entry movie even if the
  // stage lets go of it.
  explicit EnteringCard(std::shared_ptr<WarCard> card) : card_(std::move(card)) {}
  std::shared_ptr<rt::DisplayObject> cardDisplay() override { return card_; }
  void stopRotate() override { card_->rotateIng(false); }

 private:
  std::shared_ptr<WarCard> card_;
};

}  // namespace

// The scale is that of the picture inside the card, not of the card itself; without a picture it
// counts as 1.
double StageRoundCard::pictureScaleX() const { return card_->card() ? card_->card()->scaleX() : 1; }
double StageRoundCard::pictureScaleY() const { return card_->card() ? card_->card()->scaleY() : 1; }

void StageRoundCard::pushXiXie(int32_t amount) {
  // A negative amount from the wire heals nothing.
  if (amount > 0) card_->pushXiXie(static_cast<uint32_t>(amount));
}

// Members are built in the order the header declares them, so host_ has to stay declared before
// sound_, which takes it. The players given *this receive a board still under construction and
// must not call into it from their constructors.
StageRoundBoard::StageRoundBoard(GameStage& stage, uint32_t seed)
    : stage_(stage),
      random_(seed),
      host_(stage.host()),
      physical_(*this),
      skill_(*this),
      sound_(host_),
      effect_(*this),
      death_(*this),
      buff_(*this) {}

// Either setting is enough: low quality, or movies switched off.
bool StageRoundBoard::simpleDisplay() const {
  const auto sys = services().settings();
  return sys.stageQuality() == "low" || !sys.playMovie();
}

// The stage is asked first, so an unknown slot returns null without leaving an empty entry in
// cards_. The wrapper stays owned by the board, and the returned pointer remains valid as long as
// the board does.
RoundCard* StageRoundBoard::card(uint32_t slot) {
  auto warCard = stage_.card(slot);
  if (!warCard) return nullptr;
  auto& held = cards_[slot];
  if (!held) held = std::make_unique<StageRoundCard>(warCard);
  return held.get();
}

bool StageRoundBoard::isPlay() const { return PlayGame::isPlay; }

double StageRoundBoard::random() {
  // Gives values from 0 up to but not including 1. The same seed repeats the same sequence of
  // draws, so an added or dropped call shifts all later ones.
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

rt::Point StageRoundBoard::strikingPoint(RoundCard& card, RoundCard& other) const {
  return PlayGamePhysicalAttack::getOtherPoint(&card, &other);
}

std::optional<EffectRow> StageRoundBoard::effectDisplay(uint32_t id) const {
  auto read = services().read();
  // Id 0 stands for no effect and is answered without a table lookup.
  if (!read || id == 0) return std::nullopt;
  auto row = read->effectDisplay().getItem("id", double(id));
  if (!row) return std::nullopt;
  return effectRowOf(*row);
}

// First half of the way from a skill to its effect: the id returned here is what effectDisplay
// takes.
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

void StageRoundBoard::countDrop(DropKind kind) {
  auto game = services().info().game();
  switch (kind) {
    case DropKind::Card: game.setDropCard(game.dropCard() + 1); return;
    case DropKind::Other: game.setDropOther(game.dropOther() + 1); return;
    case DropKind::Gold: game.setDropGold(game.dropGold() + 1); return;
  }
}

std::shared_ptr<lib::BitmapMovieData> StageRoundBoard::movieData(const std::string& name) {
  // A movie named by a table resolves only inside the data packs.
  if (!battle::PlayGameSoundItem::playable(name)) return nullptr;
  // The name is a bare file name: "hit" becomes "assets/movie/hit.as3Movie".
  return services().bitmapMovie("assets/movie/" + name + ".as3Movie");
}

void StageRoundBoard::drawNumber(rt::DisplayObjectContainer& into, const std::string& text, const std::string& format) {
  // The container must already be owned by a shared_ptr, since the glyph call needs a shared
  // pointer to it.
  auto container = std::static_pointer_cast<rt::DisplayObjectContainer>(into.shared_from_this());
  ui::language().setDisplayCacheChar(text, format, container, 1, 0, true);
}

std::shared_ptr<rt::BitmapData> StageRoundBoard::missImage() {
  // A picture that could not be had leaves the pointer null, so the next call asks again.
  if (!missImage_) missImage_ = services().picture(kMissArt);
  return missImage_;
}

// Hands done to the one player of the motion. Only strikes, charges and the counter use other, and
// only SkillHurt uses random. A new Motion needs a case here: falling out of the switch would drop
// done uncalled, and the round would wait for it.
void StageRoundBoard::move(Motion motion, RoundCard& card, RoundCard* other, double random, StepDone done) {
  switch (motion) {
    case Motion::SkillSwell: skill_.ordinary(card, std::move(done)); return;
    case Motion::SkillHurt: skill_.ordinarySuffer(card, std::move(done), random); return;
    case Motion::Strike: physical_.ordinary(card, other, std::move(done)); return;
    case Motion::Charge1: physical_.ordinary3_1(card, other, std::move(done)); return;
    case Motion::Charge2: physical_.ordinary3_2(card, other, std::move(done)); return;
    case Motion::Charge3: physical_.ordinary3_3(card, other, std::move(done)); return;
    case Motion::Counter: physical_.counter(card, other, std::move(done)); return;
    case Motion::Hurt: physical_.ordinarySuffer(card, std::move(done)); return;
    case Motion::Hurt1: physical_.ordinarySuffer3_1(card, std::move(done)); return;
    case Motion::Hurt2: physical_.ordinarySuffer3_2(card, std::move(done)); return;
    case Motion::Hurt3: physical_.ordinarySuffer3_3(card, std::move(done)); return;
    case Motion::CounterHurt: physical_.counterSuffer(card, std::move(done)); return;
    case Motion::Dodge: physical_.dodge(card, std::move(done)); return;
    case Motion::WalkBack: physical_.ordinaryBack(card, std::move(done)); return;
    case Motion::ReEntry: physical_.ordinary_3_Back(card, std::move(done)); return;
    case Motion::BuffHurt: skill_.ordinaryBuffSuffer(card, std::move(done)); return;
  }
}

void StageRoundBoard::skillBanner(rt::Point at, uint32_t skillId) {
  SkillStartPlay::playThis(stage_.effectName(), at, skillId, playSpeed());
}

void StageRoundBoard::shake(double distance) {
  // The same distance is used for both axes.
  ui::ShakeDisplay::run(stage_.display(), kShakeRate, kShakeMs, distance, distance);
}

// Follows three links: the bench slot names a team member, the member names a server id, and that
// id finds the role card. With benchSlot 7 and "size7" holding 3, "item3" gives the server id. A
// broken link at any step means no card to enter.
std::optional<CardValues> StageRoundBoard::benchCard(uint32_t benchSlot) {
  auto info = services().info();
  const uint32_t member = info.teamWar().get("size" + std::to_string(benchSlot)).toUint32();
  // Members 0 and 9 both count as no card.
  if (member == 0 || member == 9) return std::nullopt;
  const uint32_t serverId = info.team().get("item" + std::to_string(member)).toUint32();
  if (serverId == 0) return std::nullopt;
  auto card = info.roleCard().getItem("serverId", static_cast<double>(serverId));
  if (!card || card->planId() == 0) return std::nullopt;
  return CardValues{card->planId(), card->health(), services().startRage(serverId)};
}

// The index is the position in the server's list of opponents; no battle, an index past the end or
// a card type of 0 gives nothing.
std::optional<CardValues> StageRoundBoard::opposite(uint32_t index) {
  const auto& battle = GameStage::serverInfo;
  if (!battle || index >= battle->opposites.size()) return std::nullopt;
  const auto& o = battle->opposites[index];
  if (o.miCardTypeID == 0) return std::nullopt;
  return CardValues{o.miCardTypeID, o.miHP, o.miRage};
}

void StageRoundBoard::enterCard(uint32_t slot, const CardValues& values, StepDone done) {
  auto warCard = stage_.card(slot);
  // A slot that is none of the twelve enters nothing, and the round goes on.
  if (!warCard) {
    // Here done runs before enterCard returns, so callers must be ready for an immediate callback.
    if (done) done();
    return;
  }
  // The slot is filled before the movie is made, so the movie works on the new card's look and
  // values. The entrant's hp is passed twice, as the fourth and the last argument.
  stage_.addSizeCard(slot, values.look, false, values.hp, values.rage, values.hp);
  const auto at = TeamSize::getSizePoint(slot);
  warCard->setX(at.x);
  warCard->setY(at.y);
  // Hidden before the entry movie starts, so the card does not stand in its place ahead of its own
  // entrance.
  warCard->setVisible(false);
  warCard->rotateIng(false);
  auto entering = std::make_shared<EnteringCard>(warCard);
  auto entry = std::make_shared<battle::PlayTibuEffect>(host_, entering, static_cast<int32_t>(slot));
  entry->run([entering, done = std::move(done)] {
    if (done) done();
  });
}

}  // namespace view::game
