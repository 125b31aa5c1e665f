#pragma once
// LiteManage: one tween queue per target, run step after step on the tween service. Targets are held
// weakly. Durations and delays are divided by timeScale when a step starts; once stageFPS is set, steps of
// display targets shorter than one frame are applied at once instead of tweened.
//
// EXAMPLE:
//   auto fade = ui::LiteInfo::create();
//   fade->set("alpha", 0).onComplete = rt::bindWeak(self, &Tip::onFaded);
//   ui::LiteManage::append(tip, 0.3, fade);
//   ui::LiteManage::killTweensOf(tip, true);   // at the end values, callbacks in queue order

#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenTarget.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteList.h"

namespace ui {

class LiteManage {
 public:
  static void append(const std::shared_ptr<rt::DisplayObject>& o, double time, const std::shared_ptr<LiteInfo>& info,
                     double offset = 0);
  // A target that is no display object; it always goes through the tween service.
  static void appendTarget(const rt::TweenTarget& o, double time, const std::shared_ptr<LiteInfo>& info, double offset = 0);
  static void killTweensOf(const rt::TweenTargetKey& o, bool complete = false);
  static void killAll(bool complete = false);
  static void removeLite(const std::shared_ptr<LiteList>& list);

  static void setStageFPS(double fps);
  static double timeScale();
  static void setTimeScale(double scale);
  // Seconds per frame; 0 while unset.
  static double fpsTime();
  static bool hasQueue(const rt::TweenTargetKey& o);
  static void resetForTesting();

 private:
  static void appendTo(const rt::TweenTarget& target, bool isDisplay, double time,
                       const std::shared_ptr<LiteInfo>& info, double offset);
};

}  // namespace ui
