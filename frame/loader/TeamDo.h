#pragma once
// The farm's bookkeeper of teams: recounts every team that holds an item when that item reports
// progress, finishes or fails for good.

#include <string_view>

namespace frame {

class Farm;
class Item;

class TeamDo {
 public:
  explicit TeamDo(Farm& farm) : farm_(farm) {}
  void changeState(Item& item, std::string_view state);

 private:
  void recountBytes(Item& item);
  void recountItems(Item& item);
  void reportError(Item& item);
  Farm& farm_;
};

}  // namespace frame
