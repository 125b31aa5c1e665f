/*
 * Checks the arguments of event calls and routes them to the internal lists that hold bridges,
 * frame callbacks, listeners and data watches. A rejected frame, rate or listener call is logged
 * and yields an empty Subscription. An accepted one gets an id, and its token reaches back through
 * alive_ to remove just that id. Tracked listeners live in two places, the dispatcher and
 * listeners_, and the removal calls take the record first and then detach what it describes.
 * Redraw requests made during 1 ms ticks are gathered in one flag and served after the tick.
 */
#include "frame/event/EventManage.h"

#include "frame/MuroFrame.h"
#include "engine/display/EventDispatcher.h"
#include "frame/event/internal/EventBridge.h"
#include "frame/event/internal/EventData.h"
#include "frame/event/internal/TrackedListeners.h"
#include "frame/event/internal/FrameCallbacks.h"
#include "frame/log/Log.h"

namespace frame {
namespace {

// A local static is built on the first call and reused, so logging does not depend on the
// initialisation order of globals.
const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.event.EventManage");
  return s;
}

}  // namespace

// Members are built in the order the class declares them: both frame lists exist before fps_,
// which receives this manager while it is still under construction. They are destroyed in reverse,
// so fps_ goes before the lists.
EventManage::EventManage(MuroFrame& frame)
    : frame_(frame),
      alive_(std::make_shared<EventManage*>(this)),
      enterFrame_(std::make_unique<internal::FrameCallbackList>(internal::FrameCallbackList::Driver::EveryFrame)),
      superEnterFrame_(
          std::make_unique<internal::FrameCallbackList>(internal::FrameCallbackList::Driver::EveryMillisecond)),
      fps_(std::make_unique<internal::FPSEnterFrame>(*this)),
      bridges_(std::make_unique<internal::EventBridge>(frame)),
      listeners_(std::make_unique<internal::TrackedListeners>()),
      data_(std::make_unique<internal::EventData>(frame)) {
  // A redraw asked for during the 1 ms ticks happens right after the next tick that runs a callback.
  superEnterFrame_->afterWalk = [this] {
    if (!redrawRequested_) return;
    // Cleared before the hook runs, so a request made during the redraw is kept for a later tick
    // instead of being lost.
    redrawRequested_ = false;
    if (redrawHook_) redrawHook_();
  };
}

// Tokens dropped while the lists go find the manager gone.
EventManage::~EventManage() { alive_.reset(); }

rt::Subscription EventManage::token(std::function<void(EventManage&)> cancel) {
  // alive_ is the owning reference and tokens hold weak ones, so a token never prolongs the
  // manager's life; once the destructor has reset alive_, lock() gives null and cancel is skipped.
  return rt::Subscription([alive = std::weak_ptr<EventManage*>(alive_), cancel = std::move(cancel)] {
    if (auto manager = alive.lock()) cancel(**manager);
  });
}

rt::Subscription EventManage::addEventBridge(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  const uint64_t id = bridges_->add(owner, name, method);
  if (id == 0) return {};
  // The name is copied into the token, because the text behind the string_view may be gone by the
  // time the token ends.
  return token([key = std::string(name), id](EventManage& m) { m.bridges_->removeRegistration(key, id); });
}

std::vector<rt::Value> EventManage::runEventBridge(std::string_view name, rt::Args args) {
  // The log switch is read on each run, so changing config_UserLog takes effect from the next
  // call.
  return bridges_->run(name, args, config_UserLog);
}

void EventManage::removeEventBridge(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  bridges_->remove(owner, name, method);
}

rt::Subscription EventManage::addEnterFrame(const rt::Function& callback, const rt::Value&) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加逐幀事件不是有效的函数!");
    return {};
  }
  const uint64_t id = enterFrame_->add(callback);
  // The token removes by id, while removeEnterFrame() needs the same callback handed in again.
  return token([id](EventManage& m) { m.enterFrame_->removeRegistration(id); });
}

void EventManage::removeEnterFrame(const rt::Function& callback) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "删除逐幀事件不是有效的函数!");
    return;
  }
  enterFrame_->remove(callback);
}

rt::Subscription EventManage::addSuperEnterFrame(const rt::Function& callback, const rt::Value&) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加超高速频率事件不是有效的函数!");
    return {};
  }
  const uint64_t id = superEnterFrame_->add(callback);
  return token([id](EventManage& m) { m.superEnterFrame_->removeRegistration(id); });
}

void EventManage::removeSuperEnterFrame(const rt::Function& callback) {
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "删除超高速频率事件不是有效的函数!");
    return;
  }
  superEnterFrame_->remove(callback);
}

