/*
 * Builds a translucent grey rounded square, 100 units a side, as a vector drawing; starting it at
 * -50, -50 puts the origin at its centre, so whoever places the sprite positions its middle.
 */
#include "ui/kit/ScrollBarSkinNoSelect.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/system/Status.h"
#include "ui/kit/MuroSkin.h"

namespace ui {

std::shared_ptr<ScrollBarSkinNoSelect> ScrollBarSkinNoSelect::create() {
  auto a = std::shared_ptr<ScrollBarSkinNoSelect>(new ScrollBarSkinNoSelect());
  auto& g = a->graphics();
  g.beginFill(0x5A5A5A, 0.7);
  g.drawRoundRect(-50, -50, 100, 100, 16);
  g.endFill();
  return a;
}

}  // namespace ui
