#include "engine/render/ImageDecoder.h"

#include "engine/app/FrameLoop.h"
#include "engine/render/ImageCodec.h"

namespace rt {

void decodeBitmapData(std::vector<uint8_t> bytes, BitmapDataCallback done, FrameLoop& loop) {
  // Decoding runs in the posted task, so it never happens inside the caller's turn.
  loop.post([bytes = std::move(bytes), done = std::move(done)]() {
    Result<PixelImage> image = decodeImage(bytes);
    if (!image.ok()) {
      done(image.status());
      return;
    }
    auto bitmap = BitmapData::fromPixels(std::move(image).value(), true);
    if (!bitmap->valid()) {
      done(internalError("decoded image could not become a bitmap"));
      return;
    }
    done(std::move(bitmap));
  });
}

Result<std::vector<uint8_t>> encodePng(const BitmapData& bitmap) {
  if (!bitmap.valid()) return failedPrecondition("cannot encode an invalid or disposed BitmapData");
  return encodePng(bitmap.pixels());
}

}  // namespace rt
