#pragma once
// GameOverWin: the victory pop-up after a won campaign or world-boss fight (item "view_gameOverWin", one
// instance for every showing). The frame after it opens it reads the fight of "PlayGameInfo", credits the
// award to the player (not while the fight is a replay), then reveals the stage name, the exp and silver
// gained, the exp bar filling across level-ups, the level-up values and the drops, whose icons open their
// pop-ups. Its one button leads back to the stage list, the world-boss screen or the offer to befriend the
// assisting stranger.
//
// The award itself is worked out by model::rules::planVictory; this screen only presents it. Its motions run
// on the tween service, except the level-up sign, which follows the shared tween queue (ui::LiteManage).
// Every showing bumps a counter, so a timed step of an earlier showing does nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/model/rules/VictoryAward.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::battle {

class Flyflag;
class NameBg;
class ExpBrownBar;
class ExpGreenBar;
class ExpGreenArr;

class GameOverWin : public ViewSprite {
  RT_CLASS(GameOverWin, ViewSprite, "view.game.GameOverWin")

 public:
  static std::shared_ptr<GameOverWin> create();
  ~GameOverWin() override;

  // Layout of the 900-high design area.
  static constexpr double kDesignHeight = 900, kWidth = 640, kVeilAlpha = 0.85;
  static constexpr double kBannerX = 320, kBannerY = 150;
  static constexpr double kPlateY = 285, kSecondPlateY = 488, kPlateTextDrop = 10;
  static constexpr double kValueY = 345, kExpIconX = 140, kSilverIconX = 350, kValueGap = 44, kValueTextDrop = 6;
  static constexpr double kLevelX = 40, kBarX = 220, kBarY = 410, kFillInset = 7, kFillDrop = 4;
  static constexpr double kRowY = 545, kRowStep = 50, kOldValueX = 120, kArrowX = 300, kNewValueX = 370;
  static constexpr double kExitY = 840;
  static constexpr double kSignX = 320, kSignY = 448;
  static constexpr double kBurstLeft = 68, kBurstUp = 61, kFlameDrop = 11;
  static constexpr double kFadeSeconds = 0.3, kFadeRise = 40, kRowSpacing = 0.15, kLevelRowSpacing = 0.25;
  static constexpr double kIconSpacing = 0.08, kLevelBlockAt = 2.9, kFinishWait = 2.0;
  static constexpr double kSignStepSeconds = 0.25, kSignScale = 2, kSignStaysMs = 10000;
  static constexpr double kBrightnessStep = 0.2;
  static constexpr int kMovieFps = 12;

  // What the showing is doing, for tests and the debug monitor.
  const std::optional<model::rules::VictoryAward>& award() const { return award_; }
  bool finished() const { return finished_; }
  const std::shared_ptr<components::DisplayButton>& exitButton() const { return exit_; }
  const std::vector<std::shared_ptr<rt::DisplayObject>>& dropIcons() const { return icons_; }

 protected:
  GameOverWin();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  struct DropIcon {
    std::shared_ptr<rt::DisplayObject> icon;
    model::rules::VictoryDrop drop;
    bool role = false;   // made as a role-card icon
    int32_t card = 0;    // the card type it shows: a card fragment's is the card it composes into
  };

  void layOut();
  void nextGo();
  void makeIcons(const model::rules::VictoryAward& award);
  void playThis();
  void fadeIn(const std::shared_ptr<rt::DisplayObject>& object, double delay);
  void flashIn(size_t index, double delay);
  void startExpBar();
  void startExpBarOf(unsigned showing);
  void playSegment(size_t index);
  void playSegmentOf(unsigned showing, size_t index);
  void followFill();
  void burstEnded();
  void signShrunk(unsigned showing);
  void flashShow(unsigned showing, size_t index);
  void endExpBar();
  void playBurst();
  void playGongXi();
  void showLevelRows();
  void playOver();
  void showIcos(double delay);
  void onCardClick(size_t index);
  void thisExit();
  void onTap();
  void clearShowing();

  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::Sprite> area_;
  std::shared_ptr<Flyflag> banner_;
  std::shared_ptr<NameBg> plate_, secondPlate_;
  std::shared_ptr<rt::Bitmap> expIcon_, silverIcon_, sign_;
  std::shared_ptr<ExpBrownBar> barGround_;
  std::shared_ptr<ExpGreenBar> fill_;
  std::vector<std::shared_ptr<ExpGreenArr>> arrows_;
  std::shared_ptr<components::DisplayButton> exit_;
  std::shared_ptr<ui::BitmapMovie> flame_, burst_;

  // Texts of one showing.
  std::shared_ptr<ui::BitmapText> stageName_, expText_, silverText_, levelText_, secondTitle_;
  std::vector<std::shared_ptr<ui::BitmapText>> rowTexts_;

  std::optional<model::rules::VictoryAward> award_;
  std::vector<model::rules::BarSegment> segments_;
  std::vector<DropIcon> icons_list_;
  std::vector<std::shared_ptr<rt::DisplayObject>> icons_;
  std::vector<rt::Subscription> flashes_;
  unsigned showing_ = 0;
  bool finished_ = false;
  bool tapFinishes_ = false;
  bool isIcoShow = false;
  int expPlayCount = 0;
};

}  // namespace view::battle
