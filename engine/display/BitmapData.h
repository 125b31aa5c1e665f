#pragma once
// Pixel images with pixel access and drawing (flash.display.BitmapData). Pixels go in and out as straight
// (not premultiplied) 0xAARRGGBB; inside they live premultiplied, as native-endian ARGB32 words, so the
// renderer paints them without conversion. Opaque pixels convert exactly; half-transparent ones round.
//
// Failures are soft: a size past the limits gives an invalid bitmap of 0x0, and any use of an invalid or
// disposed bitmap logs once and does nothing (reads give 0). Drawing a display object into a bitmap is the
// renderer's work (rt::drawDisplayObject in engine/render).
//
// EXAMPLE:
//   auto bd = rt::BitmapData::create(64, 64, true, 0x00000000);
//   bd->fillRect({8, 8, 16, 16}, 0xFFFF0000);
//   uint32_t red = bd->getPixel32(10, 10);  // 0xFFFF0000
//   auto bitmap = rt::Bitmap::create(bd);

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/BlendMode.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/Matrix.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/filters/FilterMath.h"
#include "engine/value/NativeObject.h"

namespace rt {

class Bitmap;
class BitmapData;
class BitmapFilter;

// The options of BitmapData::draw and of drawing display objects into bitmaps (engine/render).
struct DrawOptions {
  const Matrix* matrix = nullptr;                  // source to bitmap coordinates; identity when null
  const ColorTransform* colorTransform = nullptr;  // none when null
  BlendMode blendMode = BlendMode::Normal;
  const Rectangle* clipRect = nullptr;             // in bitmap coordinates; whole bitmap when null
  bool smoothing = false;                          // bilinear sampling of bitmaps when scaled or rotated
};

class BitmapData : public NativeObject {
  RT_CLASS(BitmapData, NativeObject, "flash.display.BitmapData")

 public:
  static constexpr int kMaxSide = 8191;
  static constexpr int64_t kMaxPixels = 16'777'215;

  // A bitmap of `width` x `height` filled with `fillColor` (0xAARRGGBB; alpha forced to FF when opaque).
  // A size past the limits logs and gives an invalid 0x0 bitmap.
  static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                            uint32_t fillColor = 0xFFFFFFFF);
  // Adopts premultiplied pixels (a decoded image). Invalid when the image is empty or past the limits.
  static std::shared_ptr<BitmapData> fromPixels(PixelImage image, bool transparent = true);
  ~BitmapData() override;
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  // 0 once disposed or when invalid.
  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
  // False when never valid or disposed.
  bool valid() const { return data_ != nullptr; }
  // valid(), logging once per bitmap ("BitmapData.<operation>: ...") when not.
  bool usable(std::string_view operation) const;

  // Pixel access; outside the bitmap reads 0 and writes nothing.
  uint32_t getPixel(int x, int y) const;    // 0xRRGGBB
  uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB
  // Sets the colour and keeps the pixel's alpha.
  void setPixel(int x, int y, uint32_t rgb);
  void setPixel32(int x, int y, uint32_t argb);
  // Four bytes per pixel in A, R, G, B order, row by row over `rect` (clipped to the bitmap).
  std::vector<uint8_t> getPixels(const Rectangle& rect) const;
  // Reads what getPixels writes. Too few bytes fill what they cover, log and return false.
  bool setPixels(const Rectangle& rect, std::span<const uint8_t> bytes);
  std::vector<uint32_t> getVector(const Rectangle& rect) const;

