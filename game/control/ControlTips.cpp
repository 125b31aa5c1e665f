/*
 * Shows one short notice at a time in a shared container and passes prize results to a gain panel
 * made on demand. A call to run settles which tip to use, opens the window, adds the tip to the
 * container and only then hands it the arguments. The tip is kept between calls until clear drops
 * it. createControlTips looks up the container and the toast class once, so the asset list must
 * hold both before it is called.
 */
#include "game/control/ControlTips.h"

#include <exception>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"

namespace game::control {

ControlTips::ControlTips(Hooks hooks) : hooks_(std::move(hooks)) {
  if (hooks_.container) container_ = hooks_.container();
}

void ControlTips::run(uint32_t kind, const std::vector<rt::Value>& args) {
  if (kind == 0 && (!tip_ || !hooks_.isTip || !hooks_.isTip(*tip_))) tip_ = hooks_.makeTip ? hooks_.makeTip() : nullptr;
  if (!tip_) return;
  // A window that fails to open is only logged; the toast is still added and given its arguments.
  try {
    scene::openWindow(keys::kTipsSprite);
  } catch (const std::exception&) {
    frame::g::mlog("本次tips打开出错,可能是你点的太快的原因");
  }
  if (container_) container_->addChild(tip_);
  if (auto* tip = dynamic_cast<ITips*>(tip_.get())) tip->create(args);
}

void ControlTips::runInstead(const std::vector<rt::Value>& args) {
  // The tip stays held after its exit, so run can use the same object again. Without a tip the
  // cast gives null and only run acts.
  if (auto* tip = dynamic_cast<ITips*>(tip_.get())) tip->exit();
  run(0, args);
}

void ControlTips::exit() {
  if (auto* tip = dynamic_cast<ITips*>(tip_.get())) tip->exit();
  scene::closeWindow(container_);
}

void ControlTips::clear() {
  if (container_) container_->removeChildren();
  tip_.reset();
}

IGainPanel* ControlTips::gainPanel() {
  // While the factory yields null, each call tries again.
  if (!gainPanel_ && hooks_.makeGainPanel) gainPanel_ = hooks_.makeGainPanel();
  return gainPanel_.get();
}

void ControlTips::playPrizeResult(const rt::Value& gains, const GainsPanel& panel) {
  if (auto* shown = gainPanel()) shown->playResult(gains, panel);
}

bool ControlTips::getPrizePlaying() {
  auto* panel = gainPanel();
  return panel && panel->isPlaying();
}

std::shared_ptr<ControlTips> createControlTips(std::function<std::shared_ptr<IGainPanel>()> makeGainPanel) {
  ControlTips::Hooks hooks;
  hooks.container = [] {
    return frame::g::loader().asset().asset().getAssetClassObj(keys::kTipsSprite).nativeRef<rt::DisplayObjectContainer>();
  };
  auto tipClass = frame::g::loader().asset().asset().getAssetClass(keys::kDefaultTips);
  hooks.makeTip = [tipClass]() -> std::shared_ptr<rt::DisplayObject> {
    if (!tipClass) return nullptr;
    return std::dynamic_pointer_cast<rt::DisplayObject>(tipClass->create());
  };
  hooks.isTip = [tipClass](const rt::DisplayObject& d) { return tipClass && d.classInfo().isA(tipClass->info()); };
  hooks.makeGainPanel = std::move(makeGainPanel);
  return ControlTips::create(std::move(hooks));
}

}  // namespace game::control
