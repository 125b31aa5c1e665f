#pragma once
// g::event(): the roads between modules. Event bridges (handlers registered under a text key by an owner
// and run by anyone), per-frame, 1 ms and rate callbacks, tracked listeners on runtime dispatchers, and
// data watches. Owners are held weakly: a handler whose owner has gone is never called again.
//
// Every add… call returns a Subscription that ends that one registration when reset or destroyed; it holds
// neither the owner nor the handler, and does nothing once the registration or this manager has gone. A
// registration meant to last as long as its owner (removed by owner, or with it) is released instead. The
// same handler added twice is still one registration: both tokens stand for it, and either ends it, so a
// member token is reset before a new token of the same handler is assigned to it.
//
// EXAMPLE:
//   watch_ = g::event().addEventData(info, "user.gold", rt::bindWeak(self, &Bar::onGold));  // ends with watch_
//   g::event().addEventBridge(self, "场景.弹出窗口", rt::bindWeak(self, &Stage::popWindow)).release();
//   auto answers = g::event().runEventBridge("场景.弹出窗口", "view_shop");
//   g::event().removeEventBridge(self);   // everything of this owner

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace frame {

class MuroFrame;

struct EventItem;

namespace internal {
class TrackedListeners;
class EventData;
class EventBridge;
class FrameCallbackList;
class FPSEnterFrame;
}  // namespace internal

class EventManage {
 public:
  explicit EventManage(MuroFrame& frame);
  ~EventManage();

  // The logging switch of bridges, data watches and auto-links.
  bool config_UserLog = true;

  // --- Event bridges ---
  // Registers `method` under `name` for `owner`; a handler already in the owner's list is not added again.
  rt::Subscription addEventBridge(const rt::Value& owner, std::string_view name, const rt::Function& method);
  // Calls every handler under `name` and returns their results, one per call.
  std::vector<rt::Value> runEventBridge(std::string_view name, rt::Args args);
  template <typename... A>
  std::vector<rt::Value> runEventBridge(std::string_view name, A&&... args) {
    const rt::Value values[sizeof...(A) + 1] = {rt::Value(std::forward<A>(args))...};
    return runEventBridge(name, rt::Args(values, sizeof...(A)));
  }
  // Which registrations go depends on which arguments are given (an owner when not nullish, a key when
  // not "", a handler when not empty): none = all; owner; key; handler; all three = one registration.
  void removeEventBridge(const rt::Value& owner = rt::Value(), std::string_view name = "",
                         const rt::Function& method = rt::Function());

  // --- Tracked listeners ---
  // Tracking on: listeners are recorded, so they can be removed by dispatcher or by handler.
  bool config_logEvent = true;
  // With tracking off the token keeps the handler, since nothing else knows it.
  rt::Subscription addListener(const rt::Value& dispatcher, std::string_view type, const rt::Function& handler,
                               bool useCapture = false, int priority = 0, bool useWeakReference = false);
  bool hasListener(const rt::Value& dispatcher, std::string_view type, const rt::Function& handler,
                   bool useCapture = false) const;
  void removeListener(const rt::Value& dispatcher, std::string_view type, const rt::Function& handler,
                      bool useCapture = false);
  void removeListenerForObj(const rt::Value& dispatcher);
  void removeListenerForListener(const rt::Function& handler);
  // Removes every tracked listener, then empties the per-frame list. The framework's own frame drivers
  // (named timers, job queue, samplers) are kept: they are not the callers' listeners.
  void clearAllListener();

  // --- Data watches and auto-links ---
  // Calls `method` when the value at `groupName` of `linkData` changed since the last run (see runEventData).
  rt::Subscription addEventData(const rt::Value& linkData, std::string_view groupName, const rt::Function& method,
                                const rt::Value& linkMethodObj = rt::Value(), bool MostListener = false);
  void removeEventData(const rt::Value& linkData = rt::Value(), std::string_view groupName = "",
                       const rt::Function& method = rt::Function());
  void runEventData(const rt::Value& linkData, std::string_view groupName = "");
  // Copies the value at `linkGropName` of `linkData` into `setGroupName` of `setObj`, now and after every change.
  void addAotoLinkVar(const rt::Value& setObj, const rt::Value& linkData, std::string_view setGroupName = "",
                      std::string_view linkGropName = "");
  void removeAotoLinkVar(const rt::Value& setObj, const rt::Value& linkData, std::string_view setGroupName = "",
                         std::string_view linkGropName = "");

  // --- Frame, 1 ms and rate callbacks ---
  // The owner arguments are accepted and have no effect.
  rt::Subscription addEnterFrame(const rt::Function& callback, const rt::Value& owner = rt::Value());
  void removeEnterFrame(const rt::Function& callback);
  rt::Subscription addSuperEnterFrame(const rt::Function& callback, const rt::Value& owner = rt::Value());
  void removeSuperEnterFrame(const rt::Function& callback);
  rt::Subscription addFPSEnterFrame(double rate, const rt::Function& callback, bool autoUpdateUI = true,
                                    const rt::Value& owner = rt::Value());
  void removeFPSEnterFrame(double rate, const rt::Function& callback);
  void removeFPSMethod(const rt::Function& callback);
  bool FPSEnterFrameIsSuper() const;
  void setFPSEnterFrameIsSuper(bool super);
  bool autoGloableFPSUpdateUI() const;
  void setAutoGloableFPSUpdateUI(bool on);
  // Requests a redraw after the next 1 ms tick that runs a callback.
  void superEventFrameUpdateUI();
  // A per-frame callback of the framework itself (timers, job queue, samplers): clearAllListener keeps it.
  void addInternalEnterFrame(const rt::Function& callback);
  // Called when a redraw is due (the stage's invalidate; set by the display layer).
  void setRedrawHook(std::function<void()> hook);

  // Counts for tests and the debug monitor.
  size_t enterFrameCount() const;
  size_t superEnterFrameCount() const;

  MuroFrame& frame() { return frame_; }

 private:
  friend class internal::FPSEnterFrame;

  // A token that runs `cancel` on this manager while it lives.
  rt::Subscription token(std::function<void(EventManage&)> cancel);

  MuroFrame& frame_;
  // Seen weakly by the tokens; cleared first when the manager goes.
  std::shared_ptr<EventManage*> alive_;
  bool redrawRequested_ = false;
  std::function<void()> redrawHook_;
  std::unique_ptr<internal::FrameCallbackList> enterFrame_;
  std::unique_ptr<internal::FrameCallbackList> superEnterFrame_;
  std::unique_ptr<internal::FPSEnterFrame> fps_;
  std::unique_ptr<internal::EventBridge> bridges_;
  std::unique_ptr<internal::TrackedListeners> listeners_;
  std::unique_ptr<internal::EventData> data_;
};

}  // namespace frame