  void fillRect(const Rectangle& rect, uint32_t argb);
  // Copies `sourceRect` of `source` to `destPoint`. With `alphaBitmap`, the source alpha is multiplied by
  // that bitmap's alpha, read from `alphaPoint` on. Without `mergeAlpha` the copied pixels replace the
  // destination; with it they are composited over it. `source` may be this bitmap.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  const BitmapData* alphaBitmap = nullptr, const Point& alphaPoint = {}, bool mergeAlpha = false);
  // Copies one channel (1 red, 2 green, 4 blue, 8 alpha) of `source` into one channel of this bitmap.
  void copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                   uint32_t sourceChannel, uint32_t destChannel);
  void draw(const BitmapData& source, const DrawOptions& options = {});
  void colorTransform(const Rectangle& rect, const ColorTransform& transform);
  // The bounds of the pixels whose (pixel & mask) equals `color` (or differs from it when !findColor);
  // an empty rectangle when none does.
  Rectangle getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;
  // Tests each source pixel `(pixel & mask) <op> (threshold & mask)`, op one of < <= > >= == !=; a match
  // writes `color` at the matching destination pixel, a miss copies the source pixel when `copySource`.
  // Returns the number of matches (0 with a log line for an unknown operation).
  uint32_t threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     std::string_view operation, uint32_t threshold, uint32_t color = 0,
                     uint32_t mask = 0xFFFFFFFF, bool copySource = false);
  // Filters `sourceRect` of `source` and writes the result, grown by the filter's outset, at `destPoint`.
  void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                   const BitmapFilter& filter);
  // The area applyFilter would write for `sourceRect`.
  Rectangle generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const;
  // Moves the pixels by (dx, dy); the area uncovered keeps its old pixels.
  void scroll(int dx, int dy);
  // Fills with seeded random values in low..high for the channels in `channelOptions` (1 red, 2 green,
  // 4 blue, 8 alpha); other colour channels become 0 and an unchosen alpha 255.
  void noise(int randomSeed, uint32_t low = 0, uint32_t high = 255, uint32_t channelOptions = 7,
             bool grayScale = false);
  // Smooth seeded noise: `numOctaves` layers of interpolated lattice noise with cells of baseX x baseY pixels,
  // each octave half the cell size and half the weight; fractal sums signed noise around mid-grey, otherwise
  // turbulence (absolute values). Channels as in noise().
  void perlinNoise(double baseX, double baseY, int numOctaves, int randomSeed, bool stitch, bool fractalNoise,
                   uint32_t channelOptions = 7, bool grayScale = false);

  // Hit tests with this bitmap placed at `firstPoint`: a pixel counts when its alpha >= the threshold.
  bool hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const Point& secondPoint) const;
  bool hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const Rectangle& secondRect) const;
  bool hitTest(const Point& firstPoint, uint32_t firstAlphaThreshold, const BitmapData& second,
               const Point& secondPoint, uint32_t secondAlphaThreshold) const;

  std::shared_ptr<BitmapData> clone() const;
  // Frees the pixels; the bitmap reads as 0x0 and ignores later use.
  void dispose();

  // While locked, changes do not notify observers; unlock() notifies once if anything changed.
  void lock();
  void unlock();
  bool locked() const { return lockDepth_ > 0; }

  // For the renderer and image codecs.
  // Premultiplied pixels (empty when invalid). After writing, call markChanged(); after compositing into
  // them with an operator that may lower alpha, call pixelsDrawn().
  PixelView pixels() const;
  // Keeps an opaque bitmap opaque and records the change.
  void pixelsDrawn();
  // Bumped on each change; observers hear of it unless locked.
  uint64_t revision() const { return revision_; }
  void markChanged();
  // The cairo_operator_t that draws with `mode` (an int, so this header needs no cairo).
  static int cairoOperator(BlendMode mode);
  // Called after each change (once per unlock when locked).
  Subscription onChange(std::function<void()> callback);

 protected:
  BitmapData(int width, int height, bool transparent);

 private:
  friend class Bitmap;
  struct Observer {
    uint64_t id;
    std::function<void()> callback;
  };
  // The bitmaps showing this data redraw on each change. A bitmap holds its data, and leaves this list
  // before it lets go of it, so the pointers stay good; a movie swapping frames costs no allocation.
  void addViewer(Bitmap* viewer) { viewers_.push_back(viewer); }
  void removeViewer(Bitmap* viewer) { std::erase(viewers_, viewer); }

  uint32_t& pixelAt(int x, int y) const;
  // Stores a straight colour as this bitmap's pixel (alpha forced opaque when not transparent).
  uint32_t toStored(uint32_t argb) const;
  // Opaque bitmaps stay opaque after a draw with an operator that lowers alpha.
  void restoreOpacity();
  void notifyObservers();

  int width_ = 0;
  int height_ = 0;
  bool transparent_ = true;
  std::unique_ptr<uint32_t[]> storage_;
  uint32_t* data_ = nullptr;
  int stride_ = 0;  // in pixels
  int lockDepth_ = 0;
  bool changedWhileLocked_ = false;
  mutable bool loggedUnusable_ = false;
  uint64_t revision_ = 0;
  uint64_t nextObserverId_ = 1;
  std::vector<Observer> observers_;
  std::vector<Bitmap*> viewers_;
};

}  // namespace rt
