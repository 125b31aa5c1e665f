#pragma once
// TileParts: what the evolution hub's and pickers' rows draw alike: the line-up mark of a card, a sect
// emblem of the language pack, and the right-hand status texts of an evolution row.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"

namespace view::components {
class ComponentBar;
}

namespace ui {
class BitmapText;
}

namespace view::evolution {

// "art/card_leader.png", "art/card_member.png" or "art/card_tb.png" by the card's line-up place; empty
// outside the line-up.
std::string_view teamMarkPicture(uint32_t serverId);

// The language pack's emblem of `sect` ("img_mp_" + sect) at 60 %, placed on `row`; it follows a change of
// pack. None for sect 0. `drop` takes it off again.
std::shared_ptr<rt::Bitmap> sectEmblem(rt::DisplayObjectContainer& row, uint32_t sect, double x, double y);
void dropEmblem(std::shared_ptr<rt::Bitmap>& emblem);

// The icon's tap area of a hub or picker row (kit::kIconPart), over whatever stands on the icon (the
// line-up mark): made once into `area`, put on top of `row` at each filling.
void showIconArea(rt::DisplayObjectContainer& row, std::shared_ptr<rt::Shape>& area);

// A picker tile's look by a status number: 1 and 2 the normal one (enabled, the blue stripe under the
// texts), any other the disabled one (the grey frame, right end and stripe, no press effect or sound).
// Only the picture changes: the row's click still reaches the picker, which decides by the row's record.
void materialLook(components::ComponentBar& tile, rt::Bitmap* strip, uint32_t status);

// One row of the evolution hub's two evolution tabs: the instance, the recipe's level and its status (0
// ready, 1 lacking, 2 level short).
struct EvolutionRow {
  uint32_t serverId = 0, lv = 0, status = 0;
};

// The right-hand texts of an evolution row: status 0 ready, 1 materials lacking, 2 level below `lv`, 3
// both of the last two.
struct StatusTexts {
  std::shared_ptr<ui::BitmapText> upper, lower;
  void drop();
  void draw(rt::DisplayObjectContainer& row, uint32_t status, uint32_t lv);
};

}  // namespace view::evolution
