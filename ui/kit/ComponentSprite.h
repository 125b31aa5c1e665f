#pragma once
// ComponentSprite: the base of every component of the kit. It holds the options and offers the
// operations; its skin draws. Components are made by MuroSkin's factories only.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "ui/kit/SkinSprite.h"

namespace ui {

class ComponentSprite : public rt::Sprite {
  RT_CLASS(ComponentSprite, rt::Sprite, "cn.zuv.muroframe.ui.core.ComponentSprite")

 public:
  // Runs the init callbacks once, in order.
  void initialize();
  // First call only: detaches and destroys the skin, leaves the parent, runs the destroy callbacks.
  virtual void destroy();
  void onInit(rt::Function f);
  void onDestroy(rt::Function f);

  const std::string& componentType() const { return type_; }
  void stageRectChange();
  const rt::Rectangle& stageRect() const { return stageRect_; }
  // Null detaches; a skin is made the topmost child and drawn from the options at once.
  void setSkin(std::shared_ptr<SkinSprite> skin);
  const std::shared_ptr<SkinSprite>& skin() const { return skin_; }
  void topIndex();
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr);
  bool isDestroyed() const { return destroyed_; }

  // The plain option object, when the component has options.
  virtual std::shared_ptr<rt::Object> configVars() const { return nullptr; }

  // Kept by the registry: the type and the library name asked for.
  void setRecord(std::string type) { type_ = std::move(type); }
  std::string skinName;

 protected:
  ComponentSprite() = default;

 private:
  std::string type_;
  std::shared_ptr<SkinSprite> skin_;
  rt::Rectangle stageRect_;
  std::vector<rt::Function> initCalls_;
  std::vector<rt::Function> destroyCalls_;
  bool initialized_ = false;
  bool destroyed_ = false;
};

}  // namespace ui
