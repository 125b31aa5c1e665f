#pragma once
// Turns PNG or JPEG bytes into a BitmapData on a later turn of the frame loop, and BitmapData into PNG
// bytes. The result always arrives through the callback in a Completions phase, never before decode()
// returns, so callers can finish setting up first.
//
// The pixels are decoded by a few worker threads from the moment the bytes arrive, so the pictures a
// screen asks for in one turn decode side by side; the loop only waits, on the turn that delivers them,
// for those not done yet. Only pixels cross threads: bitmaps, callbacks and events stay on the loop.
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

// One picture's decoding, started on a worker when made. Only the loop's thread calls its members.
class DecodeJob {
 public:
  virtual ~DecodeJob() = default;
  // The bitmap, waiting for the worker (or decoding here when no worker has begun it). Call once.
  virtual Result<std::shared_ptr<BitmapData>> take() = 0;
  // Nobody will take it: a worker that has not begun it skips it. Not followed by take().
  virtual void cancel() = 0;
};

// Starts decoding a copy of `bytes` on a worker.
std::shared_ptr<DecodeJob> startDecode(std::vector<uint8_t> bytes);
// Copies `bytes`, decodes them and calls `done` on the next turn of `loop`.
void decodeBitmapData(std::vector<uint8_t> bytes, BitmapDataCallback done, FrameLoop& loop);
// PNG bytes of the bitmap (with alpha when transparent).
Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap);

}  // namespace rt
