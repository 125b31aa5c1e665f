#include "engine/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapFilter.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/filters/PixelFilter.h"

namespace rt {
namespace {

inline uint32_t channelOf(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

inline uint32_t div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Premultiplied `top` over `bottom`.
inline uint32_t over(uint32_t top, uint32_t bottom) {
  const uint32_t inverse = 255 - (top >> 24);
  if (inverse == 0) return top;
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    out |= std::min<uint32_t>(255, channelOf(top, c) + div255(channelOf(bottom, c) * inverse)) << c;
  }
  return out;
}

inline uint32_t scaled(uint32_t p, uint32_t a) {
  if (a == 255) return p;
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) out |= div255(channelOf(p, c) * a) << c;
  return out;
}

int toInt(double v) {
  if (!(v == v)) return 0;  // NaN
  v = std::floor(v);
  if (v < std::numeric_limits<int>::min() / 2) return std::numeric_limits<int>::min() / 2;
  if (v > std::numeric_limits<int>::max() / 2) return std::numeric_limits<int>::max() / 2;
  return static_cast<int>(v);
}

// Whole-pixel rectangle: [x0, x1) x [y0, y1).
struct IntRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

IntRect toIntRect(const Rectangle& r) {
  if (r.isEmpty()) return {};
  return {toInt(r.x), toInt(r.y), toInt(r.x + r.width), toInt(r.y + r.height)};
}

IntRect clipTo(IntRect r, int width, int height) {
  r.x0 = std::max(r.x0, 0);
  r.y0 = std::max(r.y0, 0);
  r.x1 = std::min(r.x1, width);
  r.y1 = std::min(r.y1, height);
  return r;
}

// A source rectangle copied to a destination point, clipped to both bitmaps.
struct CopyRegion {
  int sx = 0;
  int sy = 0;
  int dx = 0;
  int dy = 0;
  int width = 0;
  int height = 0;
};

bool clipCopy(const IntRect& source, int sourceW, int sourceH, int destX, int destY, int destW, int destH,
              CopyRegion& out) {
  if (source.empty()) return false;
  int sx = source.x0;
  int sy = source.y0;
  int w = source.width();
  int h = source.height();
  auto clipAxis = [](int& s, int& d, int& len, int sourceLen, int destLen) {
    if (s < 0) {
      d -= s;
      len += s;
      s = 0;
    }
    if (d < 0) {
      s -= d;
      len += d;
      d = 0;
    }
    len = std::min({len, sourceLen - s, destLen - d});
  };
  clipAxis(sx, destX, w, sourceW, destW);
  clipAxis(sy, destY, h, sourceH, destH);
  if (w <= 0 || h <= 0) return false;
  out = {sx, sy, destX, destY, w, h};
  return true;
}

int cairoOperatorFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal:
    case BlendMode::Layer:
      return CAIRO_OPERATOR_OVER;
    case BlendMode::Add:
      return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply:
      return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen:
      return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Erase:
      return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Alpha:
      return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::Darken:
      return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Lighten:
      return CAIRO_OPERATOR_LIGHTEN;
    // Cairo has no subtract or invert; the difference is the closest it offers.
    case BlendMode::Difference:
    case BlendMode::Subtract:
    case BlendMode::Invert:
      return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Overlay:
      return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::HardLight:
      return CAIRO_OPERATOR_HARD_LIGHT;
  }
  return CAIRO_OPERATOR_OVER;
}

void applyColorTransformTo(PixelView image, const ColorTransform& ct) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& p = image.at(x, y);
      p = premultiply(ct.apply(unpremultiply(p)));
    }
  }
}

cairo_surface_t* surfaceFor(PixelView view) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(view.data), CAIRO_FORMAT_ARGB32,
                                             view.width, view.height, view.stride * 4);
}

void setUpContext(cairo_t* cr, const DrawOptions& options) {
  if (options.clipRect != nullptr) {
    const Rectangle& c = *options.clipRect;
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_clip(cr);
  }
  if (options.matrix != nullptr) {
    const Matrix& m = *options.matrix;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
  }
}

