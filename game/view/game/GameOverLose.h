#pragma once
// GameOverLose: the defeat pop-up after a lost campaign or world-boss fight (item "view_gameOverLose", one
// instance for every showing). It shows the defeat banner, the chapter's and the stage's names and the
// defeat picture, credits the silver and prestige the fight still earned (not while the fight is a replay)
// and shows a line for each of them that has an amount. Its one button leads back to the stage list or,
// after a world-boss fight, to the world-boss screen.
//
// The names and the picture fade in on the shared tween queue (ui::LiteManage); the finishing step, queued
// 0.01 s after them or run by a tap, brings every queue to its end at once and shows the button.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::battle {

class Flyflag;

class GameOverLose : public ViewSprite {
  RT_CLASS(GameOverLose, ViewSprite, "view.game.GameOverLose")

 public:
  static std::shared_ptr<GameOverLose> create();
  ~GameOverLose() override;

  static constexpr double kDesignHeight = 900, kWidth = 640, kVeilAlpha = 0.85;
  static constexpr double kBannerX = 320, kBannerY = 150;
  static constexpr double kNameY = 290, kChapterRight = 310, kStageLeft = 340;
  static constexpr double kPictureY = 335, kPictureScale = 2;
  static constexpr double kLineY = 640, kLineStep = 44, kLabelX = 180, kAmountX = 350;
  static constexpr double kExitY = 840;
  static constexpr double kFadeSeconds = 0.3, kFadeRise = 40, kFinishMs = 10;

  bool finished() const { return finished_; }
  const std::shared_ptr<components::DisplayButton>& exitButton() const { return exit_; }
  // The award lines on show: label and amount, silver first.
  const std::vector<std::shared_ptr<ui::BitmapText>>& awardTexts() const { return awardTexts_; }

 protected:
  GameOverLose();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void nextGo();
  void addAwardText(std::string_view label, int32_t amount);
  void playThis();
  void fadeIn(const std::shared_ptr<rt::DisplayObject>& object);
  void playOver();
  void thisExit();

  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::Sprite> area_;
  std::shared_ptr<Flyflag> banner_;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<components::DisplayButton> exit_;
  std::shared_ptr<ui::BitmapText> chapterName_, stageName_;
  std::vector<std::shared_ptr<ui::BitmapText>> awardTexts_;
  unsigned showing_ = 0;
  bool finished_ = false;
  bool tapFinishes_ = false;
};

}  // namespace view::battle
