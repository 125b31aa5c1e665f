/*
 * Turns one item's state change into new counters and states for the teams that hold the item.
 * Progress refreshes the byte sums, a finish refreshes the item counts, and an error either fails
 * the teams at once or, for a background item, goes through the item recount as well. Because
 * setState may run callbacks that remove teams, the walks ask the farm about a team again before
 * they touch it. A team leaves the farm here once all its items are loaded.
 */
#include "frame/loader/TeamDo.h"

#include "frame/MuroFrame.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/loader/Team.h"
#include "frame/log/Log.h"

namespace frame {

void TeamDo::changeState(Item& item, std::string_view state) {
  // A worker reports its file done and starts the farm next.
  if (state == ItemState::FINISH || state == ItemState::ERROR) farm_.continueAfterFile();
  if (state == ItemState::PROGRESS) recountBytes(item);
  else if (state == ItemState::FINISH) recountItems(item);
  else if (state == ItemState::ERROR) reportError(item);
}

void TeamDo::recountBytes(Item& item) {
  // A snapshot: callbacks may dispose teams during the walk.
  for (const auto& team : std::vector(farm_.teamList())) {
    if (!farm_.hasTeam(*team) || !team->holds(item)) continue;
    team->recount(item);
    const Team::Sums& s = team->sums();
    team->bytesTotal = static_cast<int32_t>(s.bytesTotal);
    team->bytesLoaded = static_cast<int32_t>(s.bytesLoaded);
    team->bytesFinishTotal = static_cast<int32_t>(s.bytesFinishTotal);
    team->bytesFinishLoaded = static_cast<int32_t>(s.bytesFinishLoaded);
    team->setState(ItemState::PROGRESS);
  }
}

void TeamDo::recountItems(Item& item) {
  MuroFrame& frame = item.frame();
  for (const auto& team : std::vector(farm_.teamList())) {
    if (!farm_.hasTeam(*team) || !team->holds(item)) continue;
    team->recount(item);
    const Team::Sums& s = team->sums();
    // Copied out because s refers to the team's own sums, which a callback run by setState could
    // change before the comparisons below.
    const int32_t total = s.items, loaded = s.complete, finishTotal = s.finishItems,
                  finishLoaded = s.finishComplete, failed = s.failed;
    team->itemTotal = total;
    team->itemLoaded = loaded;
    team->itemFinishTotal = finishTotal;
    team->itemFinishLoaded = finishLoaded;
    const auto source = LogSource::ofClass("frame.loader.TeamDo");
    // With 5 items of which 3 count for finishing, 3 of 3 gives FINISH, and each later finish sets
    // it again; 5 of 5 then adds COMPLETE. A team with no such items passes at 0 == 0.
    if (finishTotal == finishLoaded) {
      team->isLoaded = true;
      team->setState(ItemState::FINISH);
      if (frame.loader().isLog) frame.log().pushLog(source, LogType::_Frame, "Team 必载完毕:", team->name);
    } else {
      team->isLoaded = false;
    }
    // A callback on FINISH may have removed the team, which must then get no further state.
    if (!farm_.hasTeam(*team)) continue;
    if (total == loaded) {
      team->isAllLoaded = true;
      team->setState(ItemState::COMPLETE);
      if (frame.loader().isLog) frame.log().pushLog(source, LogType::_Frame, "Team 必载+预载完毕:", team->name);
      farm_.delTeam(*team);
    } else {
      // With 5 items, 4 loaded and 1 failed, the sum reaches the total and the team ends in ERROR.
      team->isAllLoaded = false;
      // Only failed background items are left: report that instead of never completing.
      if (failed > 0 && loaded + failed == total && team->isLoaded) team->setState(ItemState::ERROR);
    }
  }
}

void TeamDo::reportError(Item& item) {
  for (const auto& team : std::vector(farm_.teamList())) {
    if (!farm_.hasTeam(*team) || !team->holds(item)) continue;
    if (!item.isGetToLoad) team->setState(ItemState::ERROR);
  }
  // A failed background item no longer holds back the teams whose other items are done.
  if (item.isGetToLoad) recountItems(item);
}

}  // namespace frame
