/*
 * Builds a movie from shared data and starts it before handing it over; the caller tests for null,
 * places it and adds it.
 */
#include "game/view/strengthen/ArrowEff.h"

#include "game/view/ScreenServices.h"
#include "game/view/strengthen/StrengthenKeys.h"

namespace view::strengthen {

std::shared_ptr<ui::BitmapMovie> ArrowEff::create() {
  auto data = services().bitmapMovie(keys::kMovieArrow);
  if (!data) return nullptr;
  auto arrow = ui::BitmapMovie::create(data, kFps);
  arrow->setName("arrowEff");
  arrow->gotoPlay(rt::Value(1), 0);
  return arrow;
}

}  // namespace view::strengthen
