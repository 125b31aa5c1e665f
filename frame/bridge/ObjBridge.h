#pragma once
// g::bridge(): what the whole client shares without passing references: the root display object, named
// objects (held strongly or weakly as their publisher chooses) and the name of the local store.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "frame/WeakValue.h"

namespace rt {
class LocalStore;
}

namespace frame {

class MuroFrame;

class ObjBridge {
 public:
  explicit ObjBridge(MuroFrame& frame) : frame_(frame) {}

  // The root takes only its first value.
  const rt::Value& swfRoot() const { return swfRoot_; }
  void setSwfRoot(const rt::Value& root);
  bool hasSwfRoot() const { return !swfRoot_.isNullish(); }
  rt::Value reSetAndGetSWFRoot(const rt::Value& root = rt::Value());

  // The local store's name takes only its first non-empty value.
  const std::string& sharedObjectName() const { return sharedObjectName_; }
  void setSharedObjectName(std::string name);
  // The local store under that name, opened on first use with the framework's record MuroFrameClient.asset
  // inside it; null (with a warning) while no name is set.
  std::shared_ptr<rt::LocalStore> sharedObject();

  // Dumps of the named objects for the debug monitor: under each name its value, a display object as a
  // description; a dotted path gives the value at that path instead.
  rt::Value getNoLinkObj(std::string_view groupName = "");
  rt::Value getLinkObj(std::string_view groupName = "");

  // isLink: held strongly; otherwise weakly. isReSet: replaces whatever holds the name.
  void setObjByName(std::string_view theName, const rt::Value& obj, bool isReSet = false, bool isLink = true);
  // Undefined when nothing is published under the name; isTrue false suppresses the not-found line.
  rt::Value getObjByName(std::string_view name, bool isTrue = true);
  bool hasObjName(std::string_view name) const;
  void delObjByName(std::string_view name);

  // Lets go of the root and of every strongly held object. The framework's release calls it first, so
  // what they own goes while every manager still stands.
  void releaseHeld();

  // Name and value of every live entry, weakly held ones first.
  std::vector<std::pair<std::string, rt::Value>> weakEntries() const;
  std::vector<std::pair<std::string, rt::Value>> strongEntries() const;

 private:
  struct WeakEntry {
    WeakValue value;
    std::string name;
  };
  struct StrongEntry {
    rt::Value value;
    std::string name;
  };
  void sweep();
  bool sameObject(const rt::Value& a, const rt::Value& b) const;

  rt::Value dump(const std::vector<std::pair<std::string, rt::Value>>& entries, std::string_view groupName);

  MuroFrame& frame_;
  std::shared_ptr<rt::LocalStore> store_;
  rt::Value swfRoot_;
  std::string sharedObjectName_;
  std::vector<WeakEntry> weak_;
  std::vector<StrongEntry> strong_;
};

}  // namespace frame
