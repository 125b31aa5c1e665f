#pragma once
// AttackMISS: the floating miss label of a dodge, pooled (6 idle kept).

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Point.h"
#include "game/view/game/RoundBoard.h"

namespace view::game {

class AttackMISS : public std::enable_shared_from_this<AttackMISS> {
 public:
  static constexpr size_t kIdleKept = 6;
  static void addMISS(RoundBoard& game, rt::Point p);
  static size_t idleCount();
  static size_t liveCount();

  AttackMISS();

 private:
  void remove();
  std::shared_ptr<rt::Bitmap> view_;
  uint64_t generation_ = 0;
};

}  // namespace view::game
