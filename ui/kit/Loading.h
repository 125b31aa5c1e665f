#pragma once
// Loading and MinLoading: the full-screen loading screen of start-up and the small progress indicator.
// The components keep the progress numbers and may follow a progress source; the skins turn the numbers
// into a bar or a percentage.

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
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace frame {
class AbstractItemBase;
}
namespace lib {
class HTTPMinBitmapData;
}

namespace rt {
class TweenTarget;
}

namespace ui {

class VarsMinLoading : public VarsBase {
 public:
  UI_KIT_OPTION(VarsMinLoading, total)
  UI_KIT_OPTION(VarsMinLoading, loaded)
  UI_KIT_OPTION(VarsMinLoading, totalItem)
  UI_KIT_OPTION(VarsMinLoading, loadedItem)
  UI_KIT_OPTION(VarsMinLoading, autoReMove)
  UI_KIT_OPTION(VarsMinLoading, autoDestroy)
  UI_KIT_OPTION(VarsMinLoading, maskRect)
  UI_KIT_OPTION(VarsMinLoading, showText)
};

class VarsLoading : public VarsMinLoading {
 public:
  UI_KIT_OPTION(VarsLoading, itemSelectArr)
  UI_KIT_OPTION(VarsLoading, itemSelectId)
  UI_KIT_OPTION(VarsLoading, barWidth)
  UI_KIT_OPTION(VarsLoading, showLogo)
};

// What both components share: the progress numbers, the reload after each, and the followed source.
// A source is an asset-loader item or team (progress and all-complete callbacks), an event dispatcher
// that reports "progress" and "complete" events (a content loader or its load information), or any other
// value, which is held and not listened to.
class ProgressBase : public ComponentSprite {
 public:
  void setLoading(double loaded, double total);
  void setLoadingItem(double loadedItem, double totalItem);

  void setLockLoader(std::nullptr_t);
  void setLockLoader(const std::shared_ptr<frame::AbstractItemBase>& source);
  void setLockLoader(const rt::Value& source);

  // Completes and stops the following, then the kit's destroy.
  void destroy() override;

  // The followed item or team, or null.
  const std::shared_ptr<frame::AbstractItemBase>& lockedItem() const { return item_; }
  // The followed dispatcher or the held value; undefined when none.
  const rt::Value& lockedValue() const { return held_; }
  bool following() const { return item_ || dispatcher_; }

 protected:
  ProgressBase() = default;
  virtual VarsMinLoading& progressConfig() = 0;

 private:
  void stopFollowing();
  void complete();
  void onItemProgress();
  void onDispatcherProgress(const rt::Value& event);
  void bindCallbacks();

  std::shared_ptr<frame::AbstractItemBase> item_;
  std::shared_ptr<rt::EventDispatcher> dispatcher_;
  rt::Value held_;
  rt::Function onProgress_, onComplete_, onEventProgress_;
};

template <typename Vars>
class ProgressComponent : public ProgressBase {
 public:
  Vars config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

 protected:
  VarsMinLoading& progressConfig() override { return config; }
};

class Loading : public ProgressComponent<VarsLoading> {
  RT_CLASS(Loading, ComponentSprite, "cn.zuv.muroframe.ui.components.Loading")

 public:
  static std::shared_ptr<Loading> create();

 protected:
  Loading() = default;
};

class MinLoading : public ProgressComponent<VarsMinLoading> {
  RT_CLASS(MinLoading, ComponentSprite, "cn.zuv.muroframe.ui.components.MinLoading")

 public:
  static std::shared_ptr<MinLoading> create();

