/*
 * Groups items and keeps running sums over them, from which progress and completion can be read.
 * Each held item has a recorded share in counted_; a report takes the old share out and puts the
 * new one in. Storing ERROR or COMPLETE disposes the team, so methods that set states hold a
 * reference to themselves. itemList_ owns the items whose addresses are the keys of counted_, so
 * the two must change together.
 */
#include "frame/loader/Team.h"

#include <algorithm>

#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/loader/Farm.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"

namespace frame {

namespace {
// A download of unknown size counts as 100 KB.
constexpr int32_t kUnknownSize = 102400;
}

Team::Share Team::shareOf(const Item& item) {
  Share s;
  s.bytesTotal = item.bytesTotal > 0 ? item.bytesTotal : kUnknownSize;
  s.bytesLoaded = item.bytesLoaded;
  s.background = item.isGetToLoad;
  s.complete = item.isComplete();
  // A complete item does not count as failed, whatever its state says.
  s.failed = !s.complete && item.state() == ItemState::ERROR;
  return s;
}

void Team::apply(const Share& share, int sign) {
  // Widened to 64 bits before multiplying and summing: three files of 1073741824 bytes already
  // exceed a 32-bit total.
  sums_.bytesTotal += sign * int64_t{share.bytesTotal};
  sums_.bytesLoaded += sign * int64_t{share.bytesLoaded};
  sums_.items += sign;
  sums_.complete += share.complete ? sign : 0;
  sums_.failed += share.failed ? sign : 0;
  // Background items count in the general sums, including failed, but not in the finish sums that
  // describe the required items.
  if (!share.background) {
    sums_.bytesFinishTotal += sign * int64_t{share.bytesTotal};
    sums_.bytesFinishLoaded += sign * int64_t{share.bytesLoaded};
    sums_.finishItems += sign;
    sums_.finishComplete += share.complete ? sign : 0;
  }
}

void Team::recount(const Item& item) {
  auto it = counted_.find(&item);
  if (it == counted_.end()) return;
  // An item added with unknown size counts 102400; once it reports 5000, that 102400 is taken out
  // and 5000 put in. Items the team does not hold are ignored.
  apply(it->second, -1);
  it->second = shareOf(item);
  apply(it->second, +1);
}

void Team::recountAll() {
  sums_ = {};
  for (const auto& item : itemList_) {
    Share& share = counted_[item.get()];
    share = shareOf(*item);
    apply(share, +1);
  }
}

void Team::addItem(const std::shared_ptr<Item>& item) {
  // The same item listed twice is counted and queued once.
  if (!item || holds(*item)) return;
  itemList_.push_back(item);
  Share& share = counted_[item.get()];
  share = shareOf(*item);
  apply(share, +1);
  Farm& farm = frame().loader().farm();
  if (!item->isComplete() && !farm.inQueue(*item)) farm.enqueue(item);
}

void Team::start() {
  auto keep = shared_from_this();
  setState(ItemState::WAIT);
  if (!itemList_.empty()) {
    // Walks a copy, since a state change can dispose the team and clear the list. Items already
    // past INIT keep their state.
    for (const auto& item : std::vector(itemList_))
      if (item->state() == ItemState::INIT) item->setState(ItemState::WAIT);
  } else {
    // FINISH has to come first, because COMPLETE disposes the team.
    setState(ItemState::FINISH);
    setState(ItemState::COMPLETE);
  }
  frame().loader().farm().start();
}

void Team::allIsGetToLoad(const rt::Function& fn) {
  itemTotal = static_cast<int32_t>(itemList_.size());
  itemLoaded = 0;
  for (const auto& item : itemList_) {
    // Makes every item required, so the finish counts below equal the full ones. The recorded
    // shares still carry the old flag, hence the full recount.
    item->isGetToLoad = false;
    if (item->isComplete()) ++itemLoaded;
  }
  itemFinishTotal = itemTotal;
  itemFinishLoaded = itemLoaded;
  recountAll();
  if (fn) onAllComplete(fn);
}

void Team::reSet(const rt::Value& vars) {
  const rt::Object* o = vars.asObject();
  const std::string given = o ? o->get("name").toString() : std::string();
  // A null name is refused separately, whatever text it converts to. Missing, null and empty names
  // get a generated one, and only those advance the counter.
  if (o && o->has("name") && !o->get("name").isNullish() && !given.empty()) {
    name = given;
  } else {
    name = "LoaderTeam" + std::to_string(objID++);
  }
}

void Team::stateStored(std::string_view state) {
  Load& loader = frame().loader();
  const auto source = LogSource::ofClass("frame.loader.Team", name);
  if (state == ItemState::FINISH) {
    if (loader.isLog) frame().log().pushLog(source, LogType::_Frame, "下载队列 Team 必载完成任务!");
  } else if (state == ItemState::ERROR) {
    if (loader.isLog) frame().log().pushLog(source, LogType::_Frame, "下载队列 Team 出现错误,自行删除中!");
    dispose();
  } else if (state == ItemState::COMPLETE) {
    if (loader.isLog)
      frame().log().pushLog(source, LogType::_Frame, "下载队列 Team 必载与预载都完成任务,自行删除中!");
    dispose();
  }
}

void Team::dispose() {
  // delTeam() may release the farm's reference, so keep holds the team until its own lists are
  // cleared.
  auto keep = shared_from_this();
  frame().loader().farm().delTeam(*this);
  AbstractItemBase::dispose();
  itemList_.clear();
  counted_.clear();
  sums_ = {};
}

}  // namespace frame
