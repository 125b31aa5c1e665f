/*
 * Joins picture paths from a prefix and a number; vocationPath() answers an empty string outside 1
 * to 5.
 */
#include "game/view/cards/CardRules.h"

#include "game/view/cards/CardKeys.h"

namespace view::cards {

std::string vocationPath(int64_t profession) {
  if (profession < 1 || profession > 5) return {};
  return std::string(keys::kArtVocationPrefix) + std::to_string(profession) + ".png";
}

std::string equipSlotPath(int32_t typeId) {
  return std::string(keys::kArtEquipSlotPrefix) + std::to_string(typeId) + ".png";
}

}  // namespace view::cards
