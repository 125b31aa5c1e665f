#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>

#include <cstring>
#include <memory>

#include "engine/display/BitmapData.h"

namespace rt {
namespace {

constexpr int kMaxSide = BitmapData::kMaxSide;
constexpr int64_t kMaxPixels = BitmapData::kMaxPixels;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Result<PixelImage> decodeImage(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return invalidArgument("image bytes are empty");
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return invalidArgument("image bytes too long: {}", bytes.size());
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return internalError("cannot read image bytes: {}", SDL_GetError());
  SurfacePtr loaded(IMG_Load_RW(rw, 1));
  if (!loaded) return dataLoss("image of {} bytes does not decode: {}", bytes.size(), IMG_GetError());
  const int width = loaded->w;
  const int height = loaded->h;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      int64_t{width} * height > kMaxPixels) {
    return invalidArgument("image of {}x{} is past the bitmap size limits", width, height);
  }
  // ARGB8888 is a native-endian 0xAARRGGBB word per pixel: straight alpha, cairo's channel order.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return internalError("cannot convert {}x{} image: {}", width, height, SDL_GetError());
  PixelImage image(width, height);
  if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
  const auto* base = static_cast<const uint8_t*>(argb->pixels);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < width; ++x) {
      image.at(x, y) = premultiply(row[x]);
    }
  }
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  return image;
}

Result<std::vector<uint8_t>> encodePng(PixelView pixels) {
  if (pixels.data == nullptr || pixels.width <= 0 || pixels.height <= 0) {
    return invalidArgument("cannot encode an empty image of {}x{}", pixels.width, pixels.height);
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height,
      pixels.stride * 4);
  std::vector<uint8_t> out;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &out);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    return internalError("PNG encoding of {}x{} failed: {}", pixels.width, pixels.height,
                         cairo_status_to_string(status));
  }
  return out;
}

}  // namespace rt
