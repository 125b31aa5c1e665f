#pragma once
// Events of the display list and of the runtime's services (flash.events.Event). An event is a native
// object created with Event::create(type, bubbles, cancelable) and handed to listeners as a Value, so a
// listener may take `rt::Event&` (or a subclass) through rt::bindWeak. EventDispatcher fills in target,
// currentTarget and eventPhase while it dispatches; dispatching an event that already has a target sends a
// clone, as the platform does.

#include <memory>
#include <string>
#include <string_view>

#include "engine/value/NativeObject.h"

namespace rt {

class EventDispatcher;

enum class EventPhase : uint8_t {
  None = 0,       ///< Not being dispatched.
  Capturing = 1,  ///< On an ancestor, root first, before the target.
  AtTarget = 2,   ///< On the target itself.
  Bubbling = 3,   ///< On an ancestor, parent first, after the target (bubbling events only).
};

class Event : public NativeObject {
  RT_CLASS(Event, NativeObject, "flash.events.Event")

 public:
  static constexpr std::string_view ACTIVATE = "activate";
  static constexpr std::string_view ADDED = "added";
  static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
  static constexpr std::string_view CANCEL = "cancel";
  static constexpr std::string_view CHANGE = "change";
  static constexpr std::string_view CLEAR = "clear";
  static constexpr std::string_view CLOSE = "close";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view CONNECT = "connect";
  static constexpr std::string_view COPY = "copy";
  static constexpr std::string_view CUT = "cut";
  static constexpr std::string_view DEACTIVATE = "deactivate";
  static constexpr std::string_view ENTER_FRAME = "enterFrame";
  static constexpr std::string_view EXIT_FRAME = "exitFrame";
  static constexpr std::string_view FRAME_CONSTRUCTED = "frameConstructed";
  static constexpr std::string_view FULLSCREEN = "fullScreen";
  static constexpr std::string_view ID3 = "id3";
  static constexpr std::string_view INIT = "init";
  static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view PASTE = "paste";
  static constexpr std::string_view REMOVED = "removed";
  static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr std::string_view RENDER = "render";
  static constexpr std::string_view RESIZE = "resize";
  static constexpr std::string_view SCROLL = "scroll";
  static constexpr std::string_view SELECT = "select";
  static constexpr std::string_view SELECT_ALL = "selectAll";
  static constexpr std::string_view SOUND_COMPLETE = "soundComplete";
  static constexpr std::string_view TAB_CHILDREN_CHANGE = "tabChildrenChange";
  static constexpr std::string_view TAB_ENABLED_CHANGE = "tabEnabledChange";
  static constexpr std::string_view TAB_INDEX_CHANGE = "tabIndexChange";
  static constexpr std::string_view UNLOAD = "unload";

  static std::shared_ptr<Event> create(std::string_view type, bool bubbles = false, bool cancelable = false);

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  // The object the event was dispatched on; null before dispatch.
  const std::shared_ptr<EventDispatcher>& target() const { return target_; }
  // The object whose listeners are running now.
  const std::shared_ptr<EventDispatcher>& currentTarget() const { return currentTarget_; }
  EventPhase eventPhase() const { return phase_; }

  // Cancels the default behaviour of a cancelable event; no effect otherwise.
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  // No further objects receive the event; the current object's remaining listeners still run.
  void stopPropagation() { propagationStopped_ = true; }
  // Not even the current object's remaining listeners run.
  void stopImmediatePropagation() {
    propagationStopped_ = true;
    immediateStopped_ = true;
  }

  // A copy of the same class and fields, ready to dispatch again (no target, no stop flags).
  virtual std::shared_ptr<Event> clone() const;
  // "[Event type="added" bubbles=true cancelable=false eventPhase=2]"
  virtual std::string toString() const;

 protected:
  Event(std::string_view type, bool bubbles, bool cancelable)
      : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
  Event(const Event& other);

  // "type="added" bubbles=true cancelable=false eventPhase=2": the fields subclasses extend.
  std::string baseFields() const;
  // Copies made by clone() call this to drop the dispatch state.
  void resetDispatchState();

 private:
  friend class EventDispatcher;

  std::string type_;
  bool bubbles_ = false;
  bool cancelable_ = false;
  bool defaultPrevented_ = false;
  bool propagationStopped_ = false;
  bool immediateStopped_ = false;
  EventPhase phase_ = EventPhase::None;
  std::shared_ptr<EventDispatcher> target_;
  std::shared_ptr<EventDispatcher> currentTarget_;
};

}  // namespace rt