 protected:
  MinLoading() = default;
};

class LoadingSkin : public SkinSprite {
  RT_CLASS(LoadingSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Loading")

 public:
  static constexpr int kBarMax = 440;
  static constexpr double kBarTweenMs = 200;
  static constexpr int kFrames = 4;
  static constexpr double kFrameX = -174;
  static constexpr double kFrameY = -347;
  static constexpr int kMovieFps = 8;
  static constexpr const char* kBackground = "assets/img/loading_bg.jpg";
  static constexpr std::array<const char*, kFrames> kFramePaths = {
      "assets/img/loading_p0.png", "assets/img/loading_p1.png", "assets/img/loading_p2.png",
      "assets/img/loading_p3.png"};
  static constexpr const char* kTopStrip = "assets/img/loading_add_top.png";
  static constexpr const char* kLogo = "assets/img/logo.png";
  static constexpr const char* kCornerLogo = "assets/img/logo_top_right.png";

  // Starts the eight picture fetches.
  static std::shared_ptr<LoadingSkin> create();

  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  // The centre group's scale for an area width.
  static double scaleFor(double width);
  static int barTargetFor(double loaded, double total);

  const std::shared_ptr<rt::Sprite>& mcInfo() const { return mcInfo_; }
  const std::shared_ptr<rt::TextField>& filename() const { return filename_; }
  const std::shared_ptr<rt::Shape>& bar() const { return bar_; }
  int changeGo() const { return changeGo_; }
  void setChangeGo(int width);

  const std::shared_ptr<frame::FBitmap>& background() const { return background_; }
  const std::shared_ptr<frame::FBitmap>& logo() const { return logo_; }
  const std::shared_ptr<frame::FBitmap>& topStrip() const { return topStrip_; }
  const std::shared_ptr<frame::FBitmap>& cornerLogo() const { return cornerLogo_; }
  const std::shared_ptr<BitmapMovie>& movie() const { return movie_; }
  const std::shared_ptr<BitmapMovieData>& movieData() const { return movieData_; }
  int framesArrived() const { return framesArrived_; }
  // The fetches still remembered; empty after destroy.
  const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches() const { return fetches_; }

  // The background picture arrives (null: a plain dark picture of the installed size, for screens
  // without the data pack); the backdrop is drawn from now on.
  void backgroundArrived(std::shared_ptr<rt::BitmapData> picture = nullptr);

 private:
  rt::TweenTarget barTarget();
  LoadingSkin() = default;
  void layout();
  void frameArrived(int index, std::shared_ptr<rt::BitmapData> picture);
  void topStripArrived(std::shared_ptr<rt::BitmapData> picture);
  void logoArrived(std::shared_ptr<rt::BitmapData> picture);
  void cornerLogoArrived(std::shared_ptr<rt::BitmapData> picture);
  void startAnimation();
  void dropInDone();
  void fetch(const char* path, std::function<void(LoadingSkin&, std::shared_ptr<rt::BitmapData>)> arrive);

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> filename_;
  std::shared_ptr<rt::Shape> bar_;
  std::shared_ptr<frame::FBitmap> background_, logo_, topStrip_, cornerLogo_;
  std::shared_ptr<BitmapMovieData> movieData_;
  std::shared_ptr<BitmapMovie> movie_;
  std::array<bool, kFrames> frameIn_{};
  int framesArrived_ = 0;
  int changeGo_ = 0;
  std::vector<std::shared_ptr<lib::HTTPMinBitmapData>> fetches_;
};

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
  const std::shared_ptr<BitmapMovie>& spinner() const { return spinner_; }
  const std::shared_ptr<frame::FBitmap>& cloud() const { return cloud_; }
  const std::shared_ptr<lib::HTTPMinBitmapData>& cloudFetch() const { return cloudFetch_; }

 private:
  MinLoadingSkin() = default;
  void layout();
  void cloudArrived(std::shared_ptr<rt::BitmapData> picture);

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> txInfo_;
  std::shared_ptr<rt::Shape> cloudStandIn_;
  std::shared_ptr<frame::FBitmap> cloud_;
  std::shared_ptr<BitmapMovie> spinner_;
  std::shared_ptr<lib::HTTPMinBitmapData> cloudFetch_;
};

}  // namespace ui
