#pragma once
// The four pooled display classes: a bitmap, a vector shape, a container and a text field that screens take
// with instance() and give back with recover() (reset and pooled) or dispose() (also off the display).
// A given-back bitmap or container that its former user touches again through the marked operations leaves
// its pool first, so the pool never hands out an object somebody still uses.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "frame/factory/FactoryLib.h"
#include "frame/factory/IFactory.h"
#include "frame/factory/PoolOf.h"

namespace frame {

class FBitmap : public rt::Bitmap, public IFactory, public PoolOf<FBitmap, 60> {
  RT_CLASS(FBitmap, rt::Bitmap, "cn.zuv.muroframe.client.factory.FBitmap")

 public:
  static std::shared_ptr<FBitmap> create(std::shared_ptr<rt::BitmapData> data = nullptr,
                                         rt::PixelSnapping snapping = rt::PixelSnapping::Auto, bool smoothing = false);
  static std::shared_ptr<FBitmap> instance(std::shared_ptr<rt::BitmapData> data = nullptr,
                                           rt::PixelSnapping snapping = rt::PixelSnapping::Auto, bool smoothing = false);
  static void recover(const std::shared_ptr<FBitmap>& o);
  static void clear(rt::Bitmap& o);
  static void clearEasy(rt::Bitmap& o);

  void recover() override;
  void dispose() override;
  // Marked operations: a given-back bitmap leaves its pool first.
  const std::shared_ptr<rt::BitmapData>& bitmapData();
  void setBitmapData(std::shared_ptr<rt::BitmapData> data);

 private:
  FBitmap(rt::PixelSnapping snapping, bool smoothing) : rt::Bitmap(snapping, smoothing) {}
};

class FShape : public rt::Shape, public IFactory, public PoolOf<FShape, 50> {
  RT_CLASS(FShape, rt::Shape, "cn.zuv.muroframe.client.factory.FShape")

 public:
  static std::shared_ptr<FShape> create();
  static std::shared_ptr<FShape> instance();
  static void recover(const std::shared_ptr<FShape>& o);
  static void clear(rt::Shape& o);

  void recover() override;
  void dispose() override;

 private:
  FShape() = default;
};

class FSprite : public rt::Sprite, public IFactory, public PoolOf<FSprite, 50> {
  RT_CLASS(FSprite, rt::Sprite, "cn.zuv.muroframe.client.factory.FSprite")

 public:
  static std::shared_ptr<FSprite> create();
  static std::shared_ptr<FSprite> instance();
  static void recover(const std::shared_ptr<FSprite>& o);
  static void clear(rt::Sprite& o);

  void recover() override;
  void dispose() override;
  // Marked operations.
  template <typename T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    leavePool();
    return rt::Sprite::addChild(std::move(child));
  }
  rt::Graphics& graphics() {
    leavePool();
    return rt::Sprite::graphics();
  }

 private:
  FSprite() = default;
};

class FTextField : public rt::TextField, public IFactory, public PoolOf<FTextField, 50> {
  RT_CLASS(FTextField, rt::TextField, "cn.zuv.muroframe.client.factory.FTextField")

 public:
  static std::shared_ptr<FTextField> create();
  static std::shared_ptr<FTextField> instance();
  static void recover(const std::shared_ptr<FTextField>& o);
  static void clear(rt::TextField& o);

  void recover() override;
  void dispose() override;

 private:
  FTextField() = default;
};

}  // namespace frame
