#pragma once
// The tutorial's four arrow clips, drawn in code: a diagonal arrow whose tip stands at the corner its
// direction names (1 left-down, 2 right-down, 3 right-up, 4 left-up) and that nudges toward its tip and
// back over eight frames. The clips are named LeftdownArr, RightdownArr, RightupArr and LeftupArr; the
// overlay plays them as bitmap movies.
//
// EXAMPLE:
//   auto movie = ui::BitmapMovie::create(GuideArrow::source(1), 12);
//   movie->gotoAndPlay(rt::Value(1));   // loops without end

#include <cstdint>

#include "engine/display/MovieClip.h"
#include "ui/display/DisplaySource.h"

namespace view::guide {

class GuideArrow : public rt::MovieClip {
  RT_CLASS(GuideArrow, rt::MovieClip, "view.guide.GuideArrow")

 public:
  static constexpr int kFrames = 8;
  static constexpr double kSize = 60;
  // The one clip of the direction (1 to 4; any other gives 1), so the movie cache keeps one frame list each.
  static ui::DisplaySource source(int32_t dir);

 protected:
  explicit GuideArrow(int32_t dir);
  void constructFrame(int frame) override;

 private:
  int32_t dir_;
};

}  // namespace view::guide
