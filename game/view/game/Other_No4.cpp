/*
 * Builds a marker centred on its own origin, from a picture or a drawn ring, and shuts it out of
 * mouse handling so that it does not take the pointer from a card.
 */
#include "game/view/game/Other_No4.h"

#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/GameKeys.h"

namespace view::game {

std::shared_ptr<Other_No4> Other_No4::create() {
  auto marker = std::shared_ptr<Other_No4>(new Other_No4());
  marker->setMouseEnabled(false);
  marker->setMouseChildren(false);
  if (auto art = services().findPicture(keys::kSlotMarkerArt)) {
    auto picture = rt::Bitmap::create(art, rt::PixelSnapping::Auto, true);
    // Half sizes are rounded down to keep whole coordinates: a width of 141 gives x = -70.
    picture->setX(-std::floor(art->width() / 2.0));
    picture->setY(-std::floor(art->height() / 2.0));
    marker->addChild(picture);
    return marker;
  }
  auto ring = rt::Shape::create();
  auto& g = ring->graphics();
  g.beginFill(0xE8C15A, 0.25);
  g.lineStyle(3, 0xE8C15A, 0.9);
  g.drawCircle(0, 0, kRadius);
  g.endFill();
  marker->addChild(ring);
  return marker;
}

}  // namespace view::game
