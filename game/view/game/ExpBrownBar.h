#pragma once
// ExpBrownBar: the brown ground of the exp bar, 380 x 30. Drawn in code as the result package's stand-in art.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::battle {

class ExpBrownBar : public rt::Sprite {
  RT_CLASS(ExpBrownBar, rt::Sprite, "view.game.ExpBrownBar")

 public:
  static std::shared_ptr<ExpBrownBar> create();
  static constexpr double kWidth = 380, kHeight = 30;

 protected:
  ExpBrownBar() = default;
};

}  // namespace view::battle
