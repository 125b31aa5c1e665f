#pragma once
// PNG, JPEG and GIF bytes to pixels and pixels to PNG bytes. PNG and JPEG decode through SDL2_image, GIF
// through GifDecode, encoding through cairo; both work on premultiplied ARGB32 pixels (FilterMath's PixelImage). The asynchronous form that
// yields a BitmapData on a later loop turn is ImageDecoder.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/filters/FilterMath.h"

namespace rt {

// Decodes PNG, JPEG or GIF into premultiplied pixels. Fails with DataLoss for bytes that are not one of
// those, InvalidArgument for an empty input or an image past the bitmap size limits (checked from the
// header before decoding for PNG and GIF).
Result<PixelImage> decodeImage(std::span<const uint8_t> bytes);

// Encodes pixels as a PNG with an alpha channel.
Result<std::vector<uint8_t>> encodePng(PixelView pixels);

}  // namespace rt
