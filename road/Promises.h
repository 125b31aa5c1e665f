#pragma once
// What the screens promised the player at an action, for a driver outside to hold against what the server
// stored: a draw's result items as its result screen opens, an assist row's friendship points once the stage
// it was chosen for is won, and a paid duel's price once its result shows. Each promise is numbered in the order it was made and written as
// "promise N NAME CHANGE" lines (the ledger's value names) and "promise N item TYPE COUNT" lines.

#include <cstdint>
#include <map>
#include <string>

#include "engine/display/DisplayObject.h"

namespace road {

class Promises {
 public:
  // Looks at the stage; a promise made since the last look is added.
  void look(const std::shared_ptr<rt::DisplayObject>& stage);
  // Every promise made so far, as lines.
  const std::string& lines() const { return lines_; }

 private:
  void add(const std::map<std::string, int64_t>& values, const std::map<uint32_t, int64_t>& items);

  uint32_t made_ = 0;
  std::string lines_;
  const rt::DisplayObject* drawShown_ = nullptr;
  const rt::DisplayObject* victoryShown_ = nullptr;
  const rt::DisplayObject* duelShown_ = nullptr;
  // The friendship points each assist row offered when the assist choice was last shown, by friend.
  std::map<uint32_t, int64_t> offered_;
  uint32_t helper_ = 0;
};

}  // namespace road
