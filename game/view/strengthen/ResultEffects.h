#pragma once
// The pieces both strengthening windows play a success with: a data-pack movie played once at a point, and
// the pulse of the reached values over the current-value column.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "ui/display/BitmapMovie.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

// Plays the data-pack movie `path` once at (x, y) of `parent`, its frames placed around that point, takes it
// off at its end and then runs `done`. Null, and `done` never runs, when the data pack has no such movie
// (the look-up logs it): the caller goes on without it.
std::shared_ptr<ui::BitmapMovie> playOnce(rt::DisplayObjectContainer& parent, std::string_view path, int fps, double x,
                                          double y, std::string_view name, std::function<void()> done = {});

// Stops a movie and takes it off its parent; the pointer is cleared.
void dropMovie(std::shared_ptr<ui::BitmapMovie>& movie);

// ValuePulse: the reached values, each in the pulse format, one above the other `leading` apart with the
// row `centre` on the pulse's origin. play() grows it to 1.2 times over 0.3 s and back over 0.4 s, then
// takes it off its parent and runs `done`; stop() ends it where it is, without `done`.
class ValuePulse : public rt::Sprite, public ViewObject {
  RT_CLASS(ValuePulse, rt::Sprite, "view.strengthen.ValuePulse")

 public:
  static constexpr double kScale = 1.2, kGrowSeconds = 0.3, kShrinkSeconds = 0.4;

  static std::shared_ptr<ValuePulse> create(const std::vector<std::string>& values, size_t centre, double leading);
  ~ValuePulse() override;

  void play(std::function<void()> done);
  void stop();

 private:
  ValuePulse() = default;
  void freeTexts();

  std::vector<std::shared_ptr<ui::BitmapText>> texts_;
  rt::Subscription tween_;
};

}  // namespace view::strengthen
