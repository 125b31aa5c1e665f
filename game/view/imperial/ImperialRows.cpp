/*
 * Joins the parts that durationParts yields into one string, each number directly followed by its
 * unit in the player's language.
 */
#include "game/view/imperial/ImperialRows.h"

#include "game/model/rules/ImperialRules.h"
#include "game/view/Lang.h"

namespace view::imperial {

std::string durationText(int64_t seconds) {
  std::string out;
  for (const auto& part : model::rules::durationParts(seconds))
    out += std::to_string(part.number) + lang(std::string(part.unit));
  return out;
}

}  // namespace view::imperial
