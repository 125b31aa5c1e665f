#pragma once
// What the battle sounds, the wave banner and the substitute entry need of the battle stage and of a battle
// card, as two narrow interfaces: the battle stage and its cards implement them, and tests stand in for
// them. Nothing here holds the stage or a card beyond one effect.

#include <cstdint>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Point.h"

namespace view::battle {

class PlayGameHost {
 public:
  virtual ~PlayGameHost() = default;
  // The battle speed (1, 2 or 3).
  virtual double playSpeed() const = 0;
  // The point of a battle slot in the card layer's coordinates.
  virtual rt::Point sizePoint(int32_t slot) const = 0;
  // The top layer of the battle layer (wave banner and count-down), origin at the field's centre.
  virtual std::shared_ptr<rt::DisplayObjectContainer> topLayer() = 0;
};

class PlayGameCard {
 public:
  virtual ~PlayGameCard() = default;
  // The card on the card layer.
  virtual std::shared_ptr<rt::DisplayObject> cardDisplay() = 0;
  // Stops the card's spin.
  virtual void stopRotate() = 0;
};

}  // namespace view::battle
