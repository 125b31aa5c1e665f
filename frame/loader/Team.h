#pragma once
// A named group of downloads waited on as a whole: FINISH when every required item is complete, COMPLETE
// when every item is (the team then disposes itself). A required item's final error fails the team:
// its error callbacks run and it disposes itself, so nobody waits on it for ever.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/value/Value.h"
#include "frame/loader/AbstractItemBase.h"

namespace frame {

class Item;

class Team : public AbstractItemBase {
 public:
  explicit Team(MuroFrame& frame) : AbstractItemBase(frame) {}

  std::string name;
  int32_t itemTotal = 0;
  int32_t itemLoaded = 0;
  int32_t itemFinishTotal = 0;
  int32_t itemFinishLoaded = 0;
  int32_t bytesFinishTotal = 0;
  int32_t bytesFinishLoaded = 0;
  bool isLoaded = false;
  bool isAllLoaded = false;

  const std::vector<std::shared_ptr<Item>>& itemList() const { return itemList_; }
  bool holds(const Item& item) const { return counted_.count(&item) != 0; }

  // The team's sums over its items, each item counted as it was when it last reported (or was added):
  // an item's report updates its own share only, so a list of n files is counted in linear time.
  struct Sums {
    int64_t bytesTotal = 0, bytesLoaded = 0, bytesFinishTotal = 0, bytesFinishLoaded = 0;
    int32_t items = 0, complete = 0, failed = 0, finishItems = 0, finishComplete = 0;
  };
  // Takes the item's present state into the sums.
  void recount(const Item& item);
  // Counts every item again.
  void recountAll();
  const Sums& sums() const { return sums_; }
  // Queues the item when it is incomplete and not queued already.
  void addItem(const std::shared_ptr<Item>& item);
  void start();
  void allIsGetToLoad(const rt::Function& fn = rt::Function());
  // Names it vars.name, else "LoaderTeam" and the class-wide counter.
  void reSet(const rt::Value& vars);
  void dispose() override;

 protected:
  void stateStored(std::string_view state) override;

 private:
  struct Share {
    int32_t bytesTotal = 0, bytesLoaded = 0;
    bool background = false, complete = false, failed = false;
  };
  static Share shareOf(const Item& item);
  void apply(const Share& share, int sign);

  std::vector<std::shared_ptr<Item>> itemList_;
  std::unordered_map<const Item*, Share> counted_;
  Sums sums_;
  bool disposed_ = false;
};

}  // namespace frame
