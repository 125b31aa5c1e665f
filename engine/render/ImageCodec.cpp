#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/display/BitmapData.h"
#include "engine/render/GifDecode.h"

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

// Pictures come from packs and downloads: only PNG and JPEG reach the decoding library, whose other readers
// (SVG, TGA ...) are no part of the client, and their headers are held to the bitmap limits before anything
// is decoded. GIFs have a reader of their own.
const char* pictureType(std::span<const uint8_t> b) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return "PNG";
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return "JPG";
  if (b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
    return "GIF";
  return nullptr;
}

bool withinLimits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The size a JPEG's frame header declares: the markers are walked from the start of the image to the first
// start-of-frame, whose body holds the precision, the height and the width. Nothing when the bytes end, a
// marker is broken or the scan starts first.
std::optional<std::pair<int64_t, int64_t>> jpegFrameSize(std::span<const uint8_t> b) {
  size_t at = 2;  // after the start-of-image marker
  while (at + 1 < b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    // Markers without a body: TEM, the restart markers, start and end of image.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
      if (marker == 0xD9) return std::nullopt;
      continue;
    }
    if (marker == 0xDA) return std::nullopt;  // start of scan before any frame
    if (at + 2 > b.size()) return std::nullopt;
    const size_t length = size_t{b[at]} << 8 | b[at + 1];
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 7 > b.size()) return std::nullopt;
      const int64_t height = int64_t{b[at + 3]} << 8 | b[at + 4];
      const int64_t width = int64_t{b[at + 5]} << 8 | b[at + 6];
      return std::pair{width, height};
    }
    at += length;
  }
  return std::nullopt;
}

// The size a PNG, GIF or JPEG header declares, or nothing when the header cannot be read.
std::optional<std::pair<int64_t, int64_t>> declaredSize(std::span<const uint8_t> b, std::string_view type) {
  if (type == "JPG") return jpegFrameSize(b);
  if (type == "PNG" && b.size() >= 24) {
    auto big = [&](size_t at) {
      return int64_t{b[at]} << 24 | int64_t{b[at + 1]} << 16 | int64_t{b[at + 2]} << 8 | b[at + 3];
    };
    return std::pair{big(16), big(20)};
  }
  if (type == "GIF" && b.size() >= 10) return std::pair{int64_t{b[6] | b[7] << 8}, int64_t{b[8] | b[9] << 8}};
  return std::nullopt;
}

// Whether every chunk of a PNG fits in its bytes, up to IEND. The PNG reader, given a chunk that runs past
// the end or no end chunk before the bytes end, keeps reading past the end instead of failing.
bool pngChunksFit(std::span<const uint8_t> b) {
  size_t at = 8;  // after the signature
  while (at < b.size()) {
    if (b.size() - at < 12) return false;
    const uint64_t length = uint64_t{b[at]} << 24 | uint64_t{b[at + 1]} << 16 | uint64_t{b[at + 2]} << 8 | b[at + 3];
    if (length > b.size() - at - 12) return false;
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

Result<PixelImage> decodeImage(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return invalidArgument("image bytes are empty");
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return invalidArgument("image bytes too long: {}", bytes.size());
  const char* type = pictureType(bytes);
  if (type == nullptr) return dataLoss("image of {} bytes is not PNG, JPEG or GIF", bytes.size());
  // Held to the limits before the decoder allocates anything for it. A JPEG whose frame header cannot be
  // found is refused too: the decoder would learn its size only while decoding.
  const auto size = declaredSize(bytes, type);
  if (!size && std::string_view(type) == "JPG")
    return dataLoss("JPEG of {} bytes has no readable frame header", bytes.size());
  if (size && !withinLimits(size->first, size->second))
    return invalidArgument("image header declares {}x{}, past the bitmap size limits", size->first, size->second);
  if (std::string_view(type) == "GIF") return decodeGif(bytes, kMaxSide, kMaxPixels);
  if (std::string_view(type) == "PNG" && !pngChunksFit(bytes))
    return dataLoss("PNG of {} bytes has a chunk that runs past its end or no end chunk", bytes.size());
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return internalError("cannot read image bytes: {}", SDL_GetError());
  SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, type));
  if (!loaded) return dataLoss("image of {} bytes does not decode: {}", bytes.size(), IMG_GetError());
  const int width = loaded->w;
  const int height = loaded->h;
  if (!withinLimits(width, height)) {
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
