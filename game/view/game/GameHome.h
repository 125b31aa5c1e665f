#pragma once
// GameHome: the battle screen (item "view_game"). It takes the fetched battle from "PlayGameInfo", lays the
// battle stage under its own controls, sets the battle music and background, shows the drop counters and the
// round, plays the opening in which the leader charges onto the field, an optional story, and hands over to
// the replay driver. Its one control is the speed button, cycling the speeds and the auto mode that the
// player's level and VIP rank allow; the choice lasts for the account while the program runs.
//
// Built once (isOnly) and re-armed at every opening; the opening's tweens and waits are registrations of the
// screen, so none of them runs after it has left.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewSprite.h"

namespace ui {
class BitmapText;
}

namespace view::battle {
class PlayGameStart;
}

namespace view::game {

class GameStage;

class GameHome : public ViewSprite {
  RT_CLASS(GameHome, ViewSprite, "view.game.GameHome")

 public:
  static std::shared_ptr<GameHome> create() { return std::shared_ptr<GameHome>(new GameHome()); }
  ~GameHome() override;

  // One click of the speed button by the table of speeds: the new speed and auto mode, or refused (speed 1
  // below the level gate without VIP) with nothing changed.
  struct Speed {
    double speed = 1;
    bool isAuto = false;
    bool refused = false;
  };
  static Speed speedStep(double speed, bool isAuto, int32_t level, uint32_t vip);
  // The picture of the speed button for a setting.
  static std::string speedArt(double speed, bool isAuto);

  // The background of a fight: the stage row's for campaign and world boss, 8 for arena and guild war.
  static int32_t backgroundOf(uint32_t fightType, int32_t stageBackground, bool& missing);
  // The background of the fight the player's state names (none for the fights that show none); `missing`
  // when the stage has no row that names one.
  static std::optional<int32_t> battleBackground(bool& missing);
  // The floating numbers' formats (damage, heal, critical hit).
  static constexpr size_t kGlyphFormats = 3;
  // Draws the first glyph of format `format`, the one that reads its font (some 4 ms), for the formation
  // to take before the battle.
  static void prepareGlyphs(size_t format);
  // The floating numbers' glyphs of every format, by format then character: how many, and drawing one into
  // the language's cache (some half a millisecond), where the numbers find it.
  static size_t glyphCount();
  static void prepareGlyph(size_t index);
  // Draws the texts of the counters as the screen opens them (no drops yet, the round as it stands), held
  // for it with the stage's other pieces made ahead, for the formation to take before the battle.
  static void prepareCounters();

  const std::shared_ptr<GameStage>& gameStage() const { return gameStage_; }
  // The slot the opening charges from, -1 when the war team has no leader.
  int32_t leaderSlot() const { return leaderSlot_; }
  bool replayStarted() const { return replayStarted_; }

  static constexpr double kSpeedButtonX = 5;
  static constexpr double kSpeedButtonFromBottom = 60;

 protected:
  GameHome();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void showDropCard();
  void showDropOther();
  void showRoundId();
  void playOpening();
  void preparePictures(size_t index);
  // The opponents' pictures, from the entry `entry` on, set decoding one a frame.
  void prefetchEnemies(size_t entry);
  // The opponents' entries whose decoding has started, the last of them this frame.
  size_t enemiesPrefetched_ = 0;
  static constexpr size_t kAllPrefetched = std::numeric_limits<size_t>::max();
  void cacheGlyphs(size_t index);
  void openingRisen();
  void openingGrown();
  void openingLanded();
  void showEnemies();
  void startReplay();
  void runReplay();
  void onSpeed();
  void drawSpeed();
  void debugSpeed(bool up);
  void debugNext();
  void debugReplay();
  std::shared_ptr<rt::DisplayObject> tweenTo(const std::shared_ptr<rt::DisplayObject>& target, double seconds,
                                             std::initializer_list<std::pair<const char*, double>> values,
                                             std::function<void()> done = nullptr, bool cubic = false);

  std::shared_ptr<GameStage> gameStage_;
  std::shared_ptr<battle::PlayGameStart> waveBanner_;
  std::shared_ptr<rt::Sprite> speedButton_;
  std::shared_ptr<rt::Bitmap> speedPicture_;
  std::shared_ptr<ui::BitmapText> txCard_, txGold_, txHuiHe_, txRoundId_, tx_;
  std::shared_ptr<rt::DisplayObject> light_;
  int32_t leaderSlot_ = 0;
  bool replayStarted_ = false;
  bool enemiesShown_ = false;
  bool landed_ = false;
};

}  // namespace view::game
