#pragma once
// WhiteFrame: the highlight over the slot icon being changed. Art only: its alpha pulses without end (to 1
// over 0.7 s, back to 0 over 0.3 s) from the moment it is shown until it is stopped.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/base/Subscription.h"
#include "game/view/ViewObject.h"

namespace view::changeEquip {

class WhiteFrame : public rt::Sprite, public ViewObject {
  RT_CLASS(WhiteFrame, rt::Sprite, "view.changeEquip.WhiteFrame")

 public:
  static std::shared_ptr<WhiteFrame> create();
  void pulse();
  void stop() { tween_.reset(); }

 private:
  WhiteFrame() = default;
  void fade(bool in);

  rt::Subscription tween_;
};

}  // namespace view::changeEquip
