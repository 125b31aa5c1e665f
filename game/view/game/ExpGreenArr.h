#pragma once
// ExpGreenArr: the green arrow between an old and a new value, 40 x 24. Drawn in code as the result package's stand-in art.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::battle {

class ExpGreenArr : public rt::Sprite {
  RT_CLASS(ExpGreenArr, rt::Sprite, "view.game.ExpGreenArr")

 public:
  static std::shared_ptr<ExpGreenArr> create();
  static constexpr double kWidth = 40, kHeight = 24;

 protected:
  ExpGreenArr() = default;
};

}  // namespace view::battle
