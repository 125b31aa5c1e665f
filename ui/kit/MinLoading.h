#pragma once
// MinLoading: the small loading box with a spinner and a percentage.

#include "ui/kit/ProgressComponent.h"

namespace ui {

class MinLoading : public ProgressComponent<VarsMinLoading> {
  RT_CLASS(MinLoading, ComponentSprite, "cn.zuv.muroframe.ui.components.MinLoading")

 public:
  static std::shared_ptr<MinLoading> create();

 protected:
  MinLoading() = default;
};

}  // namespace ui
