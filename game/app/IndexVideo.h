#pragma once
// IndexVideo: the opening video, shown once after installation and once after each client-version change
// (the settings' `moviePlay`), with a skip button; the start-up waits for it. The flag is cleared and saved
// before the video plays, so a program stopped during it does not show it again. A missing file, a
// playback failure, the end or a skip all finish it, and the start-up's continuation runs exactly once.
//
// EXAMPLE:
//   auto video = app::IndexVideo::create(stage, "assets/language_movie/index_video.flv", std::move(next));

#include <array>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/media/Video.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "game/app/ControllerTable.h"
#include "game/app/OnceCallback.h"

namespace app {

class IndexVideo : public Controller, public std::enable_shared_from_this<IndexVideo> {
 public:
  static std::shared_ptr<IndexVideo> create(std::weak_ptr<rt::Stage> stage, std::string url, OnceCallback<> callback);
  ~IndexVideo() override;

  bool ok() const { return ok_; }
  const std::shared_ptr<rt::Sprite>& container() const { return container_; }
  const std::shared_ptr<rt::Video>& video() const { return video_; }
  const std::shared_ptr<frame::FSprite>& skipButton() const { return button_; }

  // Ends the video (the skip button's tap).
  void finish();
  // The video's rectangle fitted into w × h keeping its aspect: x, y, width, height.
  static std::array<double, 4> fit(double videoW, double videoH, double w, double h);

 private:
  IndexVideo(std::weak_ptr<rt::Stage> stage, std::string url, OnceCallback<> callback)
      : stage_(std::move(stage)), url_(std::move(url)), callback_(std::move(callback)) {}
  void start();
  void status(std::string_view code);

  std::weak_ptr<rt::Stage> stage_;
  std::string url_;
  OnceCallback<> callback_;
  bool ok_ = false;
  bool finished_ = false;
  double w_ = 640;
  double h_ = 960;
  std::shared_ptr<rt::Sprite> container_;
  std::shared_ptr<rt::Video> video_;
  std::shared_ptr<frame::FSprite> button_;
  std::shared_ptr<frame::FBitmap> buttonPicture_;
  std::shared_ptr<void> buttonFetch_;
  rt::Subscription statusWatch_;
  rt::Function tap_;
};

}  // namespace app
