#pragma once
// Other_No4: the marker laid under an own slot during the between-wave countdown, where a card may be
// dropped. The picture of the battle module when the data pack has it, else a drawn ring of the same size.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::game {

class Other_No4 : public rt::Sprite {
  RT_CLASS(Other_No4, rt::Sprite, "view.game.Other_No4")

 public:
  static std::shared_ptr<Other_No4> create();

  static constexpr double kRadius = 70;

 protected:
  Other_No4() = default;
};

}  // namespace view::game
