#pragma once
// IIntroduction: how the stage list reaches the stage intro pop-up: first the point the arrow must touch
// (in the coordinates of the pop-up's parent), then the stage to describe.

#include "engine/display/Point.h"
#include "game/model/read_copy.h"

namespace view::copy {

class IIntroduction {
 public:
  virtual ~IIntroduction() = default;
  virtual void centerPoint(rt::Point point) = 0;
  virtual void setInfo(const model::CopySmallModel& stage) = 0;
};

}  // namespace view::copy