// Park-Miller minimal standard generator, for reproducible noise.
class SeededRandom {
 public:
  explicit SeededRandom(int seed) : state_(static_cast<uint32_t>(seed) % 2147483647u) {
    if (state_ == 0) state_ = 1;
  }
  uint32_t next() {
    state_ = static_cast<uint32_t>((uint64_t{state_} * 16807u) % 2147483647u);
    return state_;
  }

 private:
  uint32_t state_;
};

}  // namespace

int BitmapData::cairoOperator(BlendMode mode) { return cairoOperatorFor(mode); }

BitmapData::BitmapData(int width, int height, bool transparent) : transparent_(transparent) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      int64_t{width} * height > kMaxPixels) {
    logWarning("BitmapData of {}x{} is past the size limits ({} per side, {} pixels)", width, height, kMaxSide,
               kMaxPixels);
    loggedUnusable_ = true;
    return;
  }
  storage_.reset(new (std::nothrow) uint32_t[static_cast<size_t>(width) * height]());
  if (!storage_) {
    logError("BitmapData of {}x{} could not get its pixels: out of memory", width, height);
    loggedUnusable_ = true;
    return;
  }
  width_ = width;
  height_ = height;
  data_ = storage_.get();
  stride_ = width;
}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, uint32_t fillColor) {
  std::shared_ptr<BitmapData> bd(new BitmapData(width, height, transparent));
  if (bd->valid()) {
    const uint32_t stored = bd->toStored(fillColor);
    for (int y = 0; y < bd->height_; ++y) std::fill_n(&bd->pixelAt(0, y), bd->width_, stored);
  }
  return bd;
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(PixelImage image, bool transparent) {
  std::shared_ptr<BitmapData> bd(new BitmapData(image.width, image.height, transparent));
  if (bd->valid() && image.pixels.size() >= static_cast<size_t>(image.width) * image.height) {
    for (int y = 0; y < bd->height_; ++y) {
      uint32_t* row = &bd->pixelAt(0, y);
      std::copy_n(&image.at(0, y), bd->width_, row);
      if (!transparent) {
        for (int x = 0; x < bd->width_; ++x) row[x] = unpremultiply(row[x]) | 0xFF000000u;
      }
    }
  }
  return bd;
}

bool BitmapData::usable(std::string_view operation) const {
  if (data_ != nullptr) return true;
  if (!loggedUnusable_) {
    loggedUnusable_ = true;
    logWarning("BitmapData.{}: the bitmap is invalid or disposed", operation);
  }
  return false;
}

uint32_t& BitmapData::pixelAt(int x, int y) const { return data_[static_cast<size_t>(y) * stride_ + x]; }

uint32_t BitmapData::toStored(uint32_t argb) const {
  return transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
}

PixelView BitmapData::pixels() const {
  if (data_ == nullptr) return {};
  return {data_, width_, height_, stride_};
}

void BitmapData::pixelsDrawn() {
  if (!transparent_) restoreOpacity();
  markChanged();
}

void BitmapData::markChanged() {
  ++revision_;
  if (lockDepth_ > 0) {
    changedWhileLocked_ = true;
    return;
  }
  notifyObservers();
}

void BitmapData::notifyObservers() {
  for (Bitmap* viewer : viewers_) viewer->dataChanged();
  if (observers_.empty()) return;
  // A callback may subscribe or unsubscribe; walk a snapshot of the ids.
  std::vector<uint64_t> ids;
  ids.reserve(observers_.size());
  for (const auto& o : observers_) ids.push_back(o.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
    if (it == observers_.end()) continue;
    auto callback = it->callback;
    callback();
  }
}

Subscription BitmapData::onChange(std::function<void()> callback) {
  const uint64_t id = nextObserverId_++;
  observers_.push_back({id, std::move(callback)});
  std::weak_ptr<NativeObject> weak = weak_from_this();
  return Subscription([weak, id] {
    if (auto self = std::static_pointer_cast<BitmapData>(weak.lock())) {
      std::erase_if(self->observers_, [id](const Observer& o) { return o.id == id; });
    }
  });
}

void BitmapData::lock() { ++lockDepth_; }

void BitmapData::unlock() {
  if (lockDepth_ == 0) return;
  if (--lockDepth_ == 0 && changedWhileLocked_) {
    changedWhileLocked_ = false;
    notifyObservers();
  }
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0x00FFFFFF; }

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!usable("getPixel32") || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return unpremultiply(pixelAt(x, y));
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
  if (!usable("setPixel") || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint32_t& p = pixelAt(x, y);
  p = toStored((unpremultiply(p) & 0xFF000000u) | (rgb & 0x00FFFFFF));
  markChanged();
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (!usable("setPixel32") || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixelAt(x, y) = toStored(argb);
  markChanged();
}

std::vector<uint8_t> BitmapData::getPixels(const Rectangle& rect) const {
  std::vector<uint8_t> out;
  if (!usable("getPixels")) return out;
  const IntRect r = clipTo(toIntRect(rect), width_, height_);
  if (r.empty()) return out;
  out.reserve(static_cast<size_t>(r.width()) * r.height() * 4);
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const uint32_t p = unpremultiply(pixelAt(x, y));
      out.push_back(static_cast<uint8_t>(p >> 24));
      out.push_back(static_cast<uint8_t>(p >> 16));
      out.push_back(static_cast<uint8_t>(p >> 8));
      out.push_back(static_cast<uint8_t>(p));
    }
  }
  return out;
}

