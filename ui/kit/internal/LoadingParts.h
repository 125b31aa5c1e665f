#pragma once
// What the loading skins share: the options they read and how they place and give back their pictures.

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/BitmapData.h"
#include "engine/display/Rectangle.h"
#include "engine/value/Object.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/kit/VarsBase.h"

namespace ui::internal {

inline bool readRect(const rt::Object* o, const rt::Rectangle& stage, rt::Rectangle& out) {
  if (auto r = o ? rectangleOf(o->get("maskRect")) : std::nullopt) {
    out = *r;
    return true;
  }
  out = stage;
  return stage.width > 0 || stage.height > 0;
}

inline double number(const rt::Object* o, std::string_view key, bool& present) {
  const std::optional<double> v = optionNumber(o, key);
  present = v.has_value();
  return v.value_or(0);
}

// A picture of the skin's: smoothing on, its left edge half its width left of the group's origin.
inline std::shared_ptr<frame::FBitmap> centredPicture(std::shared_ptr<rt::BitmapData> picture, double y) {
  const double w = picture->width();
  auto b = frame::FBitmap::instance(std::move(picture), rt::PixelSnapping::Auto, true);
  b->setX(std::trunc(-w / 2));
  b->setY(y);
  return b;
}

inline void giveBack(std::shared_ptr<frame::FBitmap>& b) {
  if (b) b->dispose();
  b.reset();
}

}  // namespace ui::internal
