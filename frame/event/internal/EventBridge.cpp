/*
 * Keeps handlers grouped by key and owner and calls them by key. Adding creates the bridge for a
 * key on first use and numbers the new handler; running looks the bridge up and collects what the
 * handlers of live owners return. Removal takes two steps: a bridge with no handlers left gets its
 * name cleared, and dropEmptied() then erases the bridges so marked. Lookups, counts and runs pass
 * over expired owners, whose entries go when a removal prunes the bridge.
 */
#include "frame/event/internal/EventBridge.h"

#include <algorithm>

#include "frame/MuroFrame.h"
#include "frame/log/Log.h"

namespace frame::internal {
namespace {

const LogSource& bridgeSource() {
  static const LogSource source = LogSource::ofClass("cn.zuv.muroframe.client.event.EventBridgeObj");
  return source;
}
const LogSource& registrySource() {
  static const LogSource source = LogSource::ofClass("cn.zuv.muroframe.client.event.EventBridge");
  return source;
}
const LogSource& managerSource() {
  static const LogSource source = LogSource::ofClass("cn.zuv.muroframe.client.event.EventManage");
  return source;
}

}  // namespace

// The pointer aims into `owners`, so it holds only until the list next grows or is pruned.
EventBridgeObj::OwnerEntry* EventBridgeObj::find(const rt::Value& owner) {
  for (auto& entry : owners)
    if (!entry.owner.expired() && entry.owner.sameAs(owner)) return &entry;
  return nullptr;
}

size_t EventBridgeObj::handlerCount() const {
  size_t count = 0;
  for (const auto& entry : owners)
    if (!entry.owner.expired()) count += entry.handlers.size();
  return count;
}

void EventBridgeObj::prune() {
  std::erase_if(owners, [](const OwnerEntry& e) { return e.owner.expired() || e.handlers.empty(); });
}

uint64_t EventBridge::add(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  if (!method) return 0;
  auto& bridge = bridges_[std::string(name)];
  if (!bridge) {
    bridge = std::make_shared<EventBridgeObj>();
    bridge->name = std::string(name);
  }
  EventBridgeObj::OwnerEntry* entry = bridge->find(owner);
  if (!entry) {
    bridge->owners.push_back({WeakValue(owner), {}});
    entry = &bridge->owners.back();
  }
  // Equality is checked within one owner's list: the same method under two owners is two
  // registrations, and run() calls it twice.
  auto found = std::find(entry->handlers.begin(), entry->handlers.end(), method);
  if (found != entry->handlers.end()) return found->id;
  entry->handlers.push_back({method, ++lastId_});
  return lastId_;
}

std::vector<rt::Value> EventBridge::run(std::string_view name, rt::Args args, bool userLog) {
  std::vector<rt::Value> results;
  auto it = bridges_.find(std::string(name));
  const bool found = it != bridges_.end();
  if (found) {
    // Held for the run: a handler may empty the bridge.
    std::shared_ptr<EventBridgeObj> bridge = it->second;
    int calls = 0;
    // Walks the live lists by position, so handlers removed before the walk reaches them are not called.
    auto& owners = bridge->owners;
    for (size_t i = 0; i < owners.size(); ++i) {
      if (owners[i].owner.expired()) continue;
      // Both sizes are read again after each call because a handler may have emptied the bridge,
      // which leaves `owners[i]` out of range.
      for (size_t j = 0; i < owners.size() && j < owners[i].handlers.size(); ++j) {
        // Copied out, since the call may erase the list slot it came from.
        rt::Function handler = owners[i].handlers[j].method;
        results.push_back(handler(args));
        ++calls;
      }
    }
    if (userLog) frame_.log().pushLog(bridgeSource(), LogType::_Frame, "执行 " + std::string(name) + " 事件桥 " + std::to_string(calls) + "次");
  }
  // The figure here tells whether the key had a bridge, not how many calls were made: three
  // handlers under a key log 3 above and 1 here.
  if (userLog && frame_.log().isLog)
    frame_.log().pushLog(registrySource(), LogType::_Frame,
                         "事件桥 " + std::string(name) + " 触发" + std::string(found ? "1" : "0") + "次");
  return results;
}

// Only marks the bridge: erasing it from `bridges_` here would break the loops in remove() that
// call this while iterating the map.
void EventBridge::empty(EventBridgeObj& bridge) {
  bridge.name.clear();
  bridge.owners.clear();
}

void EventBridge::dropEmptied() {
  std::erase_if(bridges_, [](const auto& kv) { return kv.second->name.empty(); });
}

// The arguments present choose the scope: none clears everything, one alone clears by owner, key
// or method, and all three take out a single handler. Exactly two are refused with a log line and
// change nothing.
void EventBridge::remove(const rt::Value& owner, std::string_view name, const rt::Function& method) {
  const bool hasOwner = !owner.isNullish();
  const bool hasName = !name.empty();
  const bool hasMethod = static_cast<bool>(method);

  if (!hasOwner && !hasName && !hasMethod) {
    for (auto& [key, bridge] : bridges_) empty(*bridge);
  } else if (hasOwner && !hasName && !hasMethod) {
    for (auto& [key, bridge] : bridges_) {
      std::erase_if(bridge->owners, [&](const auto& e) { return e.owner.sameAs(owner); });
      bridge->prune();
      if (bridge->handlerCount() == 0) empty(*bridge);
    }
  } else if (!hasOwner && hasName && !hasMethod) {
    if (auto it = bridges_.find(std::string(name)); it != bridges_.end()) empty(*it->second);
  } else if (!hasOwner && !hasName && hasMethod) {
    for (auto& [key, bridge] : bridges_) {
      for (auto& entry : bridge->owners) std::erase(entry.handlers, method);
      bridge->prune();
      if (bridge->handlerCount() == 0) empty(*bridge);
    }
  } else if (hasOwner && hasName && hasMethod) {
    if (auto it = bridges_.find(std::string(name)); it != bridges_.end()) {
      EventBridgeObj& bridge = *it->second;
      if (auto* entry = bridge.find(owner)) std::erase(entry->handlers, method);
      bridge.prune();
      if (bridge.handlerCount() == 0) empty(bridge);
    }
  } else {
    frame_.log().pushLog(managerSource(), LogType::_Frame, "removeEventBridge 执行参数严重BUG");
    return;
  }
  dropEmptied();
}

// Numbers come from one counter shared by all keys and start at 1, so at most one handler matches.
void EventBridge::removeRegistration(const std::string& name, uint64_t id) {
  auto it = bridges_.find(name);
  if (it == bridges_.end()) return;
  EventBridgeObj& bridge = *it->second;
  for (auto& entry : bridge.owners) std::erase_if(entry.handlers, [id](const auto& h) { return h.id == id; });
  bridge.prune();
  if (bridge.handlerCount() == 0) empty(bridge);
  dropEmptied();
}

}  // namespace frame::internal