std::vector<uint32_t> BitmapData::getVector(const Rectangle& rect) const {
  std::vector<uint32_t> out;
  if (!usable("getVector")) return out;
  const IntRect r = clipTo(toIntRect(rect), width_, height_);
  if (r.empty()) return out;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) out.push_back(unpremultiply(pixelAt(x, y)));
  }
  return out;
}

bool BitmapData::setPixels(const Rectangle& rect, std::span<const uint8_t> bytes) {
  if (!usable("setPixels")) return false;
  const IntRect r = clipTo(toIntRect(rect), width_, height_);
  if (r.empty()) return true;
  size_t offset = 0;
  bool complete = true;
  for (int y = r.y0; y < r.y1 && complete; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      if (offset + 4 > bytes.size()) {
        complete = false;
        break;
      }
      const uint32_t argb = uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16 |
                            uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
      pixelAt(x, y) = toStored(argb);
      offset += 4;
    }
  }
  markChanged();
  if (!complete) {
    logWarning("BitmapData.setPixels: {} bytes end before the {}x{} rectangle is filled", bytes.size(),
               r.width(), r.height());
  }
  return complete;
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
  if (!usable("fillRect")) return;
  const IntRect r = clipTo(toIntRect(rect), width_, height_);
  if (r.empty()) return;
  const uint32_t stored = toStored(argb);
  for (int y = r.y0; y < r.y1; ++y) std::fill_n(&pixelAt(r.x0, y), r.width(), stored);
  markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha) {
  if (!usable("copyPixels") || !source.usable("copyPixels")) return;
  const IntRect wanted = toIntRect(sourceRect);
  CopyRegion region;
  if (!clipCopy(wanted, source.width_, source.height_, toInt(destPoint.x), toInt(destPoint.y), width_, height_,
                region)) {
    return;
  }
  const bool useAlpha = alphaBitmap != nullptr && alphaBitmap->valid();
  // A plain copy between two bitmaps into one with alpha takes the stored pixels as they are, row by row.
  if (!useAlpha && !mergeAlpha && transparent_ && &source != this) {
    for (int j = 0; j < region.height; ++j)
      std::copy_n(&source.pixelAt(region.sx, region.sy + j), region.width, &pixelAt(region.dx, region.dy + j));
    markChanged();
    return;
  }
  // The alpha bitmap's pixel for source pixel (sx, sy): alphaPoint is where sourceRect's corner reads.
  const int alphaDx = toInt(alphaPoint.x) - wanted.x0;
  const int alphaDy = toInt(alphaPoint.y) - wanted.y0;
  // Read the source rows first: the source may be this bitmap and overlap the destination.
  std::vector<uint32_t> rows(static_cast<size_t>(region.width) * region.height);
  for (int j = 0; j < region.height; ++j) {
    std::copy_n(&source.pixelAt(region.sx, region.sy + j), region.width, &rows[static_cast<size_t>(j) * region.width]);
  }
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      uint32_t p = rows[static_cast<size_t>(j) * region.width + i];
      if (useAlpha) {
        const int ax = region.sx + i + alphaDx;
        const int ay = region.sy + j + alphaDy;
        const uint32_t a = (ax >= 0 && ay >= 0 && ax < alphaBitmap->width_ && ay < alphaBitmap->height_)
                               ? alphaBitmap->pixelAt(ax, ay) >> 24
                               : 0;
        p = scaled(p, a);
      }
      uint32_t& d = pixelAt(region.dx + i, region.dy + j);
      if (mergeAlpha) {
        d = over(p, d);
      } else {
        d = transparent_ ? p : (unpremultiply(p) | 0xFF000000u);
      }
    }
  }
  markChanged();
}

