#pragma once
// MoveRunSprite: a container that calls a hook each time its x or y is set, changed or not. The scroll
// pane uses one as its content to redraw its virtual rows while the content moves.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/Function.h"

namespace ui {

class MoveRunSprite : public rt::Sprite {
  RT_CLASS(MoveRunSprite, rt::Sprite, "cn.zuv.display.base.MoveRunSprite")

 public:
  static std::shared_ptr<MoveRunSprite> create() { return std::shared_ptr<MoveRunSprite>(new MoveRunSprite()); }

  void setXRun(rt::Function method = {}) { xRun_ = std::move(method); }
  void setYRun(rt::Function method = {}) { yRun_ = std::move(method); }
  void setX(double v) {
    rt::Sprite::setX(v);
    if (xRun_) xRun_();
  }
  void setY(double v) {
    rt::Sprite::setY(v);
    if (yRun_) yRun_();
  }

 protected:
  MoveRunSprite() = default;

 private:
  rt::Function xRun_;
  rt::Function yRun_;
};

}  // namespace ui
