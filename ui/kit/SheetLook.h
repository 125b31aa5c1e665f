#pragma once
// The one look of the game's alerts: a parchment sheet in a gold frame with dark ink, and the tab on its top
// edge that carries the title. The framework's alert draws it and the game's own alert draws its box with it,
// so a player meets one alert style whichever kind a screen opens.
//
// EXAMPLE
//   ui::sheet::drawSheet(panel->graphics(), 500, 300);
//   ui::sheet::drawTab(tab->graphics(), 160, 40);

#include <cstdint>

#include "engine/display/Graphics.h"

namespace ui::sheet {

inline constexpr uint32_t kFill = 0xEDDCB5, kBorder = 0xC89B4B, kInk = 0x3A2412;
inline constexpr double kFillAlpha = 0.96, kBorderWidth = 4, kCorner = 24;

// The sheet, w x h from its top-left corner.
inline void drawSheet(rt::Graphics& g, double w, double h) {
  g.clear();
  g.lineStyle(kBorderWidth, kBorder, 1);
  g.beginFill(kFill, kFillAlpha);
  g.drawRoundRect(0, 0, w, h, kCorner, kCorner);
  g.endFill();
}

// The title's tab, w x h from its top-left corner: a lighter plate with the frame's gold rim.
inline void drawTab(rt::Graphics& g, double w, double h) {
  constexpr uint32_t kTabFill = 0xF4E6C4;
  g.clear();
  g.lineStyle(2, kBorder, 1);
  g.beginFill(kTabFill, 1);
  g.drawRoundRect(0, 0, w, h, h / 2, h / 2);
  g.endFill();
}

}  // namespace ui::sheet
