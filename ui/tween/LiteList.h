#pragma once
// LiteList: the tween queue of one target. Steps run one after another on the tween service; steps of a
// display target shorter than one frame are merged and applied at once, their time carried into the next
// step's delay. Made and released by LiteManage; pooled (40).

#include <cstdint>
#include <memory>

#include "engine/base/RingQueue.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenTarget.h"
#include "frame/factory/IFactory.h"
#include "ui/tween/LiteItem.h"

namespace ui {

class LiteList : public frame::IFactory, public std::enable_shared_from_this<LiteList> {
 public:
  rt::TweenTarget o;
  rt::TweenTargetKey key;
  bool isDisplay = false;
  std::shared_ptr<LiteItem> item;
  bool isRun = false;
  rt::RingQueue<std::shared_ptr<LiteItem>> list;

  void push(double time, const std::shared_ptr<LiteInfo>& info, double offset = 0);
  void removeAll(bool c = false);
  // Applies the display properties of `info` that differ from the target's at once.
  static void displayDo(const rt::TweenTarget& o, const LiteInfo& info);

  static std::shared_ptr<LiteList> instance();
  static void recover(const std::shared_ptr<LiteList>& o);
  static void clear(const std::shared_ptr<LiteList>& o);
  static uint32_t __m();
  static void set__m(uint32_t capacity);
  void recover() override { recover(shared_from_this()); }
  void dispose() override { recover(); }

  // Set once the queue has left the registry; nothing more of it runs.
  bool released() const { return released_; }

 private:
  friend class LiteManage;
  void next();
  void onStepComplete(uint64_t generation);
  void releaseSteps();

  bool released_ = false;
  bool inCallback_ = false;
  uint64_t generation_ = 0;
};

}  // namespace ui
