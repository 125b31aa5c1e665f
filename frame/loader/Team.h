#pragma once
// A named group of downloads waited on as a whole: FINISH when every required item is complete, COMPLETE
// when every item is (the team then disposes itself). A required item's final error fails the team:
// its error callbacks run and it disposes itself, so nobody waits on it for ever.

#include <memory>
#include <string>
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
  bool holds(const Item& item) const;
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
  std::vector<std::shared_ptr<Item>> itemList_;
  bool disposed_ = false;
};

}  // namespace frame
