#pragma once
// The record of listeners added through g::event().addListener, so they can be removed singly, by
// dispatcher or by handler. Neither dispatchers nor handlers' receivers are kept alive by it.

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
  };

  Record* find(const std::shared_ptr<rt::EventDispatcher>& dispatcher, const std::string& type, const rt::Function& handler,
               bool capture);
  void add(Record record) { records_.push_back(std::move(record)); }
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
};

}  // namespace frame::internal
