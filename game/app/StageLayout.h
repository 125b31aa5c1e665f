#pragma once
// The design space: every screen is drawn 640 units wide with a height that follows the display. These
// pure functions work out the design height, the scale and the offsets of the content layer for a display
// size, and the rendering quality for a device; the start-up applies them (MainFrame).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct StageGeometry {
  uint32_t stageWidth = 640;
  uint32_t stageHeight = 0;
  double stageScale = 1;  ///< device pixels per design unit, rounded up to four decimals
  double layerX = 0;      ///< content layer offset in device pixels
  double layerY = 0;
  int32_t stageStartX = 0;  ///< design x of the visible left edge
  int32_t stageEndX = 640;  ///< visible width in design units
  int32_t stageStartY = 0;
  int32_t stageEndY = 0;
};

// The layout for a display of w x h device pixels (both above 0).
StageGeometry designSpaceFor(double w, double h);

struct QualityChoice {
  // The layout stops here and the display size is not remembered (an old iPhone turned sideways).
  bool stopLayout = false;
  // The new rendering quality; none keeps the current one.
  std::optional<std::string> quality;
};

// osType as the framework names it ("IOS", "Android", other), osText the device's OS description.
QualityChoice qualityFor(std::string_view osType, std::string_view osText, double w, double h);

}  // namespace app
