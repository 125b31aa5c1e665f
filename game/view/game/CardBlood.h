#pragma once
// CardBlood: the HP bar with its five rage pips under a battle card. A sprite that is never shown itself: it
// draws into `bitmap`, which the card shows, and only when its HP, maximum, rage level or width changes.
// Setting the HP tells the card it is dead at 0 and alive otherwise, while the bitmap is on a card.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"

namespace view::game {

// The length of the HP fill for HP v of a bar of that width; the last 35 px are the pips'.
int bloodFill(uint32_t width, int64_t hp, int64_t maxHp);
// The rage level (lit pips) of a rage value.
int rageLevel(int64_t rage);

class CardBlood {
 public:
  CardBlood();

  uint32_t width() const { return width_; }
  void setWidth(double width);
  int64_t hp() const { return hp_; }
  void setHp(int64_t v);
  int64_t maxHp() const { return maxHp_; }
  void setMaxHp(int64_t v);
  int64_t rage() const { return rage_; }
  void setRage(int64_t v);
  // setWidth, setMaxHp, setHp and setRage in turn, the bar drawn once for the four (a new occupant's); with
  // `drawLater`, not yet: drawNow() (or the next change) draws it, before the bar shows.
  void setAll(double width, int64_t maxHp, int64_t hp, int64_t rage, bool drawLater = false);
  void drawNow();
  // Draws, ahead, the bar a card of these values will show, so that its card copies it (a screen before
  // the battle's).
  static void prepare(double width, int64_t maxHp, int64_t hp, int64_t rage);

  const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }
  // Called with true when the HP reaches 0, false when it leaves 0 (WarCard.die), while the bitmap is on a card.
  std::function<void(bool dead)> die;

  int fill() const { return bloodFill(width_, hp_, maxHp_); }
  bool pipLit(int i) const { return i <= rageLevel(rage_); }

 private:
  void drawBar();
  void redraw();

  uint32_t width_ = 0;
  int64_t hp_ = 0;
  int64_t maxHp_ = 0;
  int64_t rage_ = 0;
  bool held_ = false;  // setAll draws once, at its end
  bool stale_ = false;  // what the bitmap shows is not the values yet (setAll's drawLater)
  std::shared_ptr<rt::Sprite> sprite_;
  std::shared_ptr<rt::Shape> bar_;
  std::array<std::shared_ptr<rt::Shape>, 5> pips_;
  std::shared_ptr<rt::Bitmap> bitmap_;
};

}  // namespace view::game
