#pragma once
// The record of listeners added through g::event().addListener, so they can be removed singly, by
// dispatcher or by handler. Neither dispatchers nor handlers' receivers are kept alive by it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"
#include "engine/value/Function.h"

namespace frame {
struct EventItem {
  bool useCapture = false;
  int priority = 0;
  bool useWeakReference = false;
};
}  // namespace frame

namespace frame::internal {

class TrackedListeners {
 public:
  struct Record {
    std::weak_ptr<rt::EventDispatcher> dispatcher;
    std::string type;
    bool capture = false;
    rt::Function handler;
    EventItem item;
    uint64_t id = 0;  // the registration's number, for its Subscription
  };

  Record* find(const std::shared_ptr<rt::EventDispatcher>& dispatcher, const std::string& type, const rt::Function& handler,
               bool capture);
  // Records the listener and returns its number.
  uint64_t add(Record record) {
    record.id = ++lastId_;
    records_.push_back(std::move(record));
    return lastId_;
  }
  // Removes the matching records and returns them.
  template <typename Pred>
  std::vector<Record> take(Pred pred) {
    std::vector<Record> out;
    std::erase_if(records_, [&](Record& r) {
      if (r.dispatcher.expired()) return true;
      if (!pred(r)) return false;
      out.push_back(r);
      return true;
    });
    return out;
  }
  size_t size() const { return records_.size(); }

 private:
  std::vector<Record> records_;
  uint64_t lastId_ = 0;
};

}  // namespace frame::internal
