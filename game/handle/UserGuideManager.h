#pragma once
// Starts a tutorial flow after the player has cleared certain campaign stages for the first time: the
// tutorial view is told the flow and the item it waits for (the stage list), then asked to show it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace handle {

class UserGuideManager {
 public:
  static void callCopyEndUserGuide(uint32_t stageId);
  // The flow a first clear of the stage starts, given whether the second team is on; none for others.
  static std::optional<std::string_view> flowOf(uint32_t stageId, bool hasTB);
};

}  // namespace handle
