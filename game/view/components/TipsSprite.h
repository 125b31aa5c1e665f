#pragma once
// TipsSprite: the toast layer ("tipsSprite", one cached instance): a screen with no content of its own into
// which the tips layer puts the toast, opened and closed as a window with it.

#include <memory>

#include "game/view/ViewSprite.h"

namespace view::components {

class TipsSprite : public ViewSprite {
  RT_CLASS(TipsSprite, ViewSprite, "view.components.TipsSprite")

 public:
  static std::shared_ptr<TipsSprite> create() { return std::shared_ptr<TipsSprite>(new TipsSprite()); }

 protected:
  TipsSprite() = default;
};

}  // namespace view::components
