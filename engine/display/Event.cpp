/*
 * Creates events, copies them for another dispatch and formats them as text; a copy is made whole
 * first and then stripped of its dispatch state.
 */
#include "engine/display/Event.h"

#include <fmt/format.h>

#include "engine/display/EventDispatcher.h"

namespace rt {

std::shared_ptr<Event> Event::create(std::string_view type, bool bubbles, bool cancelable) {
  return std::shared_ptr<Event>(new Event(type, bubbles, cancelable));
}

// Copies target, phase and stop flags too, so clone() must call resetDispatchState() after it: a
// copy that kept propagationStopped_ would reach no listener.
Event::Event(const Event& other)
    : NativeObject(other), type_(other.type_), bubbles_(other.bubbles_), cancelable_(other.cancelable_),
      defaultPrevented_(other.defaultPrevented_), propagationStopped_(other.propagationStopped_),
      immediateStopped_(other.immediateStopped_), phase_(other.phase_), target_(other.target_),
      currentTarget_(other.currentTarget_) {}

void Event::resetDispatchState() {
  defaultPrevented_ = false;
  propagationStopped_ = false;
  immediateStopped_ = false;
  phase_ = EventPhase::None;
  target_.reset();
  currentTarget_.reset();
}

// Builds a plain Event, so a subclass with its own fields has to override this to keep them.
std::shared_ptr<Event> Event::clone() const {
  std::shared_ptr<Event> copy(new Event(*this));
  copy->resetDispatchState();
  return copy;
}

std::string Event::baseFields() const {
  return fmt::format("type=\"{}\" bubbles={} cancelable={} eventPhase={}", type_, bubbles_, cancelable_,
                     static_cast<int>(phase_));
}

std::string Event::toString() const { return fmt::format("[{} {}]", classInfo().shortName(), baseFields()); }

}  // namespace rt
