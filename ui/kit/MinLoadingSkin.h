/*
 * Shows loading progress as a percentage on a cloud picture with a spinner. create() is the way
 * in, and reLoadConfig() and stageRectChange() both lead to layout().
 */
#pragma once
// MinLoadingSkin: the mobile skin of the small loading box.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/display/BitmapMovie.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/MinLoading.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace lib {
// Declared only: a shared pointer can hold it without the full type, which the .cpp includes.
class HTTPMinBitmapData;
}

namespace ui {

class MinLoadingSkin : public SkinSprite {
  RT_CLASS(MinLoadingSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.MinLoading")

 public:
  static constexpr const char* kCloud = "assets/img/cloud.png";
  static std::shared_ptr<MinLoadingSkin> create();
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  // "0%" for 0 of 0; a total of 0 never divides.
  static std::string percentText(double loaded, double total);
  const std::shared_ptr<rt::Sprite>& mcInfo() const { return mcInfo_; }
  const std::shared_ptr<rt::TextField>& txInfo() const { return txInfo_; }
  // Null when the source gave no movie, and after destroy().
  const std::shared_ptr<BitmapMovie>& spinner() const { return spinner_; }
  // Null until the picture has arrived.
  const std::shared_ptr<frame::FBitmap>& cloud() const { return cloud_; }
  const std::shared_ptr<lib::HTTPMinBitmapData>& cloudFetch() const { return cloudFetch_; }

 private:
  // Private because layout() uses txInfo_ unchecked, and create() is what fills it.
  MinLoadingSkin() = default;
  void layout();
  void cloudArrived(std::shared_ptr<rt::BitmapData> picture);

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> txInfo_;
  // Let go once the real cloud takes its place.
  std::shared_ptr<rt::Shape> cloudStandIn_;
  std::shared_ptr<frame::FBitmap> cloud_;
  std::shared_ptr<BitmapMovie> spinner_;
  // Kept while the skin lives; destroy() lets go of it.
  std::shared_ptr<lib::HTTPMinBitmapData> cloudFetch_;
};

}  // namespace ui
