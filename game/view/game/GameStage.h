#pragma once
// GameStage: the playing field of a battle. It owns the battle's display layers, the background picture and
// the twelve card slots, fills them from the player's war team and the battle data, and holds the static
// battle state every battle class reads: the battle being replayed, the play speed and the auto mode. It is
// a plain object, published as the named object "GameStage"; its display lies under the battle screen's own
// controls. The stage makes the replay driver.
//
// Play speed: setPlaySpeed is the one place where the replay's time bases change: the tween queues' time
// scale, the timed sequences' global speed, and every follower registered with followSpeed (the effect
// movies re-set their frame rates there). movieRate and delay give the speed-scaled rate and wait.
//
// EXAMPLE:
//   auto stage = GameStage::create(screen);          // the battle screen's own container
//   GameStage::serverInfo = publishedBattle();
//   stage->setBg(3);
//   stage->addCard();
//   stage->playGame->run();

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/value/NativeObject.h"
#include "game/view/game/PlayGameHost.h"

namespace game::model {
class BattleModel;
}

namespace view::game {

class PlayGame;
class RoundInterpreter;
class WarCard;

class GameStage : public rt::NativeObject {
  RT_CLASS(GameStage, rt::NativeObject, "view.game.GameStage")

 public:
  // Builds the stage into `container` (at index 0, the bottom) with its driver; `interpreter` null takes the
  // program's (makeRoundInterpreter).
  static std::shared_ptr<GameStage> create(const std::shared_ptr<rt::Sprite>& container,
                                           std::shared_ptr<RoundInterpreter> interpreter = nullptr);
  ~GameStage() override;

  // ---- Static battle state
  static std::shared_ptr<::game::model::BattleModel> serverInfo;
  static bool isAuto;
  static uint32_t speedUser;
  static double playSpeed();
  // Stores the speed and applies it to every time base of the replay (again when unchanged).
  static void setPlaySpeed(double v);
  // The time bases back to real time, the stored speed kept (a stopped replay).
  static void resetTimeBases();
  // Runs `follower` with the speed at every setPlaySpeed until the token goes.
  [[nodiscard]] static rt::Subscription followSpeed(std::function<void(double speed)> follower);
  // A movie's frame rate at the play speed: the whole part of base × speed.
  static double movieRate(double baseRate);
  // A battle wait at the play speed.
  static double delay(double ms);

  // ---- Display
  const std::shared_ptr<rt::Sprite>& display() const { return display_; }
  const std::shared_ptr<rt::Sprite>& cardDisplay() const { return cardDisplay_; }
  const std::shared_ptr<rt::Sprite>& effect() const { return effect_; }
  const std::shared_ptr<rt::Sprite>& effectName() const { return effectName_; }
  const std::shared_ptr<rt::Sprite>& attNumber() const { return attNumber_; }
  const std::shared_ptr<rt::Sprite>& other() const { return other_; }
  // The stage as the battle sounds, the wave banner and the entry movie see it.
  const std::shared_ptr<battle::PlayGameHost>& host() const { return host_; }
  // The card of a slot (0 to 5, 128 to 133), null for any other number.
  std::shared_ptr<WarCard> card(uint32_t sizeId) const;
  // The twelve slots in order: 0 to 5, then 128 to 133.
  static constexpr std::array<uint32_t, 12> kSlots = {0, 1, 2, 3, 4, 5, 128, 129, 130, 131, 132, 133};

  // ---- Background
  void setBg(int32_t bgId);
  // The picture of background `id`.
  static std::string bgPath(int32_t id);
  // Makes the doubled part of background `id` (its decoded `picture`) while another screen stands, for the
  // next setBg of the same picture, so the battle's opening frame does not; forgetPreparedBg lets it go
  // when no battle follows.
  static void prepareBg(int32_t id, const std::shared_ptr<rt::BitmapData>& picture);
  // Keeps a piece the battle's first frames take (a picture or movie decoded while another screen stood)
  // until the battle's screen leaves: the packs hold what they decode weakly.
  static void holdAhead(std::shared_ptr<const void> piece);
  // Lets the prepared background, the held pieces and the cards' pictures made ahead go: no battle follows,
  // or it has ended.
  static void forgetPreparedBg();
  void clearBg();
  int32_t bgId() const { return bgId_; }

  // ---- Slots
  void addCard();
  // As addCard, each card's picture left to WarCard::preparePicture: for an opening that shows the cards one
  // after another, so the frame that opens the screen makes only the first's.
  void addCardPicturesLater();
  // Starts decoding the picture of the opponent entry `entry` of the battle (addCard does for every entry);
  // false past the last entry.
  bool prefetchEnemyPicture(size_t entry) const;
  void prefetchEnemyPictures() const;
  void addSelfCard(uint32_t sizeId);
  void addSizeCard(uint32_t sizeId, uint32_t pId, bool isBoss, uint32_t hp, uint32_t rage, uint32_t maxHP = 0);
  void delCard();
  void clearCard();

  std::shared_ptr<PlayGame> playGame;

  static constexpr double kBgDoubleBelow = 788;
  // How far a shake moves the stage: the doubled background is kept that far past what the display shows.
  static constexpr double kBgShakeReach = 24;

 protected:
  GameStage() = default;

 private:
  void build(const std::shared_ptr<rt::Sprite>& container);
  // The part of a picture `width` x `height` placed at `atX`, `atY` of the screen that the stage can show,
  // in the picture's pixels; empty when none (or the stage has no size yet).
  static rt::Rectangle shownPart(double width, double height, double atX, double atY);
  // Where the stage's display stands (the screen's centre) while no shake moves it.
  static rt::Point restOrigin();

  std::shared_ptr<battle::PlayGameHost> host_;
  std::shared_ptr<rt::Sprite> display_;
  std::shared_ptr<rt::Sprite> cardDisplay_;
  std::shared_ptr<rt::Sprite> effect_;
  std::shared_ptr<rt::Sprite> effectName_;
  std::shared_ptr<rt::Sprite> attNumber_;
  std::shared_ptr<rt::Sprite> other_;
  std::array<std::shared_ptr<WarCard>, 12> cards_;
  int32_t bgId_ = -1;
  std::shared_ptr<rt::Bitmap> bg_;
  bool picturesLater_ = false;  // while addCardPicturesLater runs
};

}  // namespace view::game
