#pragma once
// g::factory(): gives pooled objects back through one object. recover() and dispose() call the object's
// own IFactory operation; any other object is ignored, silently.
//
// EXAMPLE:
//   g::factory().dispose(row);   // a pooled row goes back to its pool; a plain object is left alone

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/Value.h"

namespace frame {

class MuroFrame;
class FBitmap;
class FShape;
class FSprite;
class FTextField;

class FactoryManage {
 public:
  explicit FactoryManage(MuroFrame& frame) : frame_(frame) {}

  // Every pool records the objects it made while this is on.
  static bool config_saveAll;

  void recover(const rt::Value& object);
  void dispose(const rt::Value& object);

  // Pooled display objects.
  std::shared_ptr<FBitmap> bitmap(std::shared_ptr<rt::BitmapData> data = nullptr,
                                  rt::PixelSnapping snapping = rt::PixelSnapping::Auto, bool smoothing = false);
  std::shared_ptr<FShape> shape();
  std::shared_ptr<FSprite> sprite();
  std::shared_ptr<FTextField> textField();

  MuroFrame& frame() { return frame_; }

 private:
  MuroFrame& frame_;
};

}  // namespace frame
