#pragma once
// GetBitmapData: rasterises display content once into trimmed images with registration offsets, one image
// per whole degree of rotation, tiles, or one image per frame of a frame clip. Drawing goes through the
// installed display rasterizer (the stage renderer).
//
// EXAMPLE:
//   auto item = ui::GetBitmapData::cacheBitmap(*shape);           // image + offset from shape's origin
//   bitmap->setBitmapData(item->bitmapData());
//   bitmap->setX(px + item->x);                                    // the drawing lands where shape would

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "ui/display/BitmapGridData.h"
#include "ui/display/BitmapPools.h"
#include "ui/display/BitmapRotationData.h"

namespace ui {

class GetBitmapData {
 public:
  // A new pooled item. `quality` names a drawing quality; this runtime draws at one quality, so it only
  // matters as far as the smoothing switch does.
  static std::shared_ptr<BitmapDataItem> cacheBitmap(const rt::DisplayObject& source, bool transparent = true,
                                                     uint32_t fillColor = 0, double scale = 1, bool smoothing = true,
                                                     std::string_view quality = "best", bool pushInLib = true);
  static std::unique_ptr<BitmapRotationData> bitmapRotation(const std::shared_ptr<rt::DisplayObject>& mc,
                                                            bool transparent = true, uint32_t fillColor = 0);
  static BitmapGridData gridBitmap(const rt::DisplayObject& source, int gridWidth, int gridHeight,
                                   bool transparent = true, uint32_t fillColor = 0, double scale = 1);
  // Every frame of `mc` (one frame for any other display object) as a new frame list; null for null.
  static std::shared_ptr<BitmapMovieData> display(const std::shared_ptr<rt::DisplayObject>& mc,
                                                  bool transparent = true, uint32_t fillColor = 0, double scale = 1,
                                                  bool directBitData = true);
};

}  // namespace ui
