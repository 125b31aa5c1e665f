/*
 * Fills one row from a message object and from the times ActivityList::open put in
 * activityServerInfo. The state worked out from start, end and now picks the row's texts, and
 * decides through isOkFlag whether the row is enabled. Nothing here runs on a timer, so the
 * remaining time moves on only at another setInfo.
 */
#include "game/view/copy/ActivityComponent.h"

#include "engine/value/Object.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/copy/RowText.h"
#include "lib/util/TimeToString.h"

namespace view::copy {

namespace {
constexpr double kNameX = 305, kNameY = 18;
constexpr double kLineX = 250, kLine3Y = 60, kLine4Y = 84;
}  // namespace

void ActivityComponent::bindMembers(rt::ClassBuilder<ActivityComponent>& b) {
  b.method("setInfo", &ActivityComponent::setInfo);
  b.method("dispose", &ActivityComponent::dispose);
  b.property("y", &ActivityComponent::rowY, &ActivityComponent::setRowY);
}

void ActivityComponent::setInfo(const rt::Value& row) {
  auto object = row.objectRef();
  // A value that holds no object leaves the row as it was.
  if (!object) return;
  containerData = model::ActivityMessageModel(object);
  setMouseChildren(false);
  setSkinbyPath(std::string(keys::kPicChapterRow), std::string(keys::kPicChapterRow),
                std::string(keys::kPicChapterRow));
  touchArea(*this);
  const int32_t id = containerData->chapter_id();
  // An activity not in the held list keeps both times at 0, and the state is judged from those.
  double start = 0, end = 0;
  if (auto held = services().info().copy().activityServerInfo().getItem("activityID", static_cast<uint32_t>(id))) {
    start = held->activityStartTime();
    end = held->activityEndTime();
  }
  const double now = services().nowMs();
  auto timeText = [&](double span) {
    return lib::TimeToString::NumberToFromNow(span, lang(keys::kTextDays),
                                              lang(keys::kTextHours),
                                              lang(keys::kTextMinutes));
  };
  // The row carries the name as a number, which is the id of its text in the language pack.
  const std::string name = lang(std::to_string(containerData->chapter_name()));
  // What the running state's text takes in its place holder: nothing while it runs, the ended mark after.
  std::optional<std::string> stateText;
  std::string time;
  model::cards::SlotText line3, line1;
  switch (model::cards::activityState(start, end, now)) {
    case model::cards::ActivityState::NotStarted:
      line3 = {std::string(keys::kTextNotStarted), {}};
      // Held times are in seconds and now is in milliseconds: a start of 5000 with now at 4940000
      // leaves 60000 ms.
      time = timeText(start * 1000 - now);
      line1 = {std::string(keys::kTextLocked), {}};
      isOkFlag = false;
      break;
    case model::cards::ActivityState::Running:
      line3 = {std::string(keys::kTextRunning), {}};
      stateText = "";
      time = timeText(end * 1000 - now);
      line1 = {std::string(keys::kTextChapter), {}};
      isOkFlag = true;
      break;
    case model::cards::ActivityState::Ended:
      line3 = {std::string(keys::kTextRunning), {}};
      // Same text as the running state, told apart by this mark; time stays empty, as nothing is
      // left to count.
      stateText = lang(keys::kTextEnded);
      line1 = {std::string(keys::kTextLocked), {}};
      isOkFlag = false;
      break;
  }
  setEnabled(isOkFlag);
  shown(txt1_, slotLabel(*this, shown_, "txt1", kNameX, kNameY, line1, name, true));
  // For an activity not started stateText holds no value at all, which is not the same as the
  // empty string of a running one.
  shown(txt3_, slotLabel(*this, shown_, "txt3", kLineX, kLine3Y, line3, stateText));
  shown(txt4_, slotLabel(*this, shown_, "txt4", kLineX, kLine4Y, {std::string(keys::kTextTimeLeft), {}}, time));
  strengthen::raisePortrait(*this, portrait_);  // a tap on the portrait band opens nothing
}

void ActivityComponent::dispose() {
  shown_.clear();  // the texts go with the bag
  containerData.reset();
  isOkFlag = false;
  ComponentBar::dispose();
}

}  // namespace view::copy
