#pragma once
// VarsLoading: the options of a Loading screen: those of MinLoading, the captions and the chosen one, the
// bar's width and whether the logos show.

#include "ui/kit/VarsMinLoading.h"

namespace ui {

class VarsLoading : public VarsMinLoading {
 public:
  UI_KIT_OPTION(VarsLoading, itemSelectArr)
  UI_KIT_OPTION(VarsLoading, itemSelectId)
  UI_KIT_OPTION(VarsLoading, barWidth)
  UI_KIT_OPTION(VarsLoading, showLogo)
};

}  // namespace ui
