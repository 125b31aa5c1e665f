#include "ui/kit/ScrollPaneContent.h"

// The pane's presses: which row a point falls on and the events a press, a drag over and a tap make.

#include <cmath>


namespace ui {

using Display = ScrollPaneContent::Display;

int32_t ScrollPaneContent::indexAt(rt::Point p) const {
  if (!fast_isRun_ || !(p.x >= 0) || !(p.y >= 0)) return -1;
  const double column = std::floor(p.x / fast_width_);
  const double gridRow = std::floor(p.y / fast_height_);
  // A point right of the last column lies in no row (it would otherwise hit the next row's first cell).
  if (column >= fast_pNumber_ || gridRow * fast_pNumber_ >= double(INT32_MAX)) return -1;
  return int32_t(gridRow) * fast_pNumber_ + int32_t(column);
}

std::shared_ptr<ScrollPaneContentEvent> ScrollPaneContent::hitEvent(std::string_view type, rt::Point p) const {
  const int32_t index = indexAt(p);
  if (index < 0 || size_t(index) >= fast_Lib.size() || !fast_Lib[size_t(index)]) return nullptr;
  const Row& row = fast_Lib[size_t(index)];
  auto event = ScrollPaneContentEvent::create(type);
  event->parameter = row;
  event->index = index;
  event->point = p;
  if (!fast_useOld_) {
    auto it = fast_ParameterToDisplay_.find(row.get());
    if (it != fast_ParameterToDisplay_.end()) event->mouseDisplay = it->second;
  } else {
    for (const Binding& b : fast_DisplayToParameter_)
      if (b.row == row && isShown(b.cell)) {
        event->mouseDisplay = b.cell;
        break;
      }
  }
  return event;
}

void ScrollPaneContent::dispatch(const std::shared_ptr<ScrollPaneContentEvent>& event) {
  if (event) dispatchEvent(event);
}

void ScrollPaneContent::mouseDown(rt::Point p) {
  if (!fast_isRun_) return;
  if (auto event = hitEvent(ScrollPaneContentEvent::MouseDown, p)) {
    fast_DownEvent = event;
    // Listeners get a copy: a dispatched event holds its target, and the pending one must not hold the pane.
    dispatchEvent(event->clone());
  }
}

void ScrollPaneContent::mouseDownOver(rt::Point p) {
  if (fast_isRun_) {
    mouseDown(p);
    return;
  }
  if (!pointLib_) return;
  if (Display d = pointLib_->getDisplay(p.x, p.y); d && pointMouseDown_) pointMouseDown_(d);
}

void ScrollPaneContent::mouseClick(rt::Point p) {
  fast_DownEvent = nullptr;
  if (fast_isRun_) {
    dispatch(hitEvent(ScrollPaneContentEvent::Click, p));
    return;
  }
  if (!pointLib_) return;
  if (Display d = pointLib_->getDisplay(p.x, p.y); d && pointClick_) pointClick_(d);
}

void ScrollPaneContent::mouseUP(std::optional<rt::Point> p) {
  if (!fast_isRun_ || !fast_DownEvent) return;
  const std::shared_ptr<ScrollPaneContentEvent> down = std::move(fast_DownEvent);
  fast_DownEvent = nullptr;
  auto event = ScrollPaneContentEvent::create(ScrollPaneContentEvent::MouseUp);
  event->parameter = down->parameter;
  event->mouseDisplay = down->mouseDisplay;
  event->index = down->index;
  event->point = p ? p : down->point;
  dispatch(event);
}

}  // namespace ui
