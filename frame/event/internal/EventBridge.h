#pragma once
// The bridge registry behind EventManage: one bridge per key, each with per-owner handler lists.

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
  struct OwnerEntry {
    WeakValue owner;
    std::vector<rt::Function> handlers;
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

  void add(const rt::Value& owner, std::string_view name, const rt::Function& method);
  std::vector<rt::Value> run(std::string_view name, rt::Args args, bool userLog);
  void remove(const rt::Value& owner, std::string_view name, const rt::Function& method);

 private:
  void empty(EventBridgeObj& bridge);
  void dropEmptied();

  MuroFrame& frame_;
  std::unordered_map<std::string, std::shared_ptr<EventBridgeObj>> bridges_;
};

}  // namespace frame::internal
