/*
 * Shows and hides one shared waiting overlay on request from two bridges, driven by a single timer
 * that has two uses. While the overlay is open the timer counts towards the automatic close; after
 * a close it counts the short hold, and only when that ends is the component itself hidden. Two
 * flags, open and hold, tell show() whether to build the overlay, put it back on the root or just
 * extend its time.
 */
#include "game/control/ControlMassage.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "lib/time/TimeLine.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MuroSkin.h"

namespace game::control {

std::shared_ptr<ControlMassage> ControlMassage::create(std::shared_ptr<ui::Massage> massage) {
  auto self = std::make_shared<ControlMassage>(std::move(massage));
  self->registerBridges();
  return self;
}

ControlMassage::ControlMassage(std::shared_ptr<ui::Massage> massage)
    : massage_(std::move(massage)), t_(lib::TimeLine::create()) {}

ControlMassage::~ControlMassage() { t_->dispose(); }

void ControlMassage::registerBridges() {
  auto self = sharedAs(this);
  std::weak_ptr<ControlMassage> weak = self;
  // A run without a text becomes an empty string and so closes the overlay.
  frame::g::event().addEventBridge(rt::Value(self), keys::kOpenWaiting, rt::makeFunction([weak](rt::Args args) {
    auto s = weak.lock();
    if (!s) return;
    auto at = [&](size_t i) { return i < args.size() ? args[i] : rt::Value(); };
    s->show(at(0).isNullish() ? std::string() : at(0).toString(), at(1).toUint32(), at(2).toBoolean());
  })).release();
  frame::g::event().addEventBridge(rt::Value(self), keys::kCloseWaiting, rt::bindWeak(self, &ControlMassage::hide)).release();
}

void ControlMassage::destroy() {
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
  t_->dispose();
}

// Replaces whatever step was pending, so an auto-close and an end of hold are never both armed.
void ControlMassage::arm(uint32_t time, void (ControlMassage::*step)()) {
  t_->dispose();
  t_->removeAll();
  t_->push(time, rt::bindWeak(sharedAs(this), step));
  t_->start();
}

void ControlMassage::show(const std::string& text, uint32_t time, bool clickHide) {
  if (text.empty()) {
    hide();
    return;
  }
  if (!massage_) return;
  // A tap that dismissed the overlay leaves it open but off the root: an open before the next close only
  // re-arms the auto-close, and the overlay stays away until then.
  if (!isOpen_) {
    isOpen_ = true;
    // Closed at 2,000 ms and opened again at 2,050 ms, the overlay returns with its earlier text
    // and click setting, and endHold() no longer runs.
    if (isHold_) {
      isHold_ = false;
      if (auto root = ui::MuroSkin::root()) root->addChild(massage_);
    } else {
      massage_->config.showLoader(true).clickHide(clickHide).hideDestroy(false);
      massage_->show(text);
    }
  }
  arm(time == 0 ? kDefaultTimeMs : time, &ControlMassage::hide);
}

void ControlMassage::hide() {
  isHold_ = true;
  isOpen_ = false;
  if (massage_) {
    if (auto parent = massage_->parent()) parent->removeChild(massage_);
  }
  arm(kHoldMs, &ControlMassage::endHold);
}

void ControlMassage::endHold() {
  isHold_ = false;
  if (massage_) massage_->hide();
}

std::shared_ptr<ControlMassage> createControlMassage() { return ControlMassage::create(ui::MuroSkin::massage()); }

}  // namespace game::control
