#pragma once
// Keyboard shortcuts: watches the root stage's key events and names each press "<kind>_<code>"
// ("keyUp_13"); functions registered for that name run while the manager is started.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace rt {
class KeyboardEvent;
}

namespace frame {

class MuroFrame;

class ShortcutKeyItem {
 public:
  bool altKey = false;
  bool ctrlKey = false;
  bool shiftKey = false;
  bool keyLocation = false;
  uint32_t charCode = 0;
  uint32_t keyCode = 0;
  bool isUseKey = false;

  // The modifier record (alt, ctrl, shift, location, useKey) without the codes; null for null.
  static rt::Value getObject(const ShortcutKeyItem* item);
  static std::unique_ptr<ShortcutKeyItem> getItem(const rt::Value& info);
  // The modifiers must match; then the key codes when this item's isUseKey is on, else the character codes.
  bool isEqual(const ShortcutKeyItem& item) const;
};

class KeyManage : public std::enable_shared_from_this<KeyManage> {
 public:
  // Listens to the root stage (g::bridge().swfRoot() must be set).
  static std::shared_ptr<KeyManage> create(MuroFrame& frame);
  ~KeyManage();

  bool started() const { return started_; }
  void setStarted(bool on) { started_ = on; }
  void start() { started_ = true; }
  void stop() { started_ = false; }

  void addShortcutKey(uint32_t keyCode, const rt::Function& method, const std::string& type = "keyUp");
  void removeShortcutKey(uint32_t keyCode, const rt::Function& func, const std::string& type = "keyUp");

  // The key name of a press, e.g. "keyUp_13".
  static std::string keyName(const std::string& type, uint32_t keyCode);

 private:
  explicit KeyManage(MuroFrame& frame) : frame_(frame) {}
  void onKey(rt::KeyboardEvent& event);

  MuroFrame& frame_;
  bool started_ = false;
  std::map<std::string, std::vector<rt::Function>> shortcuts_;
  rt::Value stage_;
  rt::Function listener_;
};

}  // namespace frame
