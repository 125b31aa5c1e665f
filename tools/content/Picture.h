#pragma once
// Stand-in pictures for the installed content: a plain shape in the colour of its kind with its name
// written across it, encoded as PNG.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/BitmapData.h"

namespace content {

// Kinds: "background" (a full rectangle), "frame" (a rounded outline), "icon" (a rounded tile), "bar" (a
// pill), "logo" (an ellipse), "card" (a tall rounded tile), "lock" (a padlock) and "plate" (a dark band under
// a value), these two without the name; any other kind draws a tile in a colour of its own derived from the
// name.
rt::Result<std::vector<uint8_t>> drawStandIn(int width, int height, const std::string& kind, const std::string& label);

// One frame of a stand-in page arrow: a chevron pointing right or left, pushed out towards its point by
// `swing` (0 to 1) of a quarter of its width, on a transparent ground.
std::shared_ptr<rt::BitmapData> drawArrowFrame(int width, int height, bool right, double swing);

// Width and height read from a PNG or JPEG file's header; none when the bytes are neither.
std::optional<std::pair<uint32_t, uint32_t>> imageSize(const std::vector<uint8_t>& bytes);

}  // namespace content
