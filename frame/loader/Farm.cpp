/*
 * Decides which waiting item runs next and on which worker. addItem registers an item under its
 * URL and appends it to the queue; start() loops over startOnce, which picks a required item, then
 * a background one, and passes them to Farmer::run. A pick leaves the queue as it is: run() takes
 * the item out through delInFarmList, and a released worker calls start() again to keep things
 * moving. taskList_, queued_ and base_ describe one queue and must change together.
 */
#include "frame/loader/Farm.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/loader/Farmer.h"
#include "frame/loader/Item.h"
#include "frame/loader/Team.h"
#include "frame/system/Status.h"

namespace frame {

Farm::Farm(MuroFrame& frame) : frame_(frame), doTeam_(*this) {}

Farm::~Farm() {
  *alive_ = false;
  // destroy() drops the jobs without setting item states or calling start(), which would reach
  // into a farm being torn down.
  for (auto& f : farmers_) f->destroy();
}

std::shared_ptr<Item> Farm::getItem(const std::string& url) const {
  if (url.empty()) return nullptr;
  auto it = itemList_.find(url);
  return it == itemList_.end() ? nullptr : it->second;
}

std::shared_ptr<Item> Farm::addItem(const std::string& url, bool forceStart) {
  if (url.empty()) return nullptr;
  auto item = getItem(url);
  if (!item) {
    item = std::make_shared<Item>(frame_, url);
    itemList_.emplace(url, item);
    enqueue(item);
  }
  // A forced start of an item a worker already holds would fetch it twice.
  if (forceStart && !heldByWorker(*item)) {
    Farmer* worker = nullptr;
    for (auto& f : farmers_)
      if (!f->isWork) {
        worker = f.get();
        break;
      }
    // A forced start adds a worker even beyond farmerMax_; that limit is checked in findWorker.
    if (!worker) {
      farmers_.push_back(std::make_unique<Farmer>(frame_, *this));
      worker = farmers_.back().get();
    }
    worker->run(item);
  }
  return item;
}

std::shared_ptr<Team> Farm::getTeam(const std::string& name) const {
  for (const auto& t : teamList_)
    if (t->name == name) return t;
  return nullptr;
}

std::shared_ptr<Team> Farm::addTeam(const std::string& name) {
  if (auto t = getTeam(name)) return t;
  auto team = std::make_shared<Team>(frame_);
  team->name = name;
  teamList_.push_back(team);
  return team;
}

void Farm::delTeam(const Team& team) {
  std::erase_if(teamList_, [&](const auto& t) { return t.get() == &team; });
}

bool Farm::hasTeam(const Team& team) const {
  return std::any_of(teamList_.begin(), teamList_.end(), [&](const auto& t) { return t.get() == &team; });
}

bool Farm::isRuning() const {
  return std::any_of(farmers_.begin(), farmers_.end(), [](const auto& f) { return f->isWork; });
}

void Farm::enqueue(const std::shared_ptr<Item>& item) {
  if (!item || inQueue(*item)) return;
  // Places count from base_, so cutting the front needs no rewrite of the map. With A, B and C at
  // 0, 1 and 2, taking A and B leaves two holes in three places; the front is cut, base_ becomes
  // 2, and C, still stored as 2, is found at 2 - 2 = 0.
  queued_[item.get()] = base_ + taskList_.size();
  taskList_.push_back(item);
  ++generation_;
}

// Nulls the place instead of shifting the rest, so stored places and pick cursors stay valid until
// the queue is closed up.
void Farm::delInFarmList(const Item& item) {
  auto it = queued_.find(&item);
  if (it == queued_.end()) return;
  taskList_[it->second - base_] = nullptr;
  queued_.erase(it);
  while (firstLive_ < taskList_.size() && !taskList_[firstLive_]) ++firstLive_;
  if (++holes_ * 2 > taskList_.size()) compactQueue();
}

void Farm::compactQueue() const {
  if (holes_ == 0) return;
  if (holes_ == firstLive_) {
    // Taken from the front, as the workers take them: the places move by one base, not one by one.
    taskList_.erase(taskList_.begin(), taskList_.begin() + static_cast<std::ptrdiff_t>(firstLive_));
    base_ += firstLive_;
  } else {
    // Holes between waiting items shift them by different amounts, so the places are numbered
    // afresh from zero.
    std::erase(taskList_, nullptr);
    base_ = 0;
    for (size_t i = 0; i < taskList_.size(); ++i) queued_[taskList_[i].get()] = i;
  }
  holes_ = 0;
  firstLive_ = 0;
  ++generation_;
}

const std::vector<std::shared_ptr<Item>>& Farm::taskList() const {
  compactQueue();
  return taskList_;
}

void Farm::delItem(const Item& item) {
  auto it = itemList_.find(item.url());
  // Compared by pointer, because the URL may now belong to another item, which must stay
  // registered.
  if (it != itemList_.end() && it->second.get() == &item) itemList_.erase(it);
  delInFarmList(item);
}

bool Farm::heldByWorker(const Item& item) const {
  return std::any_of(farmers_.begin(), farmers_.end(), [&](const auto& f) { return f->item.get() == &item; });
}

// With priorities 1, 5, 5 the full scan picks index 1; once that is taken, the next pick goes on
// from there to index 2. When no 5 is left, the full scan runs again and comes back to the first
// item.
template <typename Eligible>
std::shared_ptr<Item> Farm::pick(Cursor& cursor, Eligible&& eligible) const {
  if (cursor.generation == generation_) {
    if (cursor.none) return nullptr;
    for (size_t i = cursor.at; i < taskList_.size(); ++i) {
      const auto& item = taskList_[i];
      if (item && item->priority == cursor.priority && eligible(*item)) {
        cursor.at = i;
        return item;
      }
    }
  }
  std::shared_ptr<Item> best;
  size_t at = 0;
  for (size_t i = 0; i < taskList_.size(); ++i) {
    const auto& item = taskList_[i];
    // Strictly greater, so the earliest of equal priorities wins.
    if (item && eligible(*item) && (!best || item->priority > best->priority)) {
      best = item;
      at = i;
    }
  }
  cursor = {generation_, best ? best->priority : 0, at, !best};
  return best;
}

std::shared_ptr<Item> Farm::nextRequired() const {
  return pick(required_, [this](const Item& i) { return !i.isGetToLoad && !heldByWorker(i); });
}

// A background item with neither cache flag is passed over here and stays in the queue.
std::shared_ptr<Item> Farm::nextBackground() const {
  return pick(background_, [this](const Item& i) {
    return i.isGetToLoad && (i.cacheMemory() || i.cacheSO()) && !heldByWorker(i);
  });
}

Farmer* Farm::findWorker(bool background) {
  // Background items still loading count against loadInBackMax, so an idle worker may be refused
  // to keep it free for required items.
  if (background) {
    int32_t held = 0;
    for (const auto& f : farmers_)
      if (f->isWork && f->item && f->item->isGetToLoad && !f->item->isComplete()) ++held;
    if (held >= loadInBackMax) return nullptr;
  }
  for (auto& f : farmers_)
    if (!f->isWork) return f.get();
  if (static_cast<int32_t>(farmers_.size()) < farmerMax_) {
    farmers_.push_back(std::make_unique<Farmer>(frame_, *this));
    return farmers_.back().get();
  }
  return nullptr;
}

void Farm::start() {
  if (starting_) {
    startAgain_ = true;
    return;
  }
  // Anything but a worker moving on may have changed priorities or flags: the picks scan again.
  if (!continuing_) ++generation_;
  continuing_ = false;
  starting_ = true;
  auto alive = alive_;
  do {
    startAgain_ = false;
    startOnce();
  } while (*alive && startAgain_);
  if (*alive) starting_ = false;
}

void Farm::startOnce() {
  auto handOff = [this] {
    std::weak_ptr<bool> alive = alive_;
    frame_.status().process().pushMethod(rt::makeFunction([this, alive] {
      if (alive.lock()) start();
    }));
  };
  if (auto item = nextRequired()) {
    if (Farmer* worker = findWorker(false)) {
      worker->run(item);
      // One item per kind starts in a pass. If another could start too, the next start() goes
      // through the process queue, and a required hand-off skips the background step this time.
      if (nextRequired() && findWorker(false)) return handOff();
    }
  }
  if (auto item = nextBackground()) {
    if (Farmer* worker = findWorker(true)) {
      worker->run(item);
      if (nextBackground() && findWorker(true)) return handOff();
    }
  }
}

}  // namespace frame
