/*
 * Connects a map bitmap and its position to the displacement pixel code. The filter keeps the
 * bitmap and the map point apart from its DisplacementParams, and applyTo() fills the map fields
 * of a copy just before use. Mode names are translated to the enum on the way in and back on the
 * way out.
 */
#include "engine/display/filters/DisplacementMapFilter.h"

#include <cmath>

#include "engine/display/BitmapData.h"

namespace rt {

std::shared_ptr<DisplacementMapFilter> DisplacementMapFilter::create(std::shared_ptr<BitmapData> mapBitmap,
                                                                     Point mapPoint, uint32_t componentX,
                                                                     uint32_t componentY, double scaleX,
                                                                     double scaleY, std::string_view mode,
                                                                     uint32_t color, double alpha) {
  std::shared_ptr<DisplacementMapFilter> f(new DisplacementMapFilter());
  f->mapBitmap_ = std::move(mapBitmap);
  f->mapPoint_ = mapPoint;
  f->params_.componentX = componentX;
  f->params_.componentY = componentY;
  f->params_.scaleX = scaleX;
  f->params_.scaleY = scaleY;
  f->params_.color = color & 0xFFFFFF;
  f->params_.alpha = alpha;
  // Unknown names fall through setMode() and leave the default mode of DisplacementParams.
  f->setMode(mode);
  return f;
}

std::string_view DisplacementMapFilter::mode() const {
  switch (params_.mode) {
    case DisplacementMode::Wrap:
      return "wrap";
    case DisplacementMode::Clamp:
      return "clamp";
    case DisplacementMode::Ignore:
      return "ignore";
    case DisplacementMode::Color:
      return "color";
  }
  return "wrap";
}

void DisplacementMapFilter::setMode(std::string_view mode) {
  if (mode == "wrap") params_.mode = DisplacementMode::Wrap;
  if (mode == "clamp") params_.mode = DisplacementMode::Clamp;
  if (mode == "ignore") params_.mode = DisplacementMode::Ignore;
  if (mode == "color") params_.mode = DisplacementMode::Color;
}

std::shared_ptr<BitmapFilter> DisplacementMapFilter::clone() const {
  // The copy shares the map bitmap, so pixels drawn into it later affect both filters.
  return std::shared_ptr<DisplacementMapFilter>(new DisplacementMapFilter(*this));
}

void DisplacementMapFilter::applyTo(PixelView image) const {
  if (!mapBitmap_ || !mapBitmap_->valid()) return;  // no map: nothing moves
  DisplacementParams p = params_;
  p.map = mapBitmap_->pixels();
  // floor() rounds down on both sides of 0, so -0.5 becomes -1; the cast alone would give 0.
  p.mapX = static_cast<int>(std::floor(mapPoint_.x));
  p.mapY = static_cast<int>(std::floor(mapPoint_.y));
  applyDisplacement(image, p);
}

}  // namespace rt
