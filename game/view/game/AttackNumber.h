#pragma once
// AttackNumber: the floating number of an HP change on a battle card (damage, critical damage, heal). When it
// starts to move (after its delay) it applies the HP change and its paired rage change to the card's bar, so
// the bar changes when the number comes into view. Numbers are pooled (18 idle kept).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Point.h"
#include "engine/display/Sprite.h"
#include "game/view/game/RoundBoard.h"

namespace view::game {

class AttackNumber : public std::enable_shared_from_this<AttackNumber> {
 public:
  static constexpr size_t kIdleKept = 18;
  // The text formats of damage, heals and critical damage, and every character a number shows.
  static constexpr const char* kDamageFormat = "flyNumber1";
  static constexpr const char* kHealFormat = "flyNumber2";
  static constexpr const char* kCritFormat = "flyNumber3";
  static constexpr const char* kGlyphs = "+-0123456789";

  // offset: a delay in ms of replay time.
  static void addNumber(RoundBoard& game, int32_t num, bool crit, rt::Point start, rt::Point end, RoundCard* affect,
                        double offset = 0, int32_t lq = 0);
  static rt::Point startPoint(RoundCard& card);
  static rt::Point cardCenter(RoundCard& card);
  // r1, r2 in [0, 1).
  static rt::Point randomPoint(RoundCard& card, double r1, double r2);

  static std::string numberText(int32_t num);
  static std::string numberFormat(int32_t num, bool crit);
  static size_t idleCount();
  static size_t liveCount();

  AttackNumber();
  int32_t num() const { return num_; }

 private:
  // A callback of this showing: it does nothing once the number has gone or shows another hit.
  template <typename F>
  auto thisShowing(F then) {
    return [weak = weak_from_this(), generation = generation_, then = std::move(then)] {
      auto self = weak.lock();
      if (self && self->generation_ == generation) then(*self);
    };
  }
  void begin();
  void remove();

  std::shared_ptr<rt::Sprite> view_;
  RoundBoard* game_ = nullptr;
  int32_t num_ = 0;
  bool crit_ = false;
  int32_t lq_ = 0;
  RoundCard* affect_ = nullptr;
  rt::Point end_;
  uint64_t generation_ = 0;
};

}  // namespace view::game
