#pragma once
// BitmapText: a pooled plain bitmap showing a ready-made text image that belongs to the text binding's
// cache (never freed here). Reading or writing the pixel data of one resting in its pool takes it out.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "frame/factory/IFactory.h"
#include "frame/factory/PoolOf.h"

namespace ui {

class BitmapText : public rt::Bitmap, public frame::IFactory, public frame::PoolOf<BitmapText, 40> {
  RT_CLASS(BitmapText, rt::Bitmap, "cn.zuv.display.speed.BitmapText")

 public:
  static std::shared_ptr<BitmapText> instance(std::shared_ptr<rt::BitmapData> bitmapData = nullptr,
                                              rt::PixelSnapping pixelSnapping = rt::PixelSnapping::Auto,
                                              bool smoothing = false);
  static void recover(const std::shared_ptr<BitmapText>& o);
  static void clear(const std::shared_ptr<BitmapText>& o);

  const std::shared_ptr<rt::BitmapData>& bitmapData();
  void setBitmapData(std::shared_ptr<rt::BitmapData> data);
  // On top of its container's children; nothing without a container.
  void indexTop();

  void recover() override;
  void dispose() override;

 protected:
  BitmapText(rt::PixelSnapping snapping, bool smoothing) : rt::Bitmap(snapping, smoothing) {}
};

}  // namespace ui
