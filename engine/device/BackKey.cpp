#include "engine/device/BackKey.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"

namespace rt {
namespace {

struct Handler {
  uint64_t id;
  std::function<void()> callback;
};

struct Handlers {
  uint64_t nextId = 1;
  std::vector<Handler> list;
};

std::shared_ptr<Handlers>& handlers() {
  static auto instance = std::make_shared<Handlers>();
  return instance;
}

}  // namespace

Subscription BackKey::addHandler(std::function<void()> handler) {
  auto& state = handlers();
  const uint64_t id = state->nextId++;
  state->list.push_back({id, std::move(handler)});
  std::weak_ptr<Handlers> weak = state;
  return Subscription([weak, id] {
    if (auto s = weak.lock()) std::erase_if(s->list, [id](const Handler& h) { return h.id == id; });
  });
}

bool BackKey::raise(FrameLoop& loop) {
  auto state = handlers();
  const std::vector<Handler> snapshot = state->list;
  bool handled = false;
  for (const auto& handler : snapshot) {
    const bool listed =
        std::any_of(state->list.begin(), state->list.end(), [&](const Handler& h) { return h.id == handler.id; });
    if (!listed || !handler.callback) continue;
    handled = true;
    loop.guard("back key", handler.callback);
  }
  return handled;
}

void BackKey::resetForTesting() { handlers() = std::make_shared<Handlers>(); }

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::BackKey::resetForTesting);
