#pragma once
// A display object that shows a BitmapData (flash.display.Bitmap). Several bitmaps may share one
// BitmapData; each redraws when its pixels change (on unlock while the data is locked). A disposed or
// missing BitmapData shows nothing and has empty bounds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace rt {

enum class PixelSnapping : uint8_t {
  Never,   ///< Drawn exactly where the transform puts it.
  Always,  ///< Snapped to whole device pixels whatever the transform.
  Auto,    ///< Snapped while untransformed apart from translation (the default).
};
// "never", "always", "auto"; nullopt for an unknown name.
std::optional<PixelSnapping> pixelSnappingFromName(std::string_view name);

class Bitmap : public DisplayObject {
  RT_CLASS(Bitmap, DisplayObject, "flash.display.Bitmap")

 public:
  static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> bitmapData = nullptr,
                                        PixelSnapping pixelSnapping = PixelSnapping::Auto, bool smoothing = false);
  ~Bitmap() override;

  const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  PixelSnapping pixelSnapping() const { return pixelSnapping_; }
  void setPixelSnapping(PixelSnapping snapping);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);

  void paintContent(Painter& painter) const override;
  // The content at `alpha`, which a lone bitmap needs no layer for.
  void paintWithAlpha(Painter& painter, double alpha) const;
  Rectangle contentBounds() const override;
  bool contentHitTest(const Point& contentPoint, bool shapeFlag) const override;

 protected:
  Bitmap(PixelSnapping pixelSnapping, bool smoothing) : pixelSnapping_(pixelSnapping), smoothing_(smoothing) {}

 private:
  friend class BitmapData;
  void dataChanged() { markChanged(); }

  std::shared_ptr<BitmapData> bitmapData_;
  PixelSnapping pixelSnapping_;
  bool smoothing_;
};

}  // namespace rt
