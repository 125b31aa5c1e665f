#pragma once
// Loading and MinLoading: the full-screen loading screen of start-up and the small progress indicator.
// The components keep the progress numbers; the skins turn them into a bar or a percentage.

#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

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

// The common part of both components: progress numbers and the reload after each.
template <typename Vars>
class ProgressComponent : public ComponentSprite {
 public:
  Vars config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }
  void setLoading(double loaded, double total) {
    if (isDestroyed()) return;
    config.loaded(rt::Value(loaded)).total(rt::Value(total));
    if (auto s = skin()) s->reLoadConfig();
  }
  void setLoadingItem(double loadedItem, double totalItem) {
    if (isDestroyed()) return;
    config.loadedItem(rt::Value(loadedItem)).totalItem(rt::Value(totalItem));
    if (auto s = skin()) s->reLoadConfig();
  }
};

class Loading : public ProgressComponent<VarsLoading> {
  RT_CLASS(Loading, ComponentSprite, "cn.zuv.muroframe.ui.components.Loading")

 public:
  static std::shared_ptr<Loading> create() { return std::shared_ptr<Loading>(new Loading()); }

 protected:
  Loading() = default;
};

class MinLoading : public ProgressComponent<VarsMinLoading> {
  RT_CLASS(MinLoading, ComponentSprite, "cn.zuv.muroframe.ui.components.MinLoading")

 public:
  static std::shared_ptr<MinLoading> create() { return std::shared_ptr<MinLoading>(new MinLoading()); }

 protected:
  MinLoading() = default;
};

class LoadingSkin : public SkinSprite {
  RT_CLASS(LoadingSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Loading")

 public:
  static constexpr int kBarMax = 440;
  static constexpr double kBarTweenMs = 200;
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
  // The background picture stands in for the installed one: the backdrop is drawn from now on.
  void backgroundArrived();

 private:
  LoadingSkin() = default;
  void layout();

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> filename_;
  std::shared_ptr<rt::Shape> bar_;
  std::shared_ptr<rt::Shape> background_;
  int changeGo_ = 0;
  rt::Subscription barTween_;
};

class MinLoadingSkin : public SkinSprite {
  RT_CLASS(MinLoadingSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.MinLoading")

 public:
  static std::shared_ptr<MinLoadingSkin> create();
  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  // "0%" for 0 of 0; a total of 0 never divides.
  static std::string percentText(double loaded, double total);
  const std::shared_ptr<rt::TextField>& txInfo() const { return txInfo_; }

 private:
  MinLoadingSkin() = default;
  void layout();
  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> txInfo_;
  std::shared_ptr<rt::Shape> spinner_;
  rt::Subscription spin_;
};

}  // namespace ui
