#pragma once
// A list of C++ observers with Subscription tokens. notify() walks a snapshot: a callback removed by an
// earlier one in the same walk does not run; one added during the walk waits for the next notify().
// Each call runs guarded by the owner's frame loop when it has one, so a throwing observer does not stop the
// rest.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/Subscription.h"

namespace rt::internal {

template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  Subscription add(Callback callback) {
    const uint64_t id = state_->nextId++;
    state_->entries.push_back({id, std::move(callback)});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock())
        std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  void notify(FrameLoop* loop, std::string_view where, Args... args) const {
    auto state = state_;  // the owner may go while its observers run
    const std::vector<Entry> snapshot = state->entries;
    for (const auto& entry : snapshot) {
      const bool listed = std::any_of(state->entries.begin(), state->entries.end(),
                                      [&](const Entry& e) { return e.id == entry.id; });
      if (!listed || !entry.callback) continue;
      auto call = [&] { entry.callback(args...); };
      if (loop) loop->guard(where, call);
      else call();
    }
  }

  bool empty() const { return state_->entries.empty(); }

 private:
  struct Entry {
    uint64_t id;
    Callback callback;
  };
  struct State {
    uint64_t nextId = 1;
    std::vector<Entry> entries;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace rt::internal
