/*
 * Holds the life cycle shared by the kit's components. Init and destroy callbacks are queued and
 * run once, one skin at a time is attached, and option reloads and stage changes are handed down
 * to it. Destroying the component takes its skin down first, then leaves the parent, then tells
 * the listeners.
 */
#include "ui/kit/ComponentSprite.h"

#include <algorithm>

#include "frame/log/LogType.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/internal/KitLog.h"

namespace ui {

using internal::kitLog;

void ComponentSprite::initialize() {
  if (initialized_) return;
  initialized_ = true;
  // The list is moved out before the loop, so a callback that calls onInit() cannot grow the
  // vector being walked.
  auto calls = std::move(initCalls_);
  initCalls_.clear();
  for (auto& c : calls) c();
}

void ComponentSprite::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Leaving the parent may drop the last owner; this pointer keeps the object alive until the
  // callbacks have run.
  auto keep = std::static_pointer_cast<ComponentSprite>(shared_from_this());
  setSkin(nullptr);
  if (auto p = parent()) p->removeChild(keep);
  auto calls = std::move(destroyCalls_);
  destroyCalls_.clear();
  for (auto& c : calls) c();
}

void ComponentSprite::onInit(rt::Function f) {
  if (std::find(initCalls_.begin(), initCalls_.end(), f) != initCalls_.end()) {
    kitLog(frame::LogType::_UserAction, "onInit添加过相同函数!");
    return;
  }
  initCalls_.push_back(std::move(f));
}

void ComponentSprite::onDestroy(rt::Function f) {
  if (std::find(destroyCalls_.begin(), destroyCalls_.end(), f) != destroyCalls_.end()) {
    kitLog(frame::LogType::_UserAction, "onDestroy添加过相同函数!");
    return;
  }
  destroyCalls_.push_back(std::move(f));
}

void ComponentSprite::stageRectChange() {
  if (MuroSkin::ready()) stageRect_ = MuroSkin::stageRect();
  if (skin_) {
    skin_->setStageRect(stageRect_);
    skin_->stageRectChange();
  }
}

void ComponentSprite::setSkin(std::shared_ptr<SkinSprite> skin) {
  if (skin_) {
    auto old = std::move(skin_);
    // Emptied before the old skin is destroyed, so code reached from its destroy() finds no skin
    // here.
    skin_.reset();
    removeChild(old);
    old->destroy();
  }
  if (!skin) return;
  skin_ = skin;
  // A skin set by hand (no skin library) must know its component too, or its presses reach nobody.
  if (auto self = std::dynamic_pointer_cast<ComponentSprite>(weak_from_this().lock())) skin->setComponent(self);
  addChild(skin);
  skin->reLoadConfig(configVars());
}

void ComponentSprite::topIndex() {
  // The top index is one below the count: with 3 children it is 2.
  if (auto p = parent()) p->setChildIndex(sharedAs(this), p->numChildren() - 1);
}

void ComponentSprite::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  if (!skin_) {
    kitLog(frame::LogType::_UserAction, "ComponentSprite在reLoadConfig中未设置Skin!");
    return;
  }
  skin_->reLoadConfig(std::move(vars));
}

}  // namespace ui
