#include "ui/display/FBitmapReset.h"

#include "engine/display/ColorTransform.h"

namespace ui {

void resetBitmap(rt::Bitmap& b) {
  b.setBitmapData(nullptr);
  b.setFilters({});
  b.setCacheAsBitmap(false);
  b.setMatrix(rt::Matrix());
  b.setRotation(0);
  b.setScaleX(1);
  b.setScaleY(1);
  b.setVisible(true);
  // A tint the last user laid on it (a cream title) is no part of the next one's text.
  b.setColorTransform(rt::ColorTransform());
  b.setAlpha(1);
  b.setName("");
  b.setPixelSnapping(rt::PixelSnapping::Auto);
  b.setSmoothing(false);
  b.setMask(nullptr);
  b.setOpaqueBackground(std::nullopt);
  b.setScale9Grid(std::nullopt);
}

}  // namespace ui
