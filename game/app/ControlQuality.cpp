/*
 * Copies the stage quality from the settings to the display, once from create() and then from the
 * watch on the field; both paths end in setQuality(), which reads the setting afresh.
 */
#include "game/app/ControlQuality.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"

namespace app {

std::shared_ptr<ControlQuality> ControlQuality::create(std::weak_ptr<rt::Stage> stage) {
  std::shared_ptr<ControlQuality> self(new ControlQuality(std::move(stage)));
  std::weak_ptr<ControlQuality> weak = self;
  self->watch_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->setQuality();
    return rt::Value();
  });
  frame::g::event().addEventData(rt::Value(AllData::getInstance().allSys()), "stageQuality", self->watch_).release();
  self->setQuality();
  return self;
}

ControlQuality::~ControlQuality() {
  if (frame::g::exists() && AllData::exists())
    frame::g::event().removeEventData(rt::Value(AllData::getInstance().allSys()), "", watch_);
}

void ControlQuality::setQuality() {
  const std::string quality = AllData::getInstance().sys().stageQuality();
  frame::g::log().pushLog(frame::LogSource::ofClass("system.ControlQuality"), frame::LogType::_UserAction,
                          "设置界面品质 : " + quality);
  // The stage is held weakly, so this controller does not keep it alive, and a change that comes
  // after the stage is gone is just logged. A quality equal to the current one is not set again.
  auto stage = stage_.lock();
  if (stage && stage->quality() != quality) stage->setQuality(quality);
}

}  // namespace app
