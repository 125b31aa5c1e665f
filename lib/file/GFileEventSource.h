#pragma once
// The event-source side of the nodes that announce "bitmapComplete": bitmap nodes when an image file has
// been decoded into them, and item, frame and movie nodes when they get an object they had to wait for.
// Listeners sit in an inner dispatcher made on first use and are held strongly (the weak option is not
// passed on), so listeners bind weakly to their receivers.

#include <memory>
#include <string_view>

#include "engine/display/EventDispatcher.h"

namespace lib {

class GFileBase;

class GFileEventSource {
 public:
  void addEventListener(std::string_view type, rt::Function listener, bool useCapture = false, int priority = 0);
  void removeEventListener(std::string_view type, const rt::Function& listener, bool useCapture = false);
  bool dispatchEvent(std::shared_ptr<rt::Event> event);
  bool hasEventListener(std::string_view type) const;
  bool willTrigger(std::string_view type) const;

 protected:
  ~GFileEventSource() = default;
  // Dispatches "bitmapComplete" with `file` = the node, when anyone listens.
  void announceComplete(const std::shared_ptr<GFileBase>& node);

 private:
  rt::EventDispatcher& dispatcher();

  std::shared_ptr<rt::EventDispatcher> dispatcher_;
};

}  // namespace lib
