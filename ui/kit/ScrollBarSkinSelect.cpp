/*
 * Builds a two-layer rounded square as a vector drawing centred on its origin, the darker layer
 * drawn second so that it covers all but the rim of the first.
 */
#include "ui/kit/ScrollBarSkinSelect.h"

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

// ---- default arts

std::shared_ptr<ScrollBarSkinSelect> ScrollBarSkinSelect::create() {
  auto a = std::shared_ptr<ScrollBarSkinSelect>(new ScrollBarSkinSelect());
  auto& g = a->graphics();
  g.beginFill(0xE8B040, 0.95);
  g.drawRoundRect(-kWidth / 2, -kHeight / 2, kWidth, kHeight, 16);
  g.endFill();
  g.beginFill(0x3A2A10, 0.9);
  // Inset by 5 on each side: 100 becomes 90, starting at -45, which leaves a rim 5 wide.
  g.drawRoundRect(-kWidth / 2 + 5, -kHeight / 2 + 5, kWidth - 10, kHeight - 10, 12);
  g.endFill();
  return a;
}

}  // namespace ui
