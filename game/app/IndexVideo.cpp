/*
 * Plays one video file over a black cover of the stage's size, with a button to skip it, then
 * hands control to the callback. start either goes straight to finish or builds the cover, button
 * and video, after which stream statuses and the tap lead there. finish is the single way out, and
 * its guard lets several of these events arrive without repeating the clean-up or the callback.
 */
#include "game/app/IndexVideo.h"

#include <filesystem>

#include "engine/display/MouseEvent.h"
#include "engine/fs/Directories.h"
#include "engine/media/VideoStream.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/EditionSplashes.h"
#include "game/model/system_root.h"
#include "lib/http/HTTPBitmapData.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.IndexVideo"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

}  // namespace

// A 1280 × 720 video in 640 × 960 is wider in shape than the area, so it takes the full width: 720
// * (640 / 1280) = 360 high, at y = (960 - 360) / 2 = 300. A 480 × 960 one takes the full height
// and sits at x = 80. Without a known size the whole area is used.
std::array<double, 4> IndexVideo::fit(double videoW, double videoH, double w, double h) {
  if (videoW <= 0 || videoH <= 0) return {0, 0, w, h};
  if (videoW / videoH >= w / h) {
    const double height = videoH * (w / videoW);
    return {0, (h - height) / 2, w, height};
  }
  const double width = videoW * (h / videoH);
  return {(w - width) / 2, 0, width, h};
}

std::shared_ptr<IndexVideo> IndexVideo::create(std::weak_ptr<rt::Stage> stage, std::string url, OnceCallback<> callback) {
  std::shared_ptr<IndexVideo> self(new IndexVideo(std::move(stage), std::move(url), std::move(callback)));
  // start calls weak_from_this, which works only once a shared_ptr owns the object, so it cannot
  // run in the constructor.
  self->start();
  return self;
}

IndexVideo::~IndexVideo() { statusWatch_.reset(); }

void IndexVideo::start() {
  // The file is checked before the flag, so a missing file leaves moviePlay untouched.
  if (!std::filesystem::exists(rt::Directories::current().application / url_)) {
    errorLog("视频文件读取错误:" + url_);
    return finish();
  }
  auto& sys = AllData::getInstance().sys();
  if (!sys.moviePlay()) return finish();
  sys.setMoviePlay(false);
  frame::g::event().runEventBridge(keys::kSaveSettings);
  if (auto s = stage_.lock()) {
    w_ = s->stageWidth();
    h_ = s->stageHeight();
  }
  container_ = rt::Sprite::create();
  container_->graphics().beginFill(0x000000, 1);
  container_->graphics().drawRect(0, 0, w_, h_);
  container_->graphics().endFill();
  if (auto root = applicationRoot()) root->addChild(container_);

  std::weak_ptr<IndexVideo> weak = weak_from_this();
  button_ = frame::FSprite::instance();
  double scale = 1;
  if (auto* all = frame::g::bridge().getObjByName(keys::kAllDisplay).asNative<rt::DisplayObject>()) scale = all->scaleX();
  button_->setScaleX(scale);
  button_->setScaleY(scale);
  const std::string picture = ASLanguage::o().defaultGfile + "/language_img/movie_exit.png";
  buttonFetch_ = lib::HTTPBitmapData::create(
      installedPicture(picture), rt::makeFunction([weak, scale](rt::Args args) {
        auto s = weak.lock();
        auto* r = args.empty() ? nullptr : args[0].asNative<lib::HTTPBitmapData>();
        // The picture can arrive after the video has ended; finished_ and the emptied button_ keep
        // it off a cover already taken down.
        if (!s || s->finished_ || !r || !r->bitmapData || !s->button_) return rt::Value();
        s->buttonPicture_ = frame::FBitmap::instance(r->bitmapData, rt::PixelSnapping::Auto, scale != 1);
        s->button_->addChild(s->buttonPicture_);
        // The button gets its size from the picture, so it can be placed only now, 15 from the
        // right and bottom edges.
        s->button_->setX(s->w_ - s->button_->width() - 15);
        s->button_->setY(s->h_ - s->button_->height() - 15);
        s->tap_ = rt::makeFunction([weak](rt::Args) {
          if (auto again = weak.lock()) again->finish();
          return rt::Value();
        });
        s->button_->addEventListener(rt::MouseEvent::CLICK, s->tap_);
        s->container_->addChild(s->button_);
        return rt::Value();
      }),
      rt::makeFunction([picture](rt::Args) {
        errorLog("没有找到图片：" + picture);
        return rt::Value();
      }));

  // The local connection opens at once here: playback is a file of the installation.
  userLog("Connected状态 : NetConnection.Connect.Success");
  video_ = rt::Video::create(static_cast<int>(w_), static_cast<int>(h_));
  container_->addChild(video_);
  video_->play(frame::g::loop(), (rt::Directories::current().application / url_).string());
  // If the picture was there before create returned, the button went into the container ahead of
  // the video and would lie beneath it; adding it again brings it to the top.
  if (button_ && button_->parent()) container_->addChild(button_);
  statusWatch_ = video_->stream()->onStatus([weak](std::string_view code) {
    if (auto s = weak.lock()) s->status(code);
  });
}

void IndexVideo::status(std::string_view code) {
  userLog("视频流状态 : " + std::string(code));
  if (code == rt::VideoStream::kPlayStart) {
    if (!video_) return;
    const auto [x, y, width, height] = fit(video_->videoWidth(), video_->videoHeight(), w_, h_);
    video_->setX(x);
    video_->setY(y);
    video_->setWidth(width);
    video_->setHeight(height);
    return;
  }
  // Any status but the start, whether end or failure, ends the video.
  finish();
}

void IndexVideo::finish() {
  if (finished_) return;
  finished_ = true;
  // Says that the video step is over, not that anything was played: a missing file and a skip set
  // it too.
  ok_ = true;
  statusWatch_.reset();
  if (video_) {
    if (auto stream = video_->stream()) stream->close();
    video_->clear();
    if (auto p = video_->parent()) p->removeChild(video_);
    video_.reset();
  }
  if (container_) {
    if (auto p = container_->parent()) p->removeChild(container_);
  }
  buttonFetch_.reset();
  if (button_) {
    if (tap_) button_->removeEventListener(rt::MouseEvent::CLICK, tap_);
    button_->dispose();
    button_.reset();
  }
  if (buttonPicture_) {
    buttonPicture_->dispose();
    buttonPicture_.reset();
  }
  // The callback comes last, when the stream is closed and the cover is off the display, so
  // whatever it starts does not share the stage with them.
  if (callback_.pending()) callback_();
}

}  // namespace app
