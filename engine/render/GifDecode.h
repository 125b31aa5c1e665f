#pragma once
// The first image of a GIF to premultiplied pixels. Our own reader: the decoding library's corrupts its heap
// on broken data, and a picture from a download is anyone's bytes. Every length is checked against the
// bytes before it is used, the code table is bounded by the format's 4,096 entries, and data that ends early
// leaves the rest of the image transparent.

#include <cstdint>
#include <span>

#include "engine/base/Status.h"
#include "engine/display/filters/FilterMath.h"

namespace rt {

// The image as large as its own descriptor says, at most `maxSide` a side and `maxPixels` in all. Fails with
// DataLoss for broken blocks, an image off its screen or one without a colour table, InvalidArgument for a
// size past the limits.
Result<PixelImage> decodeGif(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels);

}  // namespace rt
