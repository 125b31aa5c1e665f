#pragma once
// Which row of a list a tap reached, and which of the row's parts: the row names its parts (kit widgets are
// named), so a screen asks for the part by name and leaves the row's layout to the row.
//
// EXAMPLE:
//   void Panel::contentClick(const rt::Value& event) {
//     const auto tapped = kit::rowTap(event);
//     auto row = std::dynamic_pointer_cast<MaterialCard>(tapped.row);
//     if (row && tapped.part == kit::kIconPart) showCard(row->serverId());
//   }

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/value/Value.h"

namespace view::kit {

// The name a row gives its card or item icon.
inline constexpr std::string_view kIconPart = "icon";

struct RowTap {
  // The cell that shows the tapped row; null when the event names none.
  std::shared_ptr<rt::DisplayObject> row;
  // The name of the row's topmost shown child under the tap; empty between parts.
  std::string part;
};

// Of a list event (ScrollPaneContentEvent).
RowTap rowTap(const rt::Value& listEvent);

}  // namespace view::kit
