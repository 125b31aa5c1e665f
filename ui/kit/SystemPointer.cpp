/*
 * Keeps one program-wide pointer state, shown at first, and reports changes of it to an optional
 * hook. show() and hide() both go through setPointer(), which drops repeated requests.
 */
#include "ui/kit/SystemPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "ui/display/EasyFilter.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"

namespace ui {

namespace {

struct PointerState {
  bool visible = true;
  std::function<void(bool)> hook;
};

PointerState& pointer() {
  static PointerState p;
  return p;
}

void setPointer(bool visible) {
  auto& p = pointer();
  if (p.visible == visible) return;
  // Stored before the hook runs, so a hook that calls visible() reads the new state.
  p.visible = visible;
  if (p.hook) p.hook(visible);
}

}  // namespace

bool SystemPointer::visible() { return pointer().visible; }
void SystemPointer::show() { setPointer(true); }
void SystemPointer::hide() { setPointer(false); }
void SystemPointer::setHook(std::function<void(bool visible)> hook) { pointer().hook = std::move(hook); }
// Replaces the state directly, so the old hook is dropped without being told that the pointer is
// shown again.
void SystemPointer::resetForTesting() { pointer() = PointerState{}; }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::SystemPointer::resetForTesting);