void BitmapData::copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             uint32_t sourceChannel, uint32_t destChannel) {
  if (!usable("copyChannel") || !source.usable("copyChannel")) return;
  auto shiftOf = [](uint32_t channel) -> int {
    switch (channel) {
      case 1: return 16;
      case 2: return 8;
      case 4: return 0;
      case 8: return 24;
      default: return -1;
    }
  };
  const int from = shiftOf(sourceChannel);
  const int to = shiftOf(destChannel);
  if (from < 0 || to < 0) {
    logWarning("BitmapData.copyChannel: channels {} and {} must each be 1, 2, 4 or 8", sourceChannel, destChannel);
    return;
  }
  if (to == 24 && !transparent_) return;  // an opaque bitmap keeps its alpha
  CopyRegion region;
  if (!clipCopy(toIntRect(sourceRect), source.width_, source.height_, toInt(destPoint.x), toInt(destPoint.y),
                width_, height_, region)) {
    return;
  }
  std::vector<uint32_t> values(static_cast<size_t>(region.width) * region.height);
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      values[static_cast<size_t>(j) * region.width + i] =
          channelOf(unpremultiply(source.pixelAt(region.sx + i, region.sy + j)), from);
    }
  }
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      uint32_t& d = pixelAt(region.dx + i, region.dy + j);
      uint32_t straight = unpremultiply(d);
      straight = (straight & ~(0xFFu << to)) | (values[static_cast<size_t>(j) * region.width + i] << to);
      d = toStored(straight);
    }
  }
  markChanged();
}

void BitmapData::draw(const BitmapData& source, const DrawOptions& options) {
  if (!usable("draw") || !source.usable("draw")) return;
  // A copy when the source is this bitmap or needs its colours transformed first.
  PixelImage copy;
  const bool transform = options.colorTransform != nullptr && !options.colorTransform->isIdentity();
  cairo_surface_t* from = surfaceFor(source.pixels());
  if (transform || &source == this) {
    copy = PixelImage(source.width_, source.height_);
    for (int y = 0; y < source.height_; ++y) std::copy_n(&source.pixelAt(0, y), source.width_, &copy.at(0, y));
    if (transform) applyColorTransformTo(copy.view(), *options.colorTransform);
    cairo_surface_destroy(from);
    from = surfaceFor(copy.view());
  }
  cairo_surface_t* target = surfaceFor(pixels());
  cairo_t* cr = cairo_create(target);
  setUpContext(cr, options);
  cairo_set_source_surface(cr, from, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), options.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, static_cast<cairo_operator_t>(cairoOperatorFor(options.blendMode)));
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  cairo_surface_destroy(from);
  pixelsDrawn();
}

void BitmapData::restoreOpacity() {
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = &pixelAt(0, y);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) != 255) row[x] = unpremultiply(row[x]) | 0xFF000000u;
    }
  }
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& transform) {
  if (!usable("colorTransform")) return;
  const IntRect r = clipTo(toIntRect(rect), width_, height_);
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      uint32_t& p = pixelAt(x, y);
      p = toStored(transform.apply(unpremultiply(p)));
    }
  }
  markChanged();
}

