/*
 * Holds the data of one pointer event and the type strings it is sent under. create() sets the
 * local point, related object, wheel delta and button state in one step; the stage point and
 * modifier keys have their own setters and read 0 and false until those are called. clone()
 * carries all of it into a second event.
 */
#pragma once
// Pointer events (flash.events.MouseEvent). The stage creates them from injected or window input with the
// point in stage coordinates and in the target's own coordinates; relatedObject is the object the pointer
// came from or went to (over/out and roll events).

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

// A forward declaration is enough, since this header holds the object through a shared_ptr and
// never looks inside it.
class InteractiveObject;

class MouseEvent : public Event {
  RT_CLASS(MouseEvent, Event, "flash.events.MouseEvent")

 public:
  static constexpr std::string_view CLICK = "click";
  static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
  static constexpr std::string_view MOUSE_DOWN = "mouseDown";
  static constexpr std::string_view MOUSE_MOVE = "mouseMove";
  static constexpr std::string_view MOUSE_OUT = "mouseOut";
  static constexpr std::string_view MOUSE_OVER = "mouseOver";
  static constexpr std::string_view MOUSE_UP = "mouseUp";
  static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
  static constexpr std::string_view RELEASE_OUTSIDE = "releaseOutside";
  static constexpr std::string_view ROLL_OUT = "rollOut";
  static constexpr std::string_view ROLL_OVER = "rollOver";

  static std::shared_ptr<MouseEvent> create(std::string_view type, bool bubbles = true, bool cancelable = false,
                                            double localX = 0, double localY = 0,
                                            std::shared_ptr<InteractiveObject> relatedObject = nullptr,
                                            int delta = 0, bool buttonDown = false);

  double localX() const { return localX_; }
  double localY() const { return localY_; }
  void setLocalX(double v) { localX_ = v; }
  void setLocalY(double v) { localY_ = v; }
  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // Changes the stage point only. Nothing here converts between the two coordinate pairs, so the
  // caller must update the local point to match.
  void setStagePoint(double x, double y) {
    stageX_ = x;
    stageY_ = y;
  }
  // Refers to the event's own pointer: copy it to keep the object beyond the event's life or past
  // a later setRelatedObject().
  const std::shared_ptr<InteractiveObject>& relatedObject() const { return relatedObject_; }
  void setRelatedObject(std::shared_ptr<InteractiveObject> o) { relatedObject_ = std::move(o); }
  // Wheel steps; positive away from the user.
  int delta() const { return delta_; }
  void setDelta(int d) { delta_ = d; }
  bool buttonDown() const { return buttonDown_; }
  void setButtonDown(bool down) { buttonDown_ = down; }
  bool ctrlKey() const { return ctrlKey_; }
  bool altKey() const { return altKey_; }
  bool shiftKey() const { return shiftKey_; }
  // Replaces all three flags together; to change one, pass the current values of the others.
  void setModifiers(bool ctrl, bool alt, bool shift) {
    ctrlKey_ = ctrl;
    altKey_ = alt;
    shiftKey_ = shift;
  }

  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

 protected:
  MouseEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  MouseEvent(const MouseEvent&) = default;

 private:
  double localX_ = 0;
  double localY_ = 0;
  double stageX_ = 0;
  double stageY_ = 0;
  // A strong reference, so the related object stays alive while the event or a clone holds it.
  std::shared_ptr<InteractiveObject> relatedObject_;
  int delta_ = 0;
  bool buttonDown_ = false;
  bool ctrlKey_ = false;
  bool altKey_ = false;
  bool shiftKey_ = false;
};

}  // namespace rt
