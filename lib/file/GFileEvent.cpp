/*
 * Builds events that carry a node; a clone names the same node but starts with its dispatch state
 * reset.
 */
#include "lib/file/GFileEvent.h"

#include "lib/file/GFileBase.h"

namespace lib {

std::shared_ptr<GFileEvent> GFileEvent::create(std::string_view type, std::shared_ptr<GFileBase> file) {
  return std::shared_ptr<GFileEvent>(new GFileEvent(type, std::move(file)));
}

std::shared_ptr<rt::Event> GFileEvent::clone() const {
  auto copy = std::shared_ptr<GFileEvent>(new GFileEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace lib
