#pragma once
// Data watches and auto-links: per watched data object a deep-copy snapshot and watch records; a run
// compares the watched paths between snapshot and live data and calls the handlers whose value changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "frame/WeakValue.h"

namespace frame {
class MuroFrame;
}

namespace frame::internal {

struct AutoLinkItem {
  WeakValue setObj;
  std::string setGroupName;
  WeakValue linkData;
  std::string linkGropName;
};

class EventData {
 public:
  explicit EventData(MuroFrame& frame) : frame_(frame) {}

  // The watch's number (the one already there for the same path and handler unless `most`), 0 when
  // nothing was added.
  uint64_t add(const rt::Value& linkData, std::string_view path, const rt::Function& method, const rt::Value& owner,
               bool most, const std::shared_ptr<AutoLinkItem>& link);
  // Removes the one watch numbered `id`, if it is still there.
  void removeRegistration(uint64_t id);
  void remove(const rt::Value& linkData, std::string_view path, const rt::Function& method);
  void run(const rt::Value& linkData, std::string_view path);
  void removeLinkRecords(const AutoLinkItem* link);

  void addLink(const rt::Value& setObj, const rt::Value& linkData, std::string_view setPath, std::string_view dataPath);
  void removeLink(const rt::Value& setObj, const rt::Value& linkData, std::string_view setPath, std::string_view dataPath);

  size_t watchedCount() const { return items_.size(); }

 private:
  struct Record {
    std::string name;
    rt::Function method;
    WeakValue owner;  // the handler's owner; none: the item owns it
    bool ownedByItem = true;
    std::shared_ptr<AutoLinkItem> link;
    uint64_t id = 0;
  };
  struct Item {
    WeakValue data;
    rt::Value snapshot;
    std::vector<Record> records;
  };

  Item* find(const rt::Value& linkData);
  bool refuseData(const rt::Value& linkData, const char* primitiveText);
  void apply(const std::shared_ptr<AutoLinkItem>& link);
  void callRecord(const Record& record);

  static constexpr int kMaxNesting = 32;

  MuroFrame& frame_;
  int depth_ = 0;
  uint64_t lastId_ = 0;
  std::vector<std::shared_ptr<Item>> items_;
  std::vector<std::shared_ptr<AutoLinkItem>> links_;
};

}  // namespace frame::internal
