#pragma once
// PreviewGreenBar: a GreenBar with a blinking preview of the value an action would reach. The value and the
// preview each ask for redraws of their own rate (2 and 12 a second) while the preview is above the value
// and `shine` holds; each write withdraws only its own request.

#include <memory>

#include "engine/base/Subscription.h"
#include "game/view/ViewObject.h"
#include "game/view/components/GreenBar.h"

namespace view::components {

class PreviewGreenBar : public GreenBar, public ViewObject {
  RT_CLASS(PreviewGreenBar, GreenBar, "view.components.PreviewGreenBar")

 public:
  static std::shared_ptr<PreviewGreenBar> create() { return std::shared_ptr<PreviewGreenBar>(new PreviewGreenBar()); }
  ~PreviewGreenBar() override;

  static constexpr double kValueRate = 2, kPreviewRate = 12;

  void setVars(double value);
  double prevars() const { return prevars_; }
  void setPrevars(double value);
  bool shine() const { return shine_; }
  void setShine(bool value) { shine_ = value; }

  double preTempAlpha = 1;
  double alpahDel = 0.05;
  bool valueRateOn() const { return valueRedraw_.active(); }
  bool previewRateOn() const { return previewRedraw_.active(); }
  // Alpha of the last drawn preview, or a negative number when none was drawn.
  double lastPreviewAlpha() const { return lastAlpha_; }

 protected:
  PreviewGreenBar() = default;
  void draw() override;

 private:
  void request(double rate, bool on, rt::Subscription& redraw);

  double prevars_ = 0;
  bool shine_ = true;
  rt::Subscription valueRedraw_, previewRedraw_;  // the rate callbacks while shining
  double lastAlpha_ = -1;
};

}  // namespace view::components
