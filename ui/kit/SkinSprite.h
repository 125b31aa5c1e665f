#pragma once
// SkinSprite: the base of every skin. A skin draws its component's look, reads the component's live
// option object and handles the touches; it is made by the kit only.

#include <memory>
#include <string>

#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/value/Object.h"

namespace ui {

class ComponentSprite;

class SkinSprite : public rt::Sprite {
  RT_CLASS(SkinSprite, rt::Sprite, "cn.zuv.muroframe.ui.core.skin.SkinSprite")

 public:
  virtual void initialize() {}
  // First call only: drops the component, the rectangle and the options.
  virtual void destroy();
  virtual void stageRectChange() {}
  // Takes vars as the option object when given; skins extend it to redraw.
  virtual void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr);

  void setStageRect(const rt::Rectangle& r) { stageRect_ = r; }
  const rt::Rectangle& stageRect() const { return stageRect_; }
  void setComponent(const std::shared_ptr<ComponentSprite>& c) { component_ = c; }
  std::shared_ptr<ComponentSprite> component() const { return component_.lock(); }
  virtual void move(int x, int y) {
    setX(x);
    setY(y);
  }
  virtual void reSize(int width, int height) {
    setWidth(width);
    setHeight(height);
  }
  bool isDestroyed() const { return destroyed_; }
  const std::shared_ptr<rt::Object>& vars() const { return vars_; }

 protected:
  SkinSprite() = default;
  bool optionTrue(std::string_view key) const;

 private:
  std::weak_ptr<ComponentSprite> component_;
  rt::Rectangle stageRect_;
  std::shared_ptr<rt::Object> vars_;
  bool destroyed_ = false;
};

}  // namespace ui
