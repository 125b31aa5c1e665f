/*
 * Turns changes of the player's id and level into milestone events. An id change runs setId() and
 * a level change runs sendInfo(); the two share id_ and lastLevel_. The id has to arrive before
 * the level, since sendInfo() drops a level while id_ is 0 and does not remember it.
 */
#include "game/app/ControlPartyTrack.h"

#include <string>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/model/info_user.h"

namespace app {

std::shared_ptr<ControlPartyTrack> ControlPartyTrack::create(int64_t firstTstoreEvent, int64_t firstOtherEvent) {
  std::shared_ptr<ControlPartyTrack> self(new ControlPartyTrack(firstTstoreEvent, firstOtherEvent));
  std::weak_ptr<ControlPartyTrack> weak = self;
  self->idWatch_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->setId();
    return rt::Value();
  });
  self->levelWatch_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->sendInfo();
    return rt::Value();
  });
  const rt::Value info(AllData::getInstance().allInfo());
  frame::g::event().addEventData(info, "user.id", self->idWatch_).release();
  frame::g::event().addEventData(info, "user.level", self->levelWatch_).release();
  return self;
}

ControlPartyTrack::~ControlPartyTrack() {
  if (!frame::g::exists() || !AllData::exists()) return;
  const rt::Value info(AllData::getInstance().allInfo());
  frame::g::event().removeEventData(info, "", idWatch_);
  frame::g::event().removeEventData(info, "", levelWatch_);
}

void ControlPartyTrack::setId() {
  const uint32_t id = AllData::getInstance().info().user().id();
  // Another player's record: its milestones count from its own first level.
  if (id != id_) lastLevel_ = 0;
  id_ = id;
}

void ControlPartyTrack::sendInfo() {
  if (id_ == 0) return;
  const int32_t level = static_cast<int32_t>(AllData::getInstance().info().user().level());
  frame::g::log().pushLog(frame::LogSource::ofClass("system.ControlPartyTrack"), frame::LogType::_UserAction,
                          "统计等级 : ", std::to_string(level));
  // Any other platform type uses the firstOther_ run.
  const bool tstore = AllData::getInstance().sys().platformType() == "and_ko_kr_tstore";
  const int64_t first = tstore ? firstTstore_ : firstOther_;
  const int32_t from = lastLevel_;
  // Stored before the events go out, so a level change set off by one of them is compared with
  // this level and not with the older one.
  lastLevel_ = level;
  for (size_t k = 0; k < kMilestoneLevels.size(); ++k) {
    const int32_t m = kMilestoneLevels[k];
    // From 4 to 12, k = 1 and k = 2 pass (levels 5 and 10), which sends first + 1 and first + 2.
    // With from at 0 nothing counts as passed: a first level of 12 sends nothing, a first level of
    // 10 sends first + 2.
    const bool passed = from > 0 && level > from && m > from && m <= level;
    if (passed || m == level) sendId(first + static_cast<int64_t>(k));
  }
}

void ControlPartyTrack::sendId(int64_t eventId) {
  frame::g::event().runEventBridge(keys::kPartyTrackEvent, rt::Value(static_cast<double>(eventId)));
}

}  // namespace app
