#pragma once
// The bridge registry behind EventManage: one bridge per key, each with per-owner handler lists.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "frame/WeakValue.h"

namespace frame {
class MuroFrame;
}

namespace frame::internal {

class EventBridgeObj {
 public:
  struct Handler {
    rt::Function method;
    uint64_t id = 0;  // the registration's number, for its Subscription
    friend bool operator==(const Handler& h, const rt::Function& f) { return h.method == f; }
  };
  struct OwnerEntry {
    WeakValue owner;
    std::vector<Handler> handlers;
  };

  std::string name;
  std::vector<OwnerEntry> owners;

  OwnerEntry* find(const rt::Value& owner);
  size_t handlerCount() const;
  // Drops entries whose owner has gone or whose list is empty.
  void prune();
};

class EventBridge {
 public:
  explicit EventBridge(MuroFrame& frame) : frame_(frame) {}

  // The registration's number (the one already there for a handler the owner has under the key), 0 for
  // an empty handler.
  uint64_t add(const rt::Value& owner, std::string_view name, const rt::Function& method);
  std::vector<rt::Value> run(std::string_view name, rt::Args args, bool userLog);
  void remove(const rt::Value& owner, std::string_view name, const rt::Function& method);
  // Removes the one registration numbered `id` under `name`, if it is still there.
  void removeRegistration(const std::string& name, uint64_t id);

 private:
  void empty(EventBridgeObj& bridge);
  void dropEmptied();

  MuroFrame& frame_;
  uint64_t lastId_ = 0;
  std::unordered_map<std::string, std::shared_ptr<EventBridgeObj>> bridges_;
};

}  // namespace frame::internal
