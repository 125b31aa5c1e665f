#pragma once
// ArrowEff: the looping arrow between the current and the new value columns of the strengthening and
// evolution windows: the data-pack movie "view.strengthen.ArrowEff" at 12 frames a second, played without
// end from its first frame.

#include <memory>

#include "ui/display/BitmapMovie.h"

namespace view::strengthen {

class ArrowEff {
 public:
  static constexpr int kFps = 12;
  // The arrow playing, or null when the data pack has no such movie (the look-up logs it).
  static std::shared_ptr<ui::BitmapMovie> create();
};

}  // namespace view::strengthen
