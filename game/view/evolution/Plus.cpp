/*
 * Gives the base plus sign its two scales, and fills it only once a shared_ptr owns it.
 */
#include "game/view/evolution/Plus.h"

namespace view::evolution {

namespace {
constexpr double kRestScale = 2, kPulseScale = 2.4;
}  // namespace

Plus::Plus() : strengthen::Plus(kRestScale, kPulseScale) {}

std::shared_ptr<Plus> Plus::create() {
  auto p = std::shared_ptr<Plus>(new Plus());
  fill(*p);
  return p;
}

}  // namespace view::evolution
