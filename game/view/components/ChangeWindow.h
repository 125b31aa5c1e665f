#pragma once
// ChangeWindow: an advertising billboard that cross-fades through the pictures named in a client variable,
// with a row of page dots. A screen calls play() when shown and stop() when it leaves; play() while playing
// changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/ViewObject.h"

namespace view::components {

class ChangeWindow : public rt::Sprite, public ViewObject {
  RT_CLASS(ChangeWindow, rt::Sprite, "view.components.ChangeWindow")

 public:
  static std::shared_ptr<ChangeWindow> create(const std::string& varName);
  ~ChangeWindow() override;

  static constexpr double kFadeStep = 0.01;
  static constexpr double kDotSpacing = 20, kDotBottom = 10;

  static bool safeName(const std::string& name);

  void play();
  void stop();
  void reLoadConfig();
  void destroy();

  bool playing() const { return playing_; }
  size_t index() const { return index_; }
  const std::shared_ptr<rt::Bitmap>& next() const { return next_; }

 protected:
  ChangeWindow() = default;

 private:
  // The file names of a client-variable list. Empty names, and names that could leave the art folder ("..",
  // a leading "/", a NUL), are dropped.
  static std::vector<std::string> parseNames(const std::string& value);
  void load(const std::string& varName);
  void schedule();
  void startFade();
  void fadeStep();
  void endFade();
  void drawDots();

  std::vector<std::string> names_;
  std::vector<std::shared_ptr<rt::BitmapData>> pictures_;
  std::shared_ptr<rt::Bitmap> current_, next_;
  std::shared_ptr<rt::Shape> dots_;
  std::shared_ptr<int> timer_;
  rt::Subscription fade_;  // the frame callback while fading
  size_t index_ = 0;
  // ms; the client variable read at load.
  double delay_ = static_cast<double>(model::progression::vars::kBillboardDelay.missing) * 1000;
  bool playing_ = false;
  bool fading_ = false;
};

}  // namespace view::components
