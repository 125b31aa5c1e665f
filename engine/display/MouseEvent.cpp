/*
 * Builds, copies and prints pointer events; create() takes the local point, while the stage point
 * and modifier keys keep their defaults until their setters run.
 */
#include "engine/display/MouseEvent.h"

#include <fmt/format.h>

#include "engine/display/InteractiveObject.h"
#include "engine/value/Value.h"

namespace rt {

std::shared_ptr<MouseEvent> MouseEvent::create(std::string_view type, bool bubbles, bool cancelable, double localX,
                                               double localY, std::shared_ptr<InteractiveObject> relatedObject,
                                               int delta, bool buttonDown) {
  std::shared_ptr<MouseEvent> e(new MouseEvent(type, bubbles, cancelable));
  e->localX_ = localX;
  e->localY_ = localY;
  e->relatedObject_ = std::move(relatedObject);
  e->delta_ = delta;
  e->buttonDown_ = buttonDown;
  return e;
}

// The copy constructor carries over the coordinates, button and modifiers, and shares the related
// object rather than duplicating it; the dispatch state is then reset on the copy alone.
std::shared_ptr<Event> MouseEvent::clone() const {
  std::shared_ptr<MouseEvent> copy(new MouseEvent(*this));
  copy->resetDispatchState();
  return copy;
}

std::string MouseEvent::toString() const {
  return fmt::format("[MouseEvent {} localX={} localY={} stageX={} stageY={} delta={} buttonDown={}]", baseFields(),
                     numberToString(localX_), numberToString(localY_), numberToString(stageX_),
                     numberToString(stageY_), delta_, buttonDown_);
}

}  // namespace rt
