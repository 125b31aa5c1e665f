#pragma once
// VarsMinLoading: the options of a MinLoading: the loaded and total amounts and items, whether it removes or
// destroys itself when done, its mask rectangle and whether it shows the percentage.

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

}  // namespace ui
