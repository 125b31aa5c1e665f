#pragma once
// The lists behind the frame broadcasts: every display object with an ENTER_FRAME, EXIT_FRAME,
// FRAME_CONSTRUCTED or RENDER listener, on stage or not, in the order its first listener arrived.
// Entries are weak; dead ones and ones without a listener any more drop out when a snapshot is taken.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace rt::internal {

// True for the event types that are broadcast rather than dispatched along a path.
bool isBroadcastType(std::string_view type);
void addToBroadcast(std::string_view type, const std::shared_ptr<DisplayObject>& object);
// The live objects still listening for `type`, in registration order.
std::vector<std::shared_ptr<DisplayObject>> broadcastSnapshot(std::string_view type);

// Ever-growing revision stamps shared by all display objects.
uint64_t nextRevision();

}  // namespace rt::internal
