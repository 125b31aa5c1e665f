#pragma once
// Loading and MinLoading: the full-screen loading screen of start-up and the small progress indicator.
// The components keep the progress numbers and may follow a progress source; the skins turn the numbers
// into a bar or a percentage.

#include "ui/kit/ProgressComponent.h"
#include "ui/kit/VarsLoading.h"

namespace ui {

class Loading : public ProgressComponent<VarsLoading> {
  RT_CLASS(Loading, ComponentSprite, "cn.zuv.muroframe.ui.components.Loading")

 public:
  static std::shared_ptr<Loading> create();

 protected:
  Loading() = default;
};

}  // namespace ui