rt::Subscription EventManage::addFPSEnterFrame(double rate, const rt::Function& callback, bool autoUpdateUI,
                                               const rt::Value&) {
  // The rate is tested before the callback, so a call with both wrong logs only the rate.
  if (rate == 0) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "添加的FPS不能为 0 FPS!");
    return {};
  }
  if (!callback) {
    frame_.log().pushLog(source(), LogType::_Frame, "添加的FPS事件不是有效的函数!");
    return {};
  }
  const uint64_t id = fps_->add(rate, callback, autoUpdateUI);
  return token([id](EventManage& m) { m.fps_->removeRegistration(id); });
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

// Only sets a flag, so requests merge: three callbacks asking within one tick lead to a single
// call of the hook.
void EventManage::superEventFrameUpdateUI() { redrawRequested_ = true; }

// Replaces the previous hook. With an empty one, requests are still used up after a tick, but
// nothing is called.
void EventManage::setRedrawHook(std::function<void()> hook) { redrawHook_ = std::move(hook); }

// --- Tracked listeners ---

rt::Subscription EventManage::addListener(const rt::Value& dispatcherValue, std::string_view type,
                                          const rt::Function& handler, bool useCapture, int priority,
                                          bool useWeakReference) {
  auto dispatcher = dispatcherValue.nativeRef<rt::EventDispatcher>();
  if (!dispatcher) {
    frame_.log().pushLog(source(), LogType::_Warning, "addListener失败,对象不可用");
    return {};
  }
  if (type.empty()) {
    frame_.log().pushLog(source(), LogType::_Warning, "addListener失败,监听类型是空!");
    return {};
  }
  if (!handler) {
    frame_.log().pushLog(source(), LogType::_Warning, "addListener失败,无监听函数");
    return {};
  }
  // Without tracking nothing is recorded, so the token carries all it needs to detach: a weak
  // dispatcher, the type, the handler and the capture flag. It does not go through alive_ and
  // still works after the manager has gone.
  if (!config_logEvent) {
    dispatcher->addEventListener(type, handler, useCapture, priority, useWeakReference);
    return rt::Subscription([weak = std::weak_ptr<rt::EventDispatcher>(dispatcher), key = std::string(type), handler,
                             useCapture] {
      if (auto d = weak.lock()) d->removeEventListener(key, handler, useCapture);
    });
  }
  uint64_t id = 0;
  // A listener with the same dispatcher, type, handler and capture flag is not attached again; the
  // new token gets the existing id. The first options stand: added with priority 0 and again with
  // priority 5, it keeps priority 0. A different capture flag makes it a separate listener.
  if (auto* known = listeners_->find(dispatcher, std::string(type), handler, useCapture)) {
    id = known->id;
  } else {
    id = listeners_->add(
        {dispatcher, std::string(type), useCapture, handler, EventItem{useCapture, priority, useWeakReference}});
    dispatcher->addEventListener(type, handler, useCapture, priority, useWeakReference);
  }
  // If the record was already taken by another token or a remove call, the loop has nothing to do.
  // The dispatcher is held weakly and may have gone before the token.
  return token([id](EventManage& m) {
    for (const auto& r : m.listeners_->take([id](const internal::TrackedListeners::Record& r) { return r.id == id; }))
      if (auto d = r.dispatcher.lock()) d->removeEventListener(r.type, r.handler, r.capture);
  });
}

bool EventManage::hasListener(const rt::Value& dispatcherValue, std::string_view type, const rt::Function& handler,
                              bool useCapture) const {
  // Asks the records and not the dispatcher, so a listener added while tracking was off is
  // reported as absent.
  auto dispatcher = dispatcherValue.nativeRef<rt::EventDispatcher>();
  return dispatcher && listeners_->find(dispatcher, std::string(type), handler, useCapture) != nullptr;
}

void EventManage::removeListener(const rt::Value& dispatcherValue, std::string_view type, const rt::Function& handler,
                                 bool useCapture) {
  if (dispatcherValue.isNullish()) {
    frame_.log().pushLog(source(), LogType::_Frame, "removeListener 移除事件,移除对象不存在!");
    return;
  }
  if (!handler) {
    frame_.log().pushLog(source(), LogType::_Warning, "removeListener 删除事件失败,监听函数是null!");
    return;
  }
  if (type.empty()) {
    frame_.log().pushLog(source(), LogType::_Warning, "removeListener 删除事件失败,监听类型是空!");
    return;
  }
  auto dispatcher = dispatcherValue.nativeRef<rt::EventDispatcher>();
  if (!dispatcher) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "removeListener 删除事件失败,监听对象必须是事件发送者(IEventDispatcher)!");
    return;
  }
  if (!config_logEvent) {
    dispatcher->removeEventListener(type, handler, useCapture);
    return;
  }
  // With tracking on, only recorded listeners are detached; one attached to the dispatcher
  // directly stays. The record of a dead dispatcher locks to null and so cannot match the live one
  // compared here.
  const std::string key(type);
  for (const auto& r : listeners_->take([&](const internal::TrackedListeners::Record& r) {
         return r.dispatcher.lock() == dispatcher && r.type == key && r.capture == useCapture && r.handler == handler;
       }))
    dispatcher->removeEventListener(r.type, r.handler, r.capture);
}

