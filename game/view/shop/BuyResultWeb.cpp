/*
 * Runs a framed web panel through its states: run lays out the frame and starts the opening
 * tweens, showContent creates the page area and loads the address, and close reverses the tweens
 * before finished tears everything down. All page traffic goes out as verbs on one browser event.
 * needWeb_ decides whether a show event may bring the page back, and timer_ keys the one delayed
 * step that is pending, either showContent or finished.
 */
#include "game/view/shop/BuyResultWeb.h"

#include "engine/display/Graphics.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/shop/ShopKeys.h"

namespace view::shop {

namespace {
}  // namespace

BuyResultWeb::~BuyResultWeb() {
  // Cancels whichever delayed step is still pending under this key, so it does not outlive the
  // panel.
  if (timer_) frame::g::tweens().killTweensOf(rt::TweenTargetKey(timer_));
}

void BuyResultWeb::browser(const char* verb, rt::Value arg) {
  frame::g::event().runEventBridge(keys::kBrowser, rt::Value(verb), std::move(arg));
}

// Leaves needWeb_ as it is, so a later show event can put the page back.
void BuyResultWeb::hideBrowser() { browser(keys::kBrowserRemove); }

// The page goes back over the panel only while it is meant to show.
void BuyResultWeb::showBrowser() {
  if (needWeb_) browser(keys::kBrowserAdd, rt::Value(std::static_pointer_cast<rt::DisplayObject>(shared_from_this())));
}

void BuyResultWeb::run(std::string url, std::function<void()> callback, std::string logged) {
  url_ = std::move(url);
  // Copies from url_, not from url, whose text has already been moved out on the line before.
  logged_ = logged.empty() ? url_ : std::move(logged);
  callback_ = std::move(callback);
  auto& events = frame::g::event();
  hide_ = events.addEventBridge(rt::Value(self()), keys::kHideBrowser,
                                tap(&BuyResultWeb::hideBrowser));
  show_ = events.addEventBridge(rt::Value(self()), keys::kShowBrowser,
                                tap(&BuyResultWeb::showBrowser));
  // The root's scale turns stage units into browser pixels in showContent; without a root object
  // the factors keep their earlier values, 1 at first.
  if (const auto* root = frame::g::bridge().getObjByName(keys::kAllDisplay, false).asNative<rt::DisplayObject>()) {
    sx_ = root->scaleX();
    sy_ = root->scaleY();
  }
  removeChildren();
  auto sys = services().settings();
  const double stageW = sys.stageWidth(), stageH = sys.stageHeight();
  auto& g = graphics();
  g.clear();
  // The fill is fully transparent but spans the stage, which gives the sprite a touch area beyond
  // its pictures.
  g.beginFill(0, 0);
  g.drawRect(0, 0, stageW, stageH);
  g.endFill();
  top_ = kit::picture(*this, {.name = "top", .art = keys::kPicWebTop, .scale = 2});
  middle_ = kit::picture(*this, {.name = "middle", .art = keys::kPicWebMiddle, .scale = 2});
  bottom_ = kit::picture(*this, {.name = "bottom", .art = keys::kPicWebBottom, .scale = 2});
  if (!top_ || !middle_ || !bottom_) return;
  top_->setX((stageW - top_->width()) / 2);
  // Centred for the open height, 615 + 190 = 805, not for the folded one: on a stage 960 high the
  // top piece stands at 77.5 and stays there while the frame grows.
  top_->setY((stageH - (kContentHeight + kFrameExtra)) / 2);
  middle_->setX(top_->x());
  middle_->setY(top_->y() + top_->height() - 5);
  middle_->setHeight(10);
  bottom_->setX(top_->x());
  bottom_->setY(top_->y() + top_->height());
  const double right = top_->x() + top_->width();
  if (!close_)
    close_ = kit::button(*this, {.name = "close", .skin = kit::Skin::BTN_CLOSE_1,
                                 .onTap = tap(&BuyResultWeb::close)});
  if (!refresh_)
    refresh_ = kit::button(*this, {.name = "refresh", .skin = kit::Skin::BTN_REFRESH,
                                   .onTap = tap(&BuyResultWeb::reload)});
  close_->setX(right - kButtonInset);
  close_->setY(top_->y() + kCloseY);
  refresh_->setX(right - kButtonInset);
  refresh_->setY(top_->y() + kRefreshY);
  close_->setEnabled(true);
  refresh_->setEnabled(true);
  // The buttons stay out of the display tree until showContent adds them, so neither can be tapped
  // during the opening.
  if (auto p = close_->parent()) p->removeChild(close_);
  if (auto p = refresh_->parent()) p->removeChild(refresh_);
  if (state_ != State::Closed) return;
  state_ = State::Opening;
  auto& tweens = frame::g::tweens();
  rt::TweenVars grow;
  // Measured from the top piece's lower edge, the middle starts at -5 and grows to 625, ending at
  // 620, while the bottom piece stops at 605. The overlap hides the seams.
  grow.set("height", kContentHeight + 10);
  tweens.to(middle_, kOpenSeconds, std::move(grow));
  rt::TweenVars down;
  down.set("y", top_->y() + top_->height() + kContentHeight - 10);
  tweens.to(bottom_, kOpenSeconds, std::move(down));
  // A new allocation gives this delayed call a key of its own; the number in it is not read.
  timer_ = std::make_shared<int>(0);
  tweens.delayedCall(kOpenSeconds, rt::TweenCallback(tap(&BuyResultWeb::showContent)),
                     rt::TweenTargetKey(timer_));
}

void BuyResultWeb::showContent() {
  state_ = State::Open;
  divider_ = kit::picture(*this, {.name = "divider", .x = top_->x() + top_->width() - kDividerInset,
                                  .y = top_->y() + kDividerY, .art = keys::kPicWebDivider});
  addChild(close_);
  addChild(refresh_);
  log(frame::LogType::_UserAction, "已经向 " + logged_ + " 请求充值数据", this);
  if (stage()) {
    auto sys = services().settings();
    auto rect = rt::Object::create();
    const double centre = middle_->x() + middle_->width() / 2;
    // The page is centred on the middle piece and cut to whole pixels. With a scale of 1.5, a
    // centre at 320 and no stage offset, x is (320 - 250) * 1.5 = 105 and the width is 750.
    rect->set("x", std::trunc(sx_ * (centre - kPageWidth / 2 - sys.stageStartX())));
    rect->set("y", std::trunc(sy_ * (middle_->y() - 5)));
    rect->set("width", std::trunc(sx_ * kPageWidth));
    rect->set("height", std::trunc(sy_ * kContentHeight));
    browser(keys::kBrowserCreate, rt::Value(rect));
    // Must be set before showBrowser, which does nothing while it is false.
    needWeb_ = true;
    showBrowser();
    failed_ = frame::g::event().addEventBridge(rt::Value(shared_from_this()), keys::kBrowserFailed,
                                               tap(&BuyResultWeb::loadFailed));
  }
  browser(keys::kBrowserLoadUrl, rt::Value(url_));
}

void BuyResultWeb::reload() {
  // A retry tapped in the alert after the panel has begun closing is ignored here.
  if (state_ != State::Open && state_ != State::Failed) return;
  state_ = State::Open;
  needWeb_ = true;
  showBrowser();
  browser(keys::kBrowserLoadUrl, rt::Value(url_));
}

void BuyResultWeb::loadFailed() {
  state_ = State::Failed;
  // Cleared so that a show event does not lay the failed page over the alert. The alert's exit
  // button has no action of its own: the panel stays in Failed until reload or close.
  needWeb_ = false;
  browser(keys::kBrowserRemove);
  services().alert({.title = lang(keys::kTextLoadFailedTitle), .content = lang(keys::kTextLoadFailed), .canClose = true,
                    .yes = app::PromptButton{lang(keys::kTextRetry), tap(&BuyResultWeb::reload)},
                    .exit = app::PromptButton{lang(keys::kTextExit), {}}});
}

void BuyResultWeb::close() {
  // A second tap while closing changes nothing, which keeps the completion function to one call.
  if (state_ == State::Closing || state_ == State::Closed) return;
  state_ = State::Closing;
  needWeb_ = false;
  browser(keys::kBrowserDispose);
  for (auto* b : {&close_, &refresh_}) {
    if (!*b) continue;
    (*b)->setEnabled(false);
    if (auto p = (*b)->parent()) p->removeChild(*b);
  }
  kit::drop(divider_);
  auto& tweens = frame::g::tweens();
  // Closing during the opening must cancel the pending showContent, or it would set Open and load
  // the page in a folding frame.
  if (timer_) tweens.killTweensOf(rt::TweenTargetKey(timer_));
  if (middle_ && bottom_ && top_) {
    rt::TweenVars shrink;
    shrink.set("height", 10);
    tweens.to(middle_, kOpenSeconds, std::move(shrink));
    rt::TweenVars up;
    up.set("y", top_->y() + top_->height());
    tweens.to(bottom_, kOpenSeconds, std::move(up));
  }
  timer_ = std::make_shared<int>(0);
  tweens.delayedCall(kOpenSeconds, rt::TweenCallback(tap(&BuyResultWeb::finished)),
                     rt::TweenTargetKey(timer_));
}

void BuyResultWeb::finished() {
  auto& tweens = frame::g::tweens();
  graphics().clear();
  for (auto* p : {&top_, &middle_, &bottom_}) {
    if (*p) tweens.killTweensOf(*p);
    kit::drop(*p);
  }
  removeChildren();
  hide_.reset();
  show_.reset();
  failed_.reset();
  state_ = State::Closed;
  // Taken out of the member and called last, when the state is already Closed, so the function may
  // start the panel again without its new callback being wiped.
  auto callback = std::move(callback_);
  callback_ = {};
  // The parent may hold the last reference; this one keeps the object alive until the method ends.
  auto keep = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
  if (auto p = parent()) p->removeChild(keep);
  if (callback) callback();
}

}  // namespace view::shop
