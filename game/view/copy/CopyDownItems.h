#pragma once
// CopyDownItems: what the monsters of a stage's fixed waves can leave: role cards, then equipment, then
// items, each id once.

#include <cstdint>
#include <vector>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"

namespace view::copy {

class CopyDownItems {
 public:
  CopyDownItems(const model::ReadModel& read, int32_t stageId);
  std::vector<model::cards::DropEntry> arr;
};

}  // namespace view::copy
