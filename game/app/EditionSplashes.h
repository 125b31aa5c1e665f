#pragma once
// What a few editions show over everything for a moment on the way to the main stage, beside the
// start-up: the carrier's white splash (3,000 ms, when the installation has "telecom_icon.png"; it also
// puts the loading screen in place), the "and_uc" corner badge (5,000 ms) and the "and_baidu" two-picture
// black splash (3,000 ms, only when both pictures arrive). Pictures come from the installation folder and
// are released when their piece ends; a missing picture only logs.
//
// EXAMPLE:
//   auto badge = app::ControlUCIcon::create(stage);

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/app/ControllerTable.h"

namespace app {

// The path of an installed picture as the picture loader takes it.
std::string installedPicture(const std::string& name);

class ControlTelecomIcon : public Controller, public std::enable_shared_from_this<ControlTelecomIcon> {
 public:
  static constexpr double kShowMs = 3000;
  // `container` receives `loading` (the start-up's loading screen) when the picture arrives or fails.
  static std::shared_ptr<ControlTelecomIcon> create(std::weak_ptr<rt::Stage> stage,
                                                    std::shared_ptr<rt::DisplayObjectContainer> container,
                                                    std::shared_ptr<rt::DisplayObject> loading);
  const std::shared_ptr<rt::Sprite>& cover() const { return cover_; }
  const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }

 private:
  void arrived(std::shared_ptr<rt::BitmapData> image);
  void remove();
  void placeLoading();

  std::weak_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::DisplayObjectContainer> container_;
  std::shared_ptr<rt::DisplayObject> loading_;
  std::shared_ptr<rt::Sprite> cover_;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<void> fetch_;
};

class ControlUCIcon : public Controller, public std::enable_shared_from_this<ControlUCIcon> {
 public:
  static constexpr double kShowMs = 5000;
  static std::shared_ptr<ControlUCIcon> create(std::weak_ptr<rt::Stage> stage);
  const std::shared_ptr<rt::Bitmap>& badge() const { return badge_; }

 private:
  void remove();

  std::weak_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<void> fetch_;
};

class ControlBaiduIcon : public Controller, public std::enable_shared_from_this<ControlBaiduIcon> {
 public:
  static constexpr double kShowMs = 3000;
  static std::shared_ptr<ControlBaiduIcon> create(std::weak_ptr<rt::Stage> stage);
  const std::shared_ptr<rt::Sprite>& cover() const { return cover_; }

 private:
  void arrived(int which, std::shared_ptr<rt::BitmapData> image);
  void remove();

  std::weak_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Bitmap> pictures_[2];
  int arrivedCount_ = 0;
  std::shared_ptr<rt::Sprite> cover_;
  std::shared_ptr<void> fetches_[2];
};

// Where the pieces above put their display: on top of the application root.
std::shared_ptr<rt::DisplayObjectContainer> applicationRoot();

}  // namespace app