void EventManage::removeListenerForObj(const rt::Value& dispatcherValue) {
  if (dispatcherValue.isNullish()) {
    frame_.log().pushLog(source(), LogType::_Frame, "removeListener 移除事件,移除对象不存在!");
    return;
  }
  auto dispatcher = dispatcherValue.nativeRef<rt::EventDispatcher>();
  if (!dispatcher) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "删除事件失败,监听对象必须是事件发送者(IEventDispatcher)!");
    return;
  }
  // Finding every listener of one dispatcher relies on the records, so with tracking off this logs
  // and removes nothing.
  if (!config_logEvent) {
    frame_.log().pushLog(source(), LogType::_Warning, "执行特定对象事件删除失败,框架必须开启事件记录功能!");
    return;
  }
  for (const auto& r : listeners_->take([&](const auto& r) { return r.dispatcher.lock() == dispatcher; }))
    dispatcher->removeEventListener(r.type, r.handler, r.capture);
}

void EventManage::removeListenerForListener(const rt::Function& handler) {
  if (!handler) {
    frame_.log().pushLog(source(), LogType::_UserAction, "删除事件失败,监听函数是null!");
    return;
  }
  if (!config_logEvent) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "执行特定对象事件删除失败,框架必须开启事件记录功能!");
    return;
  }
  // One handler may be recorded on several dispatchers, and all its records are taken; those whose
  // dispatcher has gone need no detaching.
  for (const auto& r : listeners_->take([&](const auto& r) { return r.handler == handler; }))
    if (auto d = r.dispatcher.lock()) d->removeEventListener(r.type, r.handler, r.capture);
}

void EventManage::clearAllListener() {
  if (!config_logEvent) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "执行特定对象事件删除失败,框架必须开启事件记录功能!");
  } else {
    for (const auto& r : listeners_->take([](const auto&) { return true; }))
      if (auto d = r.dispatcher.lock()) d->removeEventListener(r.type, r.handler, r.capture);
  }
  // Runs with tracking on or off, even after the error above. The 1 ms list, the bridges and the
  // data watches are not cleared here.
  enterFrame_->clearExceptInternal();
}

void EventManage::addInternalEnterFrame(const rt::Function& callback) {
  // Marked before it is added, so the callback is never in the list without its protection from
  // clearAllListener(). No token is returned; removeEnterFrame() is the way to end it.
  enterFrame_->markInternal(callback);
  enterFrame_->add(callback);
}

// --- Data watches ---

rt::Subscription EventManage::addEventData(const rt::Value& linkData, std::string_view groupName,
                                           const rt::Function& method, const rt::Value& linkMethodObj,
                                           bool MostListener) {
  const uint64_t id = data_->add(linkData, groupName, method, linkMethodObj, MostListener, nullptr);
  if (id == 0) return {};
  return token([id](EventManage& m) { m.data_->removeRegistration(id); });
}

void EventManage::removeEventData(const rt::Value& linkData, std::string_view groupName, const rt::Function& method) {
  data_->remove(linkData, groupName, method);
}

void EventManage::runEventData(const rt::Value& linkData, std::string_view groupName) { data_->run(linkData, groupName); }

void EventManage::addAotoLinkVar(const rt::Value& setObj, const rt::Value& linkData, std::string_view setGroupName,
                                 std::string_view linkGropName) {
  // An auto-link returns no token, so it is ended through removeAotoLinkVar(), which takes the
  // same two objects and group names.
  data_->addLink(setObj, linkData, setGroupName, linkGropName);
}

void EventManage::removeAotoLinkVar(const rt::Value& setObj, const rt::Value& linkData, std::string_view setGroupName,
                                    std::string_view linkGropName) {
  data_->removeLink(setObj, linkData, setGroupName, linkGropName);
}

// Internal callbacks sit in the same list and are counted too, so the result need not be 0 after
// clearAllListener().
size_t EventManage::enterFrameCount() const { return enterFrame_->size(); }
size_t EventManage::superEnterFrameCount() const { return superEnterFrame_->size(); }

}  // namespace frame
