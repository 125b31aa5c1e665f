#pragma once
// Turns PNG or JPEG bytes into a BitmapData on a later turn of the frame loop, and BitmapData into PNG
// bytes. The result always arrives through the callback in a Completions phase, never before decode()
// returns, so callers can finish setting up first.
//
// EXAMPLE:
//   rt::decodeBitmapData(bytes, [](rt::Result<std::shared_ptr<rt::BitmapData>> result) {
//     if (!result.ok()) { ... result.status() ... }
//   }, loop);

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/BitmapData.h"

namespace rt {

class FrameLoop;

using BitmapDataCallback = std::function<void(Result<std::shared_ptr<BitmapData>>)>;

// Copies `bytes`, decodes on the next turn of `loop` and calls `done` there.
void decodeBitmapData(std::vector<uint8_t> bytes, BitmapDataCallback done, FrameLoop& loop);
// PNG bytes of the bitmap (with alpha when transparent).
Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap);

}  // namespace rt
