#include "frame/event/EventManage.h"

#include "frame/MuroFrame.h"
#include "frame/event/internal/EventBridge.h"
#include "frame/event/internal/FrameCallbacks.h"
#include "frame/log/Log.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.event.EventManage");
  return s;
}

}  // namespace

EventManage::EventManage(MuroFrame& frame)
    : frame_(frame),
      enterFrame_(std::make_unique<internal::FrameCallbackList>(internal::FrameCallbackList::Driver::EveryFrame)),
      superEnterFrame_(
          std::make_unique<internal::FrameCallbackList>(internal::FrameCallbackList::Driver::EveryMillisecond)),
      fps_(std::make_unique<internal::FPSEnterFrame>(*this)),
      bridges_(std::make_unique<internal::EventBridge>(frame)) {
  // A redraw asked for during the 1 ms ticks happens right after the next tick that runs a callback.
  superEnterFrame_->afterWalk = [this] {
    if (!redrawRequested_) return;
    redrawRequested_ = false;
    if (redrawHook_) redrawHook_();
  };
}

EventManage::~EventManage() = default;

void EventManage::addEventBridge(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  bridges_->add(owner, name, method);
}

std::vector<rt::Value> EventManage::runEventBridge(std::string_view name, rt::Args args) {
  return bridges_->run(name, args, config_UserLog);
}

void EventManage::removeEventBridge(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  bridges_->remove(owner, name, method);
}

void EventManage::addEnterFrame(const rt::Function& callback, const rt::Value&) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加逐幀事件不是有效的函数!");
    return;
  }
  enterFrame_->add(callback);
}

void EventManage::removeEnterFrame(const rt::Function& callback) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "删除逐幀事件不是有效的函数!");
    return;
  }
  enterFrame_->remove(callback);
}

void EventManage::addSuperEnterFrame(const rt::Function& callback, const rt::Value&) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加超高速频率事件不是有效的函数!");
    return;
  }
  superEnterFrame_->add(callback);
}

void EventManage::removeSuperEnterFrame(const rt::Function& callback) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "删除超高速频率事件不是有效的函数!");
    return;
  }
  superEnterFrame_->remove(callback);
}

void EventManage::addFPSEnterFrame(double rate, const rt::Function& callback, bool autoUpdateUI, const rt::Value&) {
  if (rate == 0) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "添加的FPS不能为 0 FPS!");
    return;
  }
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加的FPS事件不是有效的函数!");
    return;
  }
  fps_->add(rate, callback, autoUpdateUI);
}

void EventManage::removeFPSEnterFrame(double rate, const rt::Function& callback) {
  if (rate == 0) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "添加的FPS不能为 0 FPS!");
    return;
  }
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加的FPS事件不是有效的函数!");
    return;
  }
  fps_->remove(rate, callback);
}

void EventManage::removeFPSMethod(const rt::Function& callback) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加的FPS事件不是有效的函数!");
    return;
  }
  fps_->removeEverywhere(callback);
}

bool EventManage::FPSEnterFrameIsSuper() const { return fps_->super; }
void EventManage::setFPSEnterFrameIsSuper(bool super) { fps_->setSuper(super); }
bool EventManage::autoGloableFPSUpdateUI() const { return fps_->autoUpdateUI; }
void EventManage::setAutoGloableFPSUpdateUI(bool on) { fps_->autoUpdateUI = on; }

void EventManage::superEventFrameUpdateUI() { redrawRequested_ = true; }

void EventManage::setRedrawHook(std::function<void()> hook) { redrawHook_ = std::move(hook); }

size_t EventManage::enterFrameCount() const { return enterFrame_->size(); }
size_t EventManage::superEnterFrameCount() const { return superEnterFrame_->size(); }

}  // namespace frame