Rectangle BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
  if (!usable("getColorBoundsRect")) return {};
  // Pixels are stored premultiplied; alpha is the same either way, so a mask of alpha alone (a text or a
  // picture trimmed to what it draws) compares the stored pixels without converting each.
  const bool alphaOnly = (mask & 0x00FFFFFFu) == 0;
  const uint32_t want = color & mask;
  auto hit = [&](uint32_t stored) {
    const uint32_t argb = alphaOnly ? stored : unpremultiply(stored);
    return ((argb & mask) == want) == findColor;
  };
  auto rowAt = [&](int y) { return data_ + static_cast<size_t>(y) * stride_; };
  auto rowHits = [&](int y) {
    const uint32_t* row = rowAt(y);
    for (int x = 0; x < width_; ++x)
      if (hit(row[x])) return true;
    return false;
  };
  int y0 = 0;
  while (y0 < height_ && !rowHits(y0)) ++y0;
  if (y0 == height_) return {};
  int y1 = height_ - 1;
  while (y1 > y0 && !rowHits(y1)) --y1;
  // Each row only needs looking at outside the columns already found.
  int x0 = width_;
  int x1 = -1;
  for (int y = y0; y <= y1; ++y) {
    const uint32_t* row = rowAt(y);
    for (int x = 0; x < x0; ++x)
      if (hit(row[x])) {
        x0 = x;
        break;
      }
    for (int x = width_ - 1; x > x1; --x)
      if (hit(row[x])) {
        x1 = x;
        break;
      }
  }
  return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
}

uint32_t BitmapData::threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                               std::string_view operation, uint32_t thresholdValue, uint32_t color, uint32_t mask,
                               bool copySource) {
  if (!usable("threshold") || !source.usable("threshold")) return 0;
  enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
  Op op;
  if (operation == "<") {
    op = Op::Less;
  } else if (operation == "<=") {
    op = Op::LessEqual;
  } else if (operation == ">") {
    op = Op::Greater;
  } else if (operation == ">=") {
    op = Op::GreaterEqual;
  } else if (operation == "==") {
    op = Op::Equal;
  } else if (operation == "!=") {
    op = Op::NotEqual;
  } else {
    logWarning("BitmapData.threshold: unknown operation \"{}\"", operation);
    return 0;
  }
  CopyRegion region;
  if (!clipCopy(toIntRect(sourceRect), source.width_, source.height_, toInt(destPoint.x), toInt(destPoint.y),
                width_, height_, region)) {
    return 0;
  }
  std::vector<uint32_t> values(static_cast<size_t>(region.width) * region.height);
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      values[static_cast<size_t>(j) * region.width + i] = unpremultiply(source.pixelAt(region.sx + i, region.sy + j));
    }
  }
  const uint32_t limit = thresholdValue & mask;
  uint32_t matches = 0;
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      const uint32_t s = values[static_cast<size_t>(j) * region.width + i];
      const uint32_t v = s & mask;
      bool hit = false;
      switch (op) {
        case Op::Less: hit = v < limit; break;
        case Op::LessEqual: hit = v <= limit; break;
        case Op::Greater: hit = v > limit; break;
        case Op::GreaterEqual: hit = v >= limit; break;
        case Op::Equal: hit = v == limit; break;
        case Op::NotEqual: hit = v != limit; break;
      }
      uint32_t& d = pixelAt(region.dx + i, region.dy + j);
      if (hit) {
        d = toStored(color);
        ++matches;
      } else if (copySource) {
        d = toStored(s);
      }
    }
  }
  markChanged();
  return matches;
}

