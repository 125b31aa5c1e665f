/*
 * Routes the stage's key events to registered functions through a map keyed by event type and key
 * code. create() attaches one listener for both presses and releases, and the destructor detaches
 * it. Starting and stopping only switch a flag that onKey() checks, so the listener and the
 * registered functions stay in place while the manager is stopped. ShortcutKeyItem is a separate
 * record for comparing key combinations and takes no part in this routing.
 */
#include "frame/shortcutkey/KeyManage.h"

#include <algorithm>

#include "engine/base/RuntimeLog.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"

namespace frame {

rt::Value ShortcutKeyItem::getObject(const ShortcutKeyItem* item) {
  if (!item) return rt::Value::null();
  return rt::Object::create({{"alt", item->altKey},
                             {"ctrl", item->ctrlKey},
                             {"shift", item->shiftKey},
                             {"location", item->keyLocation},
                             {"useKey", item->isUseKey}});
}

std::unique_ptr<ShortcutKeyItem> ShortcutKeyItem::getItem(const rt::Value& info) {
  if (info.isNullish()) return nullptr;
  return std::make_unique<ShortcutKeyItem>();
}

// This item's isUseKey decides which code counts, so a.isEqual(b) and b.isEqual(a) can differ when
// the two flags differ.
bool ShortcutKeyItem::isEqual(const ShortcutKeyItem& item) const {
  if (&item == this) return true;
  if (altKey != item.altKey || ctrlKey != item.ctrlKey || shiftKey != item.shiftKey || keyLocation != item.keyLocation)
    return false;
  return isUseKey ? keyCode == item.keyCode : charCode == item.charCode;
}

std::shared_ptr<KeyManage> KeyManage::create(MuroFrame& frame) {
  // The constructor is private, which rules out make_shared, and bindWeak needs the shared pointer
  // before the listener can be made.
  std::shared_ptr<KeyManage> manager(new KeyManage(frame));
  const auto* root = frame.bridge().swfRoot().asNative<rt::DisplayObject>();
  if (root && root->stage()) {
    manager->stage_ = rt::Value(root->stage());
    manager->listener_ = rt::bindWeak(manager, &KeyManage::onKey);
    // The subscription is released, so it will not remove the listener; the destructor does that
    // with the same stage and function kept here.
    frame.event().addListener(manager->stage_, rt::KeyboardEvent::KEY_DOWN, manager->listener_).release();
    frame.event().addListener(manager->stage_, rt::KeyboardEvent::KEY_UP, manager->listener_).release();
  }
  return manager;
}

KeyManage::~KeyManage() {
  // Without a root on a stage, create() attached nothing and there is nothing to remove.
  if (listener_) {
    frame_.event().removeListener(stage_, rt::KeyboardEvent::KEY_DOWN, listener_);
    frame_.event().removeListener(stage_, rt::KeyboardEvent::KEY_UP, listener_);
  }
}

std::string KeyManage::keyName(const std::string& type, uint32_t keyCode) { return type + "_" + std::to_string(keyCode); }

void KeyManage::addShortcutKey(uint32_t keyCode, const rt::Function& method, const std::string& type) {
  // Leaving before the map is indexed avoids creating an empty list for the key.
  if (!method) return;
  auto& list = shortcuts_[keyName(type, keyCode)];
  // Adding the same function twice for a key keeps one copy, so it runs once per event and one
  // removal is enough.
  if (std::find(list.begin(), list.end(), method) == list.end()) list.push_back(method);
}

void KeyManage::removeShortcutKey(uint32_t keyCode, const rt::Function& func, const std::string& type) {
  auto it = shortcuts_.find(keyName(type, keyCode));
  if (it == shortcuts_.end()) return;
  std::erase(it->second, func);
  if (it->second.empty()) shortcuts_.erase(it);
}

void KeyManage::onKey(rt::KeyboardEvent& event) {
  // Key codes go to the debug output only while debugging, and never while a password is being typed.
  const auto* stage = stage_.asNative<rt::Stage>();
  const auto focus = stage ? stage->focus() : nullptr;
  const auto* field = focus && focus->is<rt::TextField>() ? static_cast<const rt::TextField*>(focus.get()) : nullptr;
  const bool secret = field && field->displayAsPassword();
  if (frame_.debug && !secret) rt::logInfo("event type: {} key code: {}", event.type(), event.keyCode());
  // Checked after the debug output, so key events are still logged while the manager is stopped.
  if (!started_) return;
  auto it = shortcuts_.find(keyName(std::string(event.type()), event.keyCode()));
  if (it == shortcuts_.end()) return;
  // A copy, since a shortcut may add or remove shortcuts while it runs; one removed during the
  // walk still runs for this event.
  const std::vector<rt::Function> methods = it->second;
  for (const auto& method : methods) method();
}

}  // namespace frame
