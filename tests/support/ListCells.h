#pragma once
// A screen's list read the way a player reads it: the cells showing rows now, top first, and a tap on row
// i's part, or at a point of its content, through the stage. A row names its parts alike in every row
// ("claim" in each), so a test finds a part by the row's cell first, then by the part's name within it.
//
// EXAMPLE:
//   auto bars = view::testing::cells<PrizeBar>(*panel, "list");
//   ASSERT_EQ(bars.size(), 3u);
//   auto mine = view::testing::cellWhere<PrizeBar>(*panel, "list", [](const PrizeBar& b) { return b.id() == 7; });
//   view::testing::tapRowPart(*stage, *panel, "list", 2, "claim");

#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {

// The cells of type `Cell` of `pane` that show rows now, in row order (a pane found otherwise than by name:
// a walk over every list of a screen).
template <typename Cell>
std::vector<std::shared_ptr<Cell>> cells(const ui::ScrollPaneContent& pane) {
  std::vector<std::shared_ptr<Cell>> out;
  for (const auto& shown : pane.shownCells())
    if (auto cell = std::dynamic_pointer_cast<Cell>(shown)) out.push_back(std::move(cell));
  return out;
}

// The cells of type `Cell` of the list named `list` under `screen` that show rows now, in row order.
template <typename Cell>
std::vector<std::shared_ptr<Cell>> cells(const rt::DisplayObjectContainer& screen, std::string_view list) {
  auto pane = named<ui::ScrollPaneContent>(screen, list);
  return pane ? cells<Cell>(*pane) : std::vector<std::shared_ptr<Cell>>{};
}

// The first of those cells for which `test(cell)` holds (the row that shows a given card), or null.
template <typename Cell, typename Test>
std::shared_ptr<Cell> cellWhere(const rt::DisplayObjectContainer& screen, std::string_view list, Test test) {
  for (auto& cell : cells<Cell>(screen, list))
    if (test(*cell)) return cell;
  return nullptr;
}

// The cell of type `Cell` showing row `index` of that list now, or null (scrolled out of view, or none).
template <typename Cell = rt::DisplayObject>
std::shared_ptr<Cell> cellAt(const rt::DisplayObjectContainer& screen, std::string_view list, size_t index) {
  auto pane = named<ui::ScrollPaneContent>(screen, list);
  return pane ? std::dynamic_pointer_cast<Cell>(pane->cellAt(index)) : nullptr;
}

// Taps the part named `part` of row `index` of that list through the stage; false when the row has no cell
// now or the cell no such part.
inline bool tapRowPart(rt::Stage& stage, const rt::DisplayObjectContainer& screen, std::string_view list, size_t index,
                       std::string_view part) {
  auto cell = cellAt<rt::DisplayObjectContainer>(screen, list, index);
  if (!cell) return false;
  auto widget = named(*cell, part);
  if (!widget) return false;
  tapOn(stage, *widget);
  return true;
}

// A finger's tap at the point (x, y) of `pane`'s content, through the stage: a press, a frame and a release,
// as the pane tells a tap from a drag. False, and no tap, when the finger there would not reach the pane: a
// window stands over it, or the point is scrolled out of its view.
inline bool tapListAt(rt::Stage& stage, rt::FrameLoop& loop, const ui::ScrollPaneContent& pane, double x, double y) {
  const rt::Point p = pane.content()->localToGlobal({x, y});
  if (!reachedAt(stage, pane, p.x, p.y)) return false;
  stage.injectMouseDown(p.x, p.y);
  loop.runFrame();
  stage.injectMouseUp(p.x, p.y);
  return true;
}

}  // namespace view::testing
