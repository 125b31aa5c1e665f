// The picture decoder over the bytes of a data-pack entry or a download: PNG, JPEG and GIF. A header that
// declares more than a bitmap may hold is refused before the decoding library allocates anything for it,
// and whatever decodes lies within the bitmap limits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/display/BitmapData.h"
#include "engine/render/ImageCodec.h"
#include "tests/fuzz/FuzzSupport.h"

// SDL keeps one small record per thread for its error text, made at the first failed decode and never freed.
// The replay program of every target takes this list, so it names fontconfig too, for the fight replay's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\nleak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  auto image = rt::decodeImage(std::span<const uint8_t>(data, size));
  if (image.ok() && (image->width > rt::BitmapData::kMaxSide || image->height > rt::BitmapData::kMaxSide ||
                     int64_t{image->width} * image->height > rt::BitmapData::kMaxPixels))
    std::abort();
  return 0;
}
