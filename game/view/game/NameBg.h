#pragma once
// NameBg: the dark plate behind a name or a title, 400 x 44. Drawn in code as the result package's stand-in art.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::battle {

class NameBg : public rt::Sprite {
  RT_CLASS(NameBg, rt::Sprite, "view.game.NameBg")

 public:
  static std::shared_ptr<NameBg> create();
  static constexpr double kWidth = 400, kHeight = 44;

 protected:
  NameBg() = default;
};

}  // namespace view::battle
