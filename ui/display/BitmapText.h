#pragma once
// BitmapText: a pooled plain bitmap showing a ready-made text image that belongs to the text binding's
// cache (never freed here). Reading or writing the pixel data of one resting in its pool takes it out.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "frame/factory/IFactory.h"

namespace ui {

class BitmapText : public rt::Bitmap, public frame::IFactory {
  RT_CLASS(BitmapText, rt::Bitmap, "cn.zuv.display.speed.BitmapText")

 public:
  static std::shared_ptr<BitmapText> instance(std::shared_ptr<rt::BitmapData> bitmapData = nullptr,
                                              rt::PixelSnapping pixelSnapping = rt::PixelSnapping::Auto,
                                              bool smoothing = false);
  static void recover(const std::shared_ptr<BitmapText>& o);
  static void clear(const std::shared_ptr<BitmapText>& o);
  static uint32_t __m();
  static void set__m(uint32_t capacity);

  const std::shared_ptr<rt::BitmapData>& bitmapData();
  void setBitmapData(std::shared_ptr<rt::BitmapData> data);
  // On top of its container's children; nothing without a container.
  void indexTop();
  bool inPool() const { return inPool_; }

  void recover() override;
  void dispose() override;

 protected:
  BitmapText(rt::PixelSnapping snapping, bool smoothing) : rt::Bitmap(snapping, smoothing) {}

 private:
  void guard();
  bool inPool_ = false;
};

}  // namespace ui
