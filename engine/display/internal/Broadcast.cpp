/*
 * Keeps one static list of weak references per broadcast event type, plus a shared revision
 * counter. Objects are added when they start listening and weeded out when a snapshot is taken;
 * nothing here locks, so callers must share one thread.
 */
#include "engine/display/internal/Broadcast.h"

#include <array>

#include "engine/display/DisplayObject.h"
#include "engine/display/Event.h"

namespace rt::internal {
namespace {

constexpr std::array<std::string_view, 4> kTypes = {Event::ENTER_FRAME, Event::EXIT_FRAME, Event::FRAME_CONSTRUCTED,
                                                     Event::RENDER};

std::vector<std::weak_ptr<DisplayObject>>* listFor(std::string_view type) {
  static std::array<std::vector<std::weak_ptr<DisplayObject>>, kTypes.size()> lists;
  for (size_t i = 0; i < kTypes.size(); ++i)
    if (kTypes[i] == type) return &lists[i];
  return nullptr;
}

}  // namespace

bool isBroadcastType(std::string_view type) { return listFor(type) != nullptr; }

void addToBroadcast(std::string_view type, const std::shared_ptr<DisplayObject>& object) {
  auto* list = listFor(type);
  if (!list) return;
  for (const auto& weak : *list)
    if (!weak.owner_before(object) && !object.owner_before(weak)) return;
  list->push_back(object);
}

std::vector<std::shared_ptr<DisplayObject>> broadcastSnapshot(std::string_view type) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  auto* list = listFor(type);
  if (!list) return out;
  // One pass prunes and collects; the strong references keep objects alive while the caller works
  // through the result.
  std::erase_if(*list, [&](const std::weak_ptr<DisplayObject>& weak) {
    auto object = weak.lock();
    if (!object || !object->hasEventListener(type)) return true;
    out.push_back(std::move(object));
    return false;
  });
  return out;
}

uint64_t nextRevision() {
  static uint64_t revision = 0;
  return ++revision;
}

}  // namespace rt::internal
