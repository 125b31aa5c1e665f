#pragma once

#include "ui/kit/ComponentSprite.h"
#include "ui/kit/VarsMinLoading.h"

namespace frame {
class AbstractItemBase;
}

namespace ui {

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

}  // namespace ui
