#pragma once
// Which row of a list a tap reached, and which of the row's parts: the row names its parts (kit widgets are
// named), so a screen asks for the part by name and leaves the row's layout to the row.
//
// A list made with `.onRow` hands its screen the RowTap of each tap (Kit.h).
//
// EXAMPLE:
//   list_ = kit::list<MaterialCard>(*this, {.rect = kListRect, .rowHeight = 115, .onRow = tap(&Panel::onRow)});
//   void Panel::onRow(const kit::RowTap& tapped) {
//     const auto* row = kit::clicked(rows_, tapped);
//     if (row && tapped.part == kit::kIconPart) showCard(row->serverId);
//   }

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/value/Value.h"

namespace view::kit {

// The name a row gives its card or item icon.
inline constexpr std::string_view kIconPart = "icon";

struct RowTap {
  // The index of the tapped row in the rows the list was filled with; -1 when the event names none.
  int32_t index = -1;
  // The cell that shows the tapped row; null when the event names none.
  std::shared_ptr<rt::DisplayObject> row;
  // The name of the row's topmost shown child under the tap; empty between parts.
  std::string part;
};

// Of a list event (ScrollPaneContentEvent).
RowTap rowTap(const rt::Value& listEvent);

}  // namespace view::kit
