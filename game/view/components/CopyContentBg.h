#pragma once
// CopyContentBg: a list background ("copyContentBg"): a picture above it and a translucent panel of any
// height with two fading edge lines. Takes no touches.

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "frame/factory/PooledDisplay.h"

namespace view::components {

class CopyContentBg : public rt::Sprite {
  RT_CLASS(CopyContentBg, rt::Sprite, "view.components.CopyContentBg")

 public:
  static std::shared_ptr<CopyContentBg> create() { auto p = std::shared_ptr<CopyContentBg>(new CopyContentBg());
    p->build();
    return p; }

  void setHeight(double value) override;
  int32_t panelHeight() const { return height_; }
  // Length of the edge lines for a panel height.
  static double edgeLength(int32_t height) { return height > 450 ? 450 : height / 2; }
  void dispose();

 protected:
  CopyContentBg();

 private:
  void build();
  std::shared_ptr<frame::FBitmap> top_;
  int32_t height_ = 0;
};

}  // namespace view::components
