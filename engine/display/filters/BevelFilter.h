#pragma once
// A raised look (flash.filters.BevelFilter): a highlight on the side facing the light at `angle` degrees and
// a shadow on the other, inside the shape, outside it or both ("inner", "outer", "full").

#include <memory>
#include <string_view>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class BevelFilter : public PixelFilter {
  RT_CLASS(BevelFilter, BitmapFilter, "flash.filters.BevelFilter")

 public:
  static std::shared_ptr<BevelFilter> create(double distance = 4, double angle = 45,
                                             uint32_t highlightColor = 0xFFFFFF, double highlightAlpha = 1,
                                             uint32_t shadowColor = 0x000000, double shadowAlpha = 1,
                                             double blurX = 4, double blurY = 4, double strength = 1,
                                             int quality = 1, std::string_view type = "inner",
                                             bool knockout = false);

  const BevelParams& params() const { return params_; }
  void setParams(const BevelParams& params) { params_ = params; }
  // "inner", "outer" or "full"; an unknown name keeps the type.
  std::string_view type() const;
  void setType(std::string_view type);

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override;
  void applyTo(PixelView image) const override { applyBevel(image, params_); }

 protected:
  explicit BevelFilter(const BevelParams& params) : params_(params) {}

 private:
  BevelParams params_;
};

}  // namespace rt
