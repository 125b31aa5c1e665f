#pragma once
// Moves each pixel by amounts read from a map bitmap (flash.filters.DisplacementMapFilter): the chosen
// component c of the map pixel moves it by (c - 128) * scale / 256. Pixels that read from beyond the image
// wrap, clamp, stay as they were ("ignore") or become `color` at `alpha`.

#include <memory>
#include <string_view>

#include "engine/display/Point.h"
#include "engine/display/filters/PixelFilter.h"

namespace rt {

class BitmapData;

class DisplacementMapFilter : public PixelFilter {
  RT_CLASS(DisplacementMapFilter, BitmapFilter, "flash.filters.DisplacementMapFilter")

 public:
  static std::shared_ptr<DisplacementMapFilter> create(std::shared_ptr<BitmapData> mapBitmap = nullptr,
                                                       Point mapPoint = {}, uint32_t componentX = 0,
                                                       uint32_t componentY = 0, double scaleX = 0,
                                                       double scaleY = 0, std::string_view mode = "wrap",
                                                       uint32_t color = 0, double alpha = 0);

  const std::shared_ptr<BitmapData>& mapBitmap() const { return mapBitmap_; }
  void setMapBitmap(std::shared_ptr<BitmapData> map) { mapBitmap_ = std::move(map); }
  Point mapPoint() const { return mapPoint_; }
  void setMapPoint(Point p) { mapPoint_ = p; }
  const DisplacementParams& params() const { return params_; }
  // The map and map point of `params` are ignored; the bitmap and mapPoint() above are used.
  void setParams(const DisplacementParams& params) { params_ = params; }
  // "wrap", "clamp", "ignore" or "color"; an unknown name keeps the mode.
  std::string_view mode() const;
  void setMode(std::string_view mode);

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override { return {}; }
  void applyTo(PixelView image) const override;

 protected:
  DisplacementMapFilter() = default;

 private:
  std::shared_ptr<BitmapData> mapBitmap_;
  Point mapPoint_;
  DisplacementParams params_;
};

}  // namespace rt