Rectangle BitmapData::generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const {
  const PixelOutset o = pixelOutset(filter);
  const IntRect r = toIntRect(sourceRect);
  if (r.empty()) return {};
  return {double(r.x0 - o.left), double(r.y0 - o.top), double(r.width() + o.left + o.right),
          double(r.height() + o.top + o.bottom)};
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
  if (!usable("applyFilter") || !source.usable("applyFilter")) return;
  const IntRect wanted = clipTo(toIntRect(sourceRect), source.width_, source.height_);
  if (wanted.empty()) return;
  const PixelOutset o = pixelOutset(filter);
  PixelImage image(wanted.width() + o.left + o.right, wanted.height() + o.top + o.bottom);
  for (int y = wanted.y0; y < wanted.y1; ++y) {
    std::copy_n(&source.pixelAt(wanted.x0, y), wanted.width(), &image.at(o.left, y - wanted.y0 + o.top));
  }
  if (!applyBitmapFilter(filter, image.view())) {
    logWarning("BitmapData.applyFilter: {} cannot run on pixels", filter.classInfo().name());
    return;
  }
  CopyRegion region;
  const IntRect all{0, 0, image.width, image.height};
  if (!clipCopy(all, image.width, image.height, toInt(destPoint.x) - o.left, toInt(destPoint.y) - o.top, width_,
                height_, region)) {
    return;
  }
  for (int j = 0; j < region.height; ++j) {
    for (int i = 0; i < region.width; ++i) {
      const uint32_t p = image.at(region.sx + i, region.sy + j);
      pixelAt(region.dx + i, region.dy + j) = transparent_ ? p : (unpremultiply(p) | 0xFF000000u);
    }
  }
  markChanged();
}

void BitmapData::scroll(int dx, int dy) {
  if (!usable("scroll") || (dx == 0 && dy == 0)) return;
  CopyRegion region;
  const IntRect all{0, 0, width_, height_};
  if (!clipCopy(all, width_, height_, dx, dy, width_, height_, region)) return;
  std::vector<uint32_t> rows(static_cast<size_t>(region.width) * region.height);
  for (int j = 0; j < region.height; ++j) {
    std::copy_n(&pixelAt(region.sx, region.sy + j), region.width, &rows[static_cast<size_t>(j) * region.width]);
  }
  for (int j = 0; j < region.height; ++j) {
    std::copy_n(&rows[static_cast<size_t>(j) * region.width], region.width, &pixelAt(region.dx, region.dy + j));
  }
  markChanged();
}

void BitmapData::noise(int randomSeed, uint32_t low, uint32_t high, uint32_t channelOptions, bool grayScale) {
  if (!usable("noise")) return;
  low = std::min<uint32_t>(low, 255);
  high = std::min<uint32_t>(high, 255);
  if (high < low) std::swap(low, high);
  SeededRandom random(randomSeed);
  const uint32_t span = high - low + 1;
  auto value = [&] { return low + random.next() % span; };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint32_t r = 0;
      uint32_t g = 0;
      uint32_t b = 0;
      if (grayScale) {
        r = g = b = value();
      } else {
        if (channelOptions & 1) r = value();
        if (channelOptions & 2) g = value();
        if (channelOptions & 4) b = value();
      }
      const uint32_t a = (channelOptions & 8) ? value() : 255;
      pixelAt(x, y) = toStored(a << 24 | r << 16 | g << 8 | b);
    }
  }
  markChanged();
}

