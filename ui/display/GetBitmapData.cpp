/*
 * Draws display content into bitmaps through rt::drawDisplayObject. cacheBitmap renders, trims and
 * optionally registers one image; bitmapRotation calls it per angle and display per frame, while
 * gridBitmap draws its tiles directly. bitmapRotation and display work on the live object: the
 * first puts its matrix back afterwards, the second leaves a clip on its last frame.
 */
#include "ui/display/GetBitmapData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/render/BitmapDrawing.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "ui/display/BitmapDataLib.h"
#include "ui/display/DisplaySearch.h"

namespace ui {
namespace {

// Sides are kept within the bitmap limits so a huge or broken source cannot ask for an invalid canvas.
int side(double v) { return int(std::clamp(std::ceil(v), 1.0, double(rt::BitmapData::kMaxSide))); }

}  // namespace

std::shared_ptr<BitmapDataItem> GetBitmapData::cacheBitmap(const rt::DisplayObject& source, bool transparent,
                                                           uint32_t fillColor, double scale, bool smoothing,
                                                           std::string_view /*quality*/, bool pushInLib) {
  rt::Rectangle bounds = source.getBounds(&source);
  const bool isText = source.is<rt::TextField>();
  // Whole-pixel offset of the canvas corner from the source's origin: bounds.x = -10.4 at scale 2
  // gives -21, and the matrix then shifts the drawing by +21 to bring it onto the canvas. Text is
  // drawn unshifted from its own origin.
  double ox = isText ? 0 : std::floor(bounds.x * scale);
  double oy = isText ? 0 : std::floor(bounds.y * scale);
  // Both sides are reset when either is empty, so a source 0 wide and 500 high does not ask for a
  // tall canvas.
  if (bounds.width <= 0 || bounds.height <= 0) bounds.width = bounds.height = 1;
  auto canvas = rt::BitmapData::create(side(bounds.width * scale), side(bounds.height * scale), transparent, fillColor);
  const rt::Matrix m(scale, 0, 0, scale, -ox, -oy);
  rt::DrawOptions options;
  options.matrix = &m;
  options.smoothing = smoothing;
  rt::drawDisplayObject(*canvas, source, options);

  std::shared_ptr<rt::BitmapData> image = canvas;
  // The smallest rectangle around the pixels whose alpha is not zero. A fully transparent canvas
  // gives an empty one and keeps its size.
  const rt::Rectangle trim = canvas->getColorBoundsRect(0xFF000000, 0, false);
  if (!trim.isEmpty() && (int(trim.width) != canvas->width() || int(trim.height) != canvas->height())) {
    image = rt::BitmapData::create(int(trim.width), int(trim.height), transparent, fillColor);
    image->copyPixels(*canvas, trim, {0, 0});
    canvas->dispose();
    // Trimming moves the image's corner, so the offset follows: -21 with 3 empty columns cut at
    // the left becomes -18.
    ox += trim.x;
    oy += trim.y;
  }
  auto item = BitmapDataItemPool::instance();
  item->x = ox;
  item->y = oy;
  if (pushInLib) {
    // The library may hand back another bitmap. The new one is then disposed and the item takes
    // the library's, so an item's image can be shared and must not be disposed by its user.
    auto kept = BitmapDataLib::push(image);
    if (kept != image) image->dispose();
    image = kept;
  }
  item->setBitmapData(image);
  return item;
}

std::unique_ptr<BitmapRotationData> GetBitmapData::bitmapRotation(const std::shared_ptr<rt::DisplayObject>& mc,
                                                                  bool transparent, uint32_t fillColor) {
  auto out = std::make_unique<BitmapRotationData>();
  if (!mc) return out;
  auto parent = mc->parent();
  // Saved before the object is moved and turned, and put back after the last angle.
  const rt::Matrix matrix = mc->matrix();
  const rt::ColorTransform color = mc->colorTransform();
  // cacheBitmap measures in the source's own space, where the source's own rotation does not
  // count. As a child of the holder, the object's rotation shows.
  auto holder = rt::Sprite::create();
  holder->addChild(mc);
  // At the holder's origin, the offsets are relative to the object's registration point.
  mc->setX(0);
  mc->setY(0);
  for (int angle = 0; angle < 360; ++angle) {
    mc->setRotation(angle);
    out->data[size_t(angle)].data = cacheBitmap(*holder, transparent, fillColor, 1, true, "best", true);
  }
  if (parent) parent->addChild(mc);
  mc->setMatrix(matrix);
  mc->setColorTransform(color);
  return out;
}

BitmapGridData GetBitmapData::gridBitmap(const rt::DisplayObject& source, int gridWidth, int gridHeight,
                                         bool transparent, uint32_t fillColor, double scale) {
  BitmapGridData out;
  if (gridWidth <= 0 || gridHeight <= 0) return out;
  const rt::Rectangle b = source.getBounds(&source);
  // Measured from the source's origin to the right edge, not across the bounds: x = 10 and width
  // 190 at scale 1 give 200, which needs 4 columns of 64.
  out.validWidth = int(std::floor(b.width + b.x + 0.5) * scale);
  out.validHeight = int(std::floor(b.height + b.y + 0.5) * scale);
  out.gridWidth = gridWidth;
  out.gridHeight = gridHeight;
  out.row = int(std::ceil(double(out.validHeight) / gridHeight));
  out.column = int(std::ceil(double(out.validWidth) / gridWidth));
  for (int r = 0; r < out.row; ++r) {
    auto& row = out.gridBitDataArray.emplace_back();
    for (int c = 0; c < out.column; ++c) {
      auto tile = rt::BitmapData::create(gridWidth, gridHeight, transparent, fillColor);
      // Each tile draws the whole source shifted by its own position: row 1, column 2 of a 64 grid
      // shifts by -128, -64.
      const rt::Matrix m(scale, 0, 0, scale, -double(gridWidth) * c, -double(gridHeight) * r);
      rt::DrawOptions options;
      options.matrix = &m;
      options.smoothing = true;
      rt::drawDisplayObject(*tile, source, options);
      row.push_back(std::move(tile));
    }
  }
  return out;
}

std::shared_ptr<BitmapMovieData> GetBitmapData::display(const std::shared_ptr<rt::DisplayObject>& mc,
                                                        bool transparent, uint32_t fillColor, double scale,
                                                        bool directBitData) {
  if (!mc) return nullptr;
  const auto started = std::chrono::steady_clock::now();
  auto clip = mc->is<rt::MovieClip>() ? std::static_pointer_cast<rt::MovieClip>(mc) : nullptr;
  auto container = mc->is<rt::DisplayObjectContainer>() ? std::static_pointer_cast<rt::DisplayObjectContainer>(mc)
                                                        : nullptr;
  int frames = 1;
  if (clip) {
    // Starting at frame 1 lets the nextFrame calls below visit the frames in order.
    clip->gotoAndStop(1);
    frames = clip->totalFrames();
  }
  auto list = BitmapMovieDataPool::instance();
  list->data.resize(size_t(frames));
  const rt::Bitmap* remembered = nullptr;
  for (int i = 0; i < frames; ++i) {
    auto frame = BitmapMovieDataFrameItemPool::instance();
    std::shared_ptr<rt::Bitmap> lone;
    if (container && container->numChildren() == 1 && container->getChildAt(0)->is<rt::Bitmap>())
      lone = std::static_pointer_cast<rt::Bitmap>(container->getChildAt(0));
    // The same plain bitmap is still the only child, so this frame shares the previous frame's
    // item instead of drawing again.
    if (i > 0 && lone && lone.get() == remembered) {
      frame->data = list->data[size_t(i - 1)]->data;
    } else {
      // Only an unrotated, unscaled child is remembered; null makes the next frame be worked out
      // anew.
      remembered = lone && lone->rotation() == 0 && lone->scaleX() == 1 && lone->scaleY() == 1 ? lone.get() : nullptr;
      if (directBitData && remembered && lone->bitmapData()) {
        auto item = BitmapDataItemPool::instance();
        item->x = lone->x();
        item->y = lone->y();
        item->setBitmapData(lone->bitmapData());
        frame->data = item;
      } else {
        frame->data = cacheBitmap(*mc, transparent, fillColor, scale, true, "best", true);
      }
    }
    if (clip) {
      frame->label = clip->currentLabel();
      frame->frameLabel = clip->currentFrameLabel();
    }
    // Collected before the clip advances, because its next frame may hold other children. Each
    // nested clip then moves on one frame, wrapping to 1 after its last, so its animation shows
    // across the images.
    std::vector<std::shared_ptr<rt::MovieClip>> nested;
    if (container) nested = DisplaySearch::searchMcFrame(mc);
    if (clip && i + 1 < frames) clip->nextFrame();
    for (auto& n : nested) {
      if (n->currentFrame() >= n->totalFrames()) n->gotoAndStop(1);
      else n->nextFrame();
    }
    list->data[size_t(i)] = std::move(frame);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  frame::g::log().pushLog(nullptr, frame::LogType::_Frame, "GetBitmapData.display 耗时:" + std::to_string(int64_t(ms)));
  return list;
}

}  // namespace ui
