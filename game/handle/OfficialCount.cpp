/*
 * Looks up the title for the player's current prestige in the official table and writes it into
 * the user record, overwriting the earlier value.
 */
#include "game/handle/OfficialCount.h"

#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/TableRules.h"

namespace handle {

void OfficialCount::setRoleOfficial() {
  auto& all = app::AllData::getInstance();
  auto user = all.info().user();
  const auto table = all.read().official();
  user.setOfficer(static_cast<uint32_t>(model::progression::titleFromPrestige(table, user.prestige())));
}

}  // namespace handle
