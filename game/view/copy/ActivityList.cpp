/*
 * Decides whether the activity list must be fetched, and stores a reply where
 * ActivityComponent::setInfo reads it. The next-request time and the list are updated before show
 * runs, so the rows it fills see the new state.
 */
#include "game/view/copy/ActivityList.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/task.h"
#include "game/view/Lang.h"
#include "game/view/copy/CopyKeys.h"

namespace view::copy {

namespace {

using game::net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ;
using game::net::SC_PACK_PLAYER_ACTIVITY_LIST_RS;

constexpr handle::RequestOptions kSend{.repeat = 1, .keepConnection = true, .alertOnFailure = true};

app::AllData& all() { return app::AllData::getInstance(); }

void log(const std::string& line) {
  // Lines are logged under the class name CopySpriteStart, so that is the name to look for in the
  // log, not ActivityList.
  view::log(frame::LogType::_Warning, line, frame::LogSource::ofClass("CopySpriteStart"));
}

}  // namespace

void ActivityList::open(handle::RequestOwner owner, std::function<void()> show) {
  const double now = frame::g::wallClockMs();
  if (!model::cards::activityListDue(all().sys().asTemp().getActiveInfoNextTime(), now)) {
    // Runs inside open() itself, so the caller must be ready for show before open() returns.
    show();
    return;
  }
  // Either callback may have to run show, so both share the one moved function.
  auto shared = std::make_shared<std::function<void()>>(std::move(show));
  handle::request(
      std::make_shared<CS_PACK_PLAYER_ACTIVITY_LIST_RQ>(), kSend, owner,
      [shared](SC_PACK_PLAYER_ACTIVITY_LIST_RS& rs) {
        // The reply gives remaining times, so they are counted from its arrival, with one moment
        // for all records.
        const double at = frame::g::wallClockMs();
        all().sys().asTemp().setGetActiveInfoNextTime(model::cards::activityNextTime(true, at, rs.miNextRefreshTime));
        auto list = all().info().copy().activityServerInfo();
        // Emptied first, so activities gone from the reply vanish and the others are not held
        // twice.
        list.delAll();
        for (const auto& record : *rs.moActivityList) {
          auto w = model::cards::activityWindow(record->miActivityID, record->miRemainStartTime,
                                                record->miRemainEndTime, at);
          model::ActivityServerModel activity;
          activity.setActivityID(w.id);
          activity.setActivityStartTime(w.start);
          activity.setActivityEndTime(w.end);
          list.addItem(activity);
        }
        (*shared)();
      },
      [shared](const handle::RequestFault& fault) {
        // A reply of another id is logged only: the held list and its next time stay as they were.
        if (fault.why == handle::RequestFailure::WrongId) {
          log(std::string(keys::kLogActivityError) + fault.idText());
          return;
        }
        // Set before show here too, so that opening the tab again soon does not send another
        // request.
        all().sys().asTemp().setGetActiveInfoNextTime(
            model::cards::activityNextTime(false, frame::g::wallClockMs(), 0));
        if (fault.refused()) log(std::string(keys::kLogActivityError));
        (*shared)();
      });
}

}  // namespace view::copy