void BitmapData::perlinNoise(double baseX, double baseY, int numOctaves, int randomSeed, bool stitch,
                             bool fractalNoise, uint32_t channelOptions, bool grayScale) {
  if (!usable("perlinNoise")) return;
  (void)stitch;  // tiles are not stitched: the lattice simply continues past the edges
  baseX = std::max(1.0, baseX);
  baseY = std::max(1.0, baseY);
  numOctaves = std::clamp(numOctaves, 1, 16);
  // A hashed lattice: the value of a corner depends only on the seed, the channel, the octave and the corner.
  auto lattice = [randomSeed](int64_t ix, int64_t iy, int channel, int octave) {
    uint64_t h = static_cast<uint64_t>(randomSeed) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(ix) * 0xBF58476D1CE4E5B9ull;
    h ^= static_cast<uint64_t>(iy) * 0x94D049BB133111EBull;
    h ^= static_cast<uint64_t>(channel * 131 + octave) * 0xD6E8FEB86659FD93ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<double>(h & 0xFFFFFF) / 0xFFFFFF * 2.0 - 1.0;  // -1 .. 1
  };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  auto sample = [&](double x, double y, int channel) {
    double sum = 0, weight = 1, norm = 0, cellX = baseX, cellY = baseY;
    for (int octave = 0; octave < numOctaves; ++octave) {
      const double fx = x / cellX, fy = y / cellY;
      const double x0 = std::floor(fx), y0 = std::floor(fy);
      const double tx = smooth(fx - x0), ty = smooth(fy - y0);
      const auto ix = static_cast<int64_t>(x0), iy = static_cast<int64_t>(y0);
      const double top = lattice(ix, iy, channel, octave) * (1 - tx) + lattice(ix + 1, iy, channel, octave) * tx;
      const double bottom =
          lattice(ix, iy + 1, channel, octave) * (1 - tx) + lattice(ix + 1, iy + 1, channel, octave) * tx;
      const double n = top * (1 - ty) + bottom * ty;
      sum += (fractalNoise ? n : std::fabs(n)) * weight;
      norm += weight;
      weight *= 0.5;
      cellX = std::max(1.0, cellX / 2);
      cellY = std::max(1.0, cellY / 2);
    }
    const double v = sum / norm;
    return static_cast<uint32_t>(std::clamp(fractalNoise ? (v + 1) * 127.5 : v * 255.0, 0.0, 255.0));
  };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint32_t r = 0, g = 0, b = 0;
      if (grayScale) {
        r = g = b = sample(x, y, 0);
      } else {
        if (channelOptions & 1) r = sample(x, y, 0);
        if (channelOptions & 2) g = sample(x, y, 1);
        if (channelOptions & 4) b = sample(x, y, 2);
      }
      const uint32_t a = (channelOptions & 8) ? sample(x, y, 3) : 255;
      pixelAt(x, y) = toStored(a << 24 | r << 16 | g << 8 | b);
    }
  }
  markChanged();
}

bool BitmapData::hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const Point& secondPoint) const {
  return hitTest(firstPoint, firstAlphaThreshold, Rectangle(secondPoint.x, secondPoint.y, 1, 1));
}

bool BitmapData::hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const Rectangle& secondRect) const {
  if (!usable("hitTest")) return false;
  IntRect r = toIntRect(secondRect);
  r.x0 -= toInt(firstPoint.x);
  r.x1 -= toInt(firstPoint.x);
  r.y0 -= toInt(firstPoint.y);
  r.y1 -= toInt(firstPoint.y);
  r = clipTo(r, width_, height_);
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      if ((pixelAt(x, y) >> 24) >= firstAlphaThreshold) return true;
    }
  }
  return false;
}

bool BitmapData::hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const BitmapData& second,
                         const Point& secondPoint, uint32_t secondAlphaThreshold) const {
  if (!usable("hitTest") || !second.usable("hitTest")) return false;
  // Walk the overlap in this bitmap's pixels; (ox, oy) is the second bitmap's corner in them.
  const int ox = toInt(secondPoint.x) - toInt(firstPoint.x);
  const int oy = toInt(secondPoint.y) - toInt(firstPoint.y);
  const IntRect overlap = clipTo({ox, oy, ox + second.width_, oy + second.height_}, width_, height_);
  for (int y = overlap.y0; y < overlap.y1; ++y) {
    for (int x = overlap.x0; x < overlap.x1; ++x) {
      if ((pixelAt(x, y) >> 24) >= firstAlphaThreshold &&
          (second.pixelAt(x - ox, y - oy) >> 24) >= secondAlphaThreshold) {
        return true;
      }
    }
  }
  return false;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  if (!usable("clone")) return std::shared_ptr<BitmapData>(new BitmapData(0, 0, transparent_));
  std::shared_ptr<BitmapData> copy(new BitmapData(width_, height_, transparent_));
  for (int y = 0; y < height_; ++y) std::copy_n(&pixelAt(0, y), width_, &copy->pixelAt(0, y));
  return copy;
}

void BitmapData::dispose() {
  if (data_ == nullptr) return;
  storage_.reset();
  data_ = nullptr;
  width_ = height_ = stride_ = 0;
  loggedUnusable_ = false;
  markChanged();
}

}  // namespace rt
