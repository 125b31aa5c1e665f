/*
 * Gives the notices built on it their shared mechanics: pictures, rolling, touch blocking, browser
 * placement and the load alert. makeImages() places the sheet rolled up, unroll() and rollUp()
 * tween the middle's height and the bottom's y together, and releaseImages() gives the pictures
 * back. A null top_ means there are no pictures: both rolls then call their callback at once, so
 * the caller's sequence still goes on.
 */
#include "game/view/login/NoticeSheet.h"

#include <cmath>

#include "engine/display/Graphics.h"
#include "engine/media/WebView.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/Prompts.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"

namespace view::login {

NoticeSheet::~NoticeSheet() = default;

bool NoticeSheet::openAddress(const std::string& url) {
  // The scheme is checked before anything is opened. A rejected address is only logged; the player
  // gets a message just for a web address that failed to open.
  if (!rt::WebView::isWebAddress(url)) {
    log(frame::LogType::_Warning, std::string(keys::kLogNotWebAddress) + url, frame::LogSource::ofClass("NoticeSheet"));
    return false;
  }
  if (services().openAddress(url)) return true;
  // Nothing opened (no browser on this machine): the player hears of it rather than of nothing, also while
  // another notice shows.
  services().tipsInstead(keys::kTextBrowserFailed);
  return false;
}

// Works in stage units first and scales at the end. With the middle at x 40 and 560 wide, a stage
// start of 0 and a scale of 1.5, x is 40 + 280 - 250 = 70, so 105 in pixels, and the width is 750.
// Without a root object the scale stays 1.
rt::Value NoticeSheet::webViewRectangle(double height) const {
  double sx = 1, sy = 1;
  if (auto* root = frame::g::bridge().getObjByName(keys::kAllDisplay, false).asNative<rt::DisplayObject>()) {
    sx = root->scaleX();
    sy = root->scaleY();
  }
  auto sys = services().settings();
  const double middleX = middle_ ? middle_->x() : 0, middleWidth = middle_ ? middle_->width() : 0;
  const double middleY = middle_ ? middle_->y() : 0;
  auto r = rt::Object::create();
  r->set("x", std::trunc(sx * (middleX + middleWidth / 2 - 250 - sys.stageStartX())));
  r->set("y", std::trunc(sy * (middleY - 5)));
  r->set("width", std::trunc(sx * 500));
  r->set("height", std::trunc(sy * height));
  return rt::Value(r);
}

void NoticeSheet::catchTouches(rt::DisplayObjectContainer& container) {
  container.addChild(sharedAs(this));
  // Built once and reused; its rectangle keeps the stage bounds of the first call.
  if (!catcher_) {
    catcher_ = rt::Sprite::create();
    catcher_->setName("touchCatcher");
    auto sys = services().settings();
    auto& g = catcher_->graphics();
    g.beginFill(0, 0);
    g.drawRect(sys.stageStartX(), sys.stageStartY(), sys.stageEndX() - sys.stageStartX(), sys.stageEndY() - sys.stageStartY());
    g.endFill();
  }
  // Index 0 puts the catcher beneath the pictures, so they stay in front of it.
  addChildAt(catcher_, 0);
}

void NoticeSheet::releaseTouches() {
  if (catcher_ && catcher_->parent()) removeChild(catcher_);
}

void NoticeSheet::makeImages(const Art& art) {
  if (top_) return;
  // The paths are views that own nothing: the strings behind them must live until releaseImages().
  // They are stored before loading so that a partial failure can release them too.
  topPath_ = art.top;
  middlePath_ = art.middle;
  bottomPath_ = art.bottom;
  auto sys = services().settings();
  const double width = sys.stageWidth(), height = sys.stageHeight();
  top_ = kit::picture(*this, {.x = 0, .y = 0, .art = art.top, .scale = 2});
  middle_ = kit::picture(*this, {.x = 0, .y = 0, .art = art.middle, .scale = 2});
  bottom_ = kit::picture(*this, {.x = 0, .y = 0, .art = art.bottom, .scale = 2});
  if (!top_ || !middle_ || !bottom_) {
    // a sheet needs all three; without them it shows nothing and ends at once
    releaseImages();
    return;
  }
  top_->setX(std::floor((width - top_->width()) / 2));
  // The height counted is 615 + 190 = 805, so a stage of 1136 gives floor(165.5) = 165. The place
  // is that of the unrolled sheet, since the top does not move.
  top_->setY(std::floor((height - (kContentHeight + 190)) / 2));
  middle_->setX(std::floor((width - middle_->width()) / 2));
  middle_->setY(top_->y() + top_->height() - 5);
  middle_->setHeight(12);
  bottom_->setX(std::floor((width - bottom_->width()) / 2));
  bottom_->setY(top_->y() + top_->height() - 11);
  // the top picture lies over the rolled sheet
  addChild(middle_);
  // Adding a child again brings it to the front, which turns the creation order into middle,
  // bottom, top.
  addChild(bottom_);
  addChild(top_);
}

// Rolling stops first, because the tweens work on the pictures dropped next.
void NoticeSheet::releaseImages() {
  stopRolling();
  for (auto* p : {&top_, &middle_, &bottom_}) kit::drop(*p);
  for (auto path : {topPath_, middlePath_, bottomPath_})
    if (!path.empty()) services().releasePicture(path);
}

void NoticeSheet::unroll(std::function<void()> done) {
  if (!top_) {
    if (done) done();
    return;
  }
  auto& tw = frame::g::tweens();
  rt::TweenVars grow;
  grow.set("height", kContentHeight + 10);
  tw.to(middle_, kRollSeconds, std::move(grow));
  rt::TweenVars slide;
  // With the top at y 165 and 60 high, the bottom slides from 214 to 830 while the middle, fixed
  // at 220, grows from 12 to 625 and ends at 845. The bottom picture thus keeps covering the
  // middle's lower edge.
  slide.set("y", top_->y() + top_->height() + kContentHeight - 10);
  // Both tweens last equally long, so the callback hangs on one of them and runs once.
  slide.onComplete = tap([done = std::move(done)] {
    if (done) done();
  });
  tw.to(bottom_, kRollSeconds, std::move(slide));
}

void NoticeSheet::rollUp(std::function<void()> done) {
  if (!top_) {
    if (done) done();
    return;
  }
  auto& tw = frame::g::tweens();
  rt::TweenVars shrink;
  // This height and the bottom's -11 below are the values makeImages() starts from, so the sheet
  // can unroll again.
  shrink.set("height", 12);
  tw.to(middle_, kRollSeconds, std::move(shrink));
  rt::TweenVars slide;
  slide.set("y", top_->y() + top_->height() - 11);
  slide.onComplete = tap([done = std::move(done)] {
    if (done) done();
  });
  tw.to(bottom_, kRollSeconds, std::move(slide));
}

void NoticeSheet::stopRolling() {
  auto& tw = frame::g::tweens();
  if (middle_) tw.killTweensOf(middle_, rt::KillMode::Stop);
  if (bottom_) tw.killTweensOf(bottom_, rt::KillMode::Stop);
}

// Takes the sheet off the screen but keeps its pictures; releaseImages() is a separate step. It
// also works when the sheet has no parent.
void NoticeSheet::leaveDisplay() {
  releaseTouches();
  stopRolling();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

bool NoticeSheet::browser(std::string_view verb, const rt::Value& arg) {
  // An empty result means that no handler answered the bridge.
  return !frame::g::event().runEventBridge(keys::kBrowser, verb, arg).empty();
}

void NoticeSheet::addBrowser() {
  browser(keys::kBrowserAdd, rt::Value(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this))));
}

void NoticeSheet::loadFailedAlert(std::function<void()> retry) {
  app::PromptOptions dialog;
  dialog.title = lang(keys::kLoadFailedTitle);
  dialog.content = lang(keys::kLoadFailedText);
  dialog.canClose = true;
  dialog.yes = app::PromptButton{lang(keys::kLoadRetry), std::move(retry)};
  // The exit button carries no action of its own.
  dialog.exit = app::PromptButton{lang(keys::kLoadExit), {}};
  if (alert) alert(dialog);
  else app::showPrompt(dialog);
}

}  // namespace view::login
