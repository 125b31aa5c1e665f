#pragma once
// RoundBoard and RoundCard: what the round's players (the round interpreter, the action and buff players,
// the hit effects, the effect movies, numbers, heal pulse and death) need of the battle stage, its twelve
// cards and the neighbours the replay driver owns (card motions, sounds, the skill banner, the bench entry).
// The stage implements them; tests use a fake board. The board outlives every player it is handed to.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Point.h"
#include "game/model/read_skill.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/StepDone.h"

namespace lib {
class BitmapMovieData;
}

namespace view::game {

class CardBlood;
class PlayGameBuff;
class PlayGameDeath;
class PlayGameEffect;

// One effectDisplay row, as the hit effect reads it (a column the row lacks reads 0 or "").
struct EffectRow {
  uint32_t id = 0;
  uint32_t zsSkillOpenType = 0, zsSkillTime = 0;
  uint32_t locusId = 0, locusTime = 0;
  uint32_t attackMoveType = 0, attackMoveTime = 0;
  uint32_t attackSkillId = 0, attackSkillTime = 0;
  std::string attackSound;
  uint32_t attackSoundTime = 0;
  uint32_t showNumber = 0;
  uint32_t enemyMoveTime = 0;
  uint32_t enemySkillId = 0, enemySkillTime = 0;
  std::string enemySound;
  uint32_t enemySoundTime = 0;
  uint32_t screenEffect = 0, screenEffectTime = 0;
};

// The look, HP and rage a card enters with.
struct CardValues {
  uint32_t look = 0;
  uint32_t hp = 0;
  uint32_t rage = 0;
};

// The card motions of the battle (the physical and skill attack players). Each ends by calling done,
// and never calls it while no replay runs.
enum class Motion {
  SkillSwell,   // the card swells and shrinks at home
  SkillHurt,    // the skill shake; the random number picks the variant, 0 draws a fresh one
  Strike,       // dash to the striking point in front of `other` and strike
  Charge1,      // attack types 4, 5, 6: the charges across the screen
  Charge2,
  Charge3,
  Counter,      // strike where it stands
  Hurt,         // the physical recoil
  Hurt1,        // the recoils of the charges
  Hurt2,
  Hurt3,
  CounterHurt,  // knocked back where it stands
  Dodge,
  WalkBack,     // back home after a strike
  ReEntry,      // back in from the screen edge
  BuffHurt,     // the hurt shake of a buff tick
};

class RoundCard {
 public:
  virtual ~RoundCard() = default;
  virtual uint32_t sizeId() const = 0;  // 0 to 5 own, 128 to 133 enemy
  virtual uint32_t look() const = 0;    // 0 while the slot shows no card
  virtual bool isBoss() const = 0;
  virtual rt::Point home() const = 0;   // initX, initY
  // The card's display object: position, scale, rotation and its place in the card layer.
  virtual std::shared_ptr<rt::DisplayObject> display() const = 0;
  // The card picture's scale; 1 without a picture.
  virtual double pictureScaleX() const = 0;
  virtual double pictureScaleY() const = 0;
  virtual CardBlood& blood() = 0;
  virtual void addBuff(uint32_t id) = 0;
  virtual void delBuff(uint32_t id) = 0;
  virtual void removeAllBuff() = 0;
  // Queues a lifesteal amount, shown as a heal number on the card.
  virtual void pushXiXie(int32_t amount) = 0;
  virtual void rotateIng(bool on) = 0;
};

class RoundBoard {
 public:
  virtual ~RoundBoard() = default;

  // The stage card of a slot, or null for a slot that is none of the twelve.
  virtual RoundCard* card(uint32_t slot) = 0;

  // A replay runs; every callback gives up when it does not.
  virtual bool isPlay() const = 0;
  virtual double playSpeed() const = 0;  // 1, 2 or 3
  // The seeded random source, uniform in [0, 1).
  virtual double random() = 0;
  virtual int32_t roundId() const = 0;
  virtual void countDrop(DropKind kind) = 0;
  // Stage quality "low" or movies off: numbers and misses do not move.
  virtual bool simpleDisplay() const = 0;

  // Geometry, relative to the battle display's centre.
  virtual double stageWidth() const = 0;
  virtual double stageHeight() const = 0;
  virtual double visibleWidth() const = 0;  // stageEndX - stageStartX
  virtual rt::Point sideCentre(bool ownSide) const = 0;
  virtual rt::Point strikingPoint(RoundCard& card, RoundCard& other) const = 0;

  virtual std::shared_ptr<rt::DisplayObjectContainer> effectLayer() = 0;
  virtual std::shared_ptr<rt::DisplayObjectContainer> numberLayer() = 0;

  // Tables.
  virtual std::optional<EffectRow> effectDisplay(uint32_t id) const = 0;
  virtual std::optional<uint32_t> skillEffectId(uint32_t skillId) const = 0;
  virtual std::optional<model::EffectFPSModel> effectMovie(uint32_t id) const = 0;
  // The frames of "assets/movie/" + name, or null.
  virtual std::shared_ptr<lib::BitmapMovieData> movieData(const std::string& name) = 0;
  // Lays out a number's text in cached glyphs of a text format into the container: centred, no spacing,
  // smoothed (the language pack's setDisplayCacheChar).
  virtual void drawNumber(rt::DisplayObjectContainer& into, const std::string& text, const std::string& format) = 0;
  // "art/miss.png", read once.
  virtual std::shared_ptr<rt::BitmapData> missImage() = 0;

  // Neighbours.
  virtual void move(Motion motion, RoundCard& card, RoundCard* other, double random, StepDone done) = 0;
  virtual void playSound(const std::string& name) = 0;
  virtual void skillBanner(rt::Point at, uint32_t skillId) = 0;
  // Shakes the battle display for 400 ms by up to `distance` px.
  virtual void shake(double distance) = 0;

  // The bench entry: the card behind an own bench slot, the opponent entry of the battle data, and the
  // entry itself (the card put into the slot, hidden, then the entry movie; done once it shows).
  virtual std::optional<CardValues> benchCard(uint32_t benchSlot) = 0;
  virtual std::optional<CardValues> opposite(uint32_t index) = 0;
  virtual void enterCard(uint32_t slot, const CardValues& values, StepDone done) = 0;

  // The effect players the replay driver owns.
  virtual PlayGameEffect& effect() = 0;
  virtual PlayGameDeath& death() = 0;
  virtual PlayGameBuff& buffEffect() = 0;
};

}  // namespace view::game
