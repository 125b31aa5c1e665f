#pragma once
// SkillStartPlay: the banner that shows a skill's name over its caster. playThis takes a banner from the
// pool (one held strongly, more only weakly), fills it with the skill's name image over the strip art, adds
// it on top of the skill-name layer, lets it rise 20 px, and after 550 ms (at speed 1) rises it another
// 30 px while it grows and fades; then it leaves the layer and goes back to the pool. The exit runs on the
// clock, so a banner still goes home when the replay has stopped and killed every tween meanwhile.
//
// EXAMPLE:
//   SkillStartPlay::playThis(stage.effectName(), caster.home(), skillId, GameStage::playSpeed());
//
// A skill without a row or without a name image leaves a warning, and the banner runs its course empty.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/display/Point.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace frame {
class FBitmap;
}

namespace view::game {

class SkillStartPlay : public rt::Sprite, public ViewObject {
  RT_CLASS(SkillStartPlay, rt::Sprite, "view.game.SkillStartPlay")

 public:
  static std::shared_ptr<SkillStartPlay> create();

  static constexpr double kStepSeconds = 0.13, kStandMs = 550, kRise = 20, kExitRise = 30, kExitScale = 1.6;
  static constexpr double kNameScale = 2;
  static constexpr const char* kTiaoItem = "SkillStartPlayTiao";
  static constexpr const char* kNameImagePrefix = "img_skill_name_";

  // Shows the banner of `skillId` centred on `p` of the layer; `speed` is the battle speed.
  static std::shared_ptr<SkillStartPlay> playThis(const std::shared_ptr<rt::DisplayObjectContainer>& layer, rt::Point p,
                                                  uint32_t skillId, double speed);
  // The strip art, taken when the first name is shown.
  static std::shared_ptr<rt::BitmapData> tiaoData;

  std::shared_ptr<frame::FBitmap> skillName;
  std::shared_ptr<frame::FBitmap> skillTiao;
  uint32_t _skillId = 0;

  void exit();
  void removal();

 protected:
  SkillStartPlay() = default;

 private:
  void fill(uint32_t skillId);
  void giveBitmapsBack();

  bool showing_ = false;
  double speed_ = 1;
  uint64_t generation_ = 0;
  std::string nameId_;
};

}  // namespace view::game
