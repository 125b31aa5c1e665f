/*
 * Feeds loading progress into a component's config and has its skin redraw. Numbers are either
 * pushed through setLoading() or come from a source followed with setLockLoader(), a loader item
 * or an event dispatcher, whose reports end in the same setLoading(). One source is followed at a
 * time, as each lock first runs stopFollowing().
 */
#include "ui/kit/ProgressBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/Event.h"
#include "engine/display/Matrix.h"
#include "engine/display/ProgressEvent.h"
#include "engine/tween/TweenTarget.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AbstractItemBase.h"
#include "frame/loader/Team.h"
#include "lib/http/HTTPBitmapData.h"
#include "ui/display/BitmapPools.h"
#include "ui/kit/Massage.h"
#include "ui/kit/SkinType.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteTweenService.h"

namespace ui {

// ---- Progress components

void ProgressBase::setLoading(double loaded, double total) {
  if (isDestroyed()) return;
  progressConfig().loaded(rt::Value(loaded)).total(rt::Value(total));
  if (auto s = skin()) s->reLoadConfig();
}

void ProgressBase::setLoadingItem(double loadedItem, double totalItem) {
  if (isDestroyed()) return;
  progressConfig().loadedItem(rt::Value(loadedItem)).totalItem(rt::Value(totalItem));
  if (auto s = skin()) s->reLoadConfig();
}

void ProgressBase::bindCallbacks() {
  // Bound once and kept, since removal must name the same functions that were added. The weak
  // binding lets the component go even while a source still holds them.
  if (onProgress_) return;
  auto self = sharedAs(this);
  onProgress_ = rt::bindWeak(self, &ProgressBase::onItemProgress);
  onComplete_ = rt::bindWeak(self, &ProgressBase::complete);
  onEventProgress_ = rt::bindWeak(self, &ProgressBase::onDispatcherProgress);
}

void ProgressBase::stopFollowing() {
  if (item_) {
    // Taken off before item_ is reset, because the removal goes through it.
    item_->removeProgress(onProgress_);
    item_->removeAllComplete(onComplete_);
  }
  if (dispatcher_) {
    const rt::Value d(dispatcher_);
    frame::g::event().removeListener(d, rt::ProgressEvent::PROGRESS, onEventProgress_);
    frame::g::event().removeListener(d, rt::Event::COMPLETE, onComplete_);
  }
  item_.reset();
  dispatcher_.reset();
  held_ = rt::Value();
  // Numbers only: the bar stays where it is until the next reload.
  progressConfig().loadedItem(rt::Value(0)).totalItem(rt::Value(0));
}

void ProgressBase::setLockLoader(std::nullptr_t) { stopFollowing(); }

void ProgressBase::setLockLoader(const std::shared_ptr<frame::AbstractItemBase>& source) {
  stopFollowing();
  if (!source || isDestroyed()) return;
  bindCallbacks();
  item_ = source;
  item_->onProgress(onProgress_);
  item_->onAllComplete(onComplete_);
}

void ProgressBase::setLockLoader(const rt::Value& source) {
  stopFollowing();
  if (source.isNullish() || isDestroyed()) return;
  // Held even when it is no dispatcher; in that case no progress is followed.
  held_ = source;
  if (auto d = source.nativeRef<rt::EventDispatcher>()) {
    bindCallbacks();
    dispatcher_ = std::move(d);
    frame::g::event().addListener(source, rt::ProgressEvent::PROGRESS, onEventProgress_).release();
    frame::g::event().addListener(source, rt::Event::COMPLETE, onComplete_).release();
  }
}

void ProgressBase::onItemProgress() {
  if (!item_) return;
  auto item = item_;  // a reload may end the following
  setLoading(item->bytesLoaded, item->bytesTotal);
  // A team also reports its finished counts, which go to the separate item numbers.
  if (auto team = std::dynamic_pointer_cast<frame::Team>(item))
    setLoadingItem(team->bytesFinishLoaded, team->bytesFinishTotal);
}

void ProgressBase::onDispatcherProgress(const rt::Value& event) {
  if (!dispatcher_) return;
  if (auto* e = event.asNative<rt::ProgressEvent>()) setLoading(e->bytesLoaded(), e->bytesTotal());
}

void ProgressBase::complete() {
  const rt::Value total = progressConfig().total();
  // Fills the bar: at 30 of 120 it becomes 120 of 120. Without a total the numbers stay as they
  // are.
  if (!total.isNullish()) setLoading(total.toNumber(), total.toNumber());
  stopFollowing();
}

void ProgressBase::destroy() {
  if (isDestroyed()) return;
  // Must precede the base call, since setLoading() ignores a destroyed component; it also takes
  // the callbacks off the source.
  complete();
  ComponentSprite::destroy();
}

}  // namespace ui
