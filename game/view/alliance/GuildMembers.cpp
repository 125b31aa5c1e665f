/*
 * Moves guild replies into the player's guild records and builds the display name of a member.
 * fetchMembers stores the reply before it runs the follow-up, so the follow-up reads the new list.
 */
#include "game/view/alliance/GuildMembers.h"

#include <memory>
#include <utility>

#include "game/handle/AllianceManager.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/MyAllianceKeys.h"

namespace view::alliance {

std::string memberNameLine(const model::AllianceMemModel& m) {
  std::string post;
  // Without the tables the post stays empty, just as for a post that has no name.
  if (auto tables = services().read())
    if (const auto id = model::progression::postNameId(tables->bangpaizhiwei(), m.post()); !id.empty())
      post = lang(id);
  return model::progression::bracketedName(post, m.name());
}

void keepMembers(const game::net::SC_PACK_MEMBER_GUILD_RS& rs, bool keepCount) {
  handle::AllianceManager::keepMembers(services().info().alliance(), rs, keepCount);
}

void fetchMembers(bool keepCount, std::function<void()> done, handle::FaultHandler fault) {
  handle::request(std::make_shared<game::net::CS_PACK_MEMBER_GUILD_RQ>(), kLobbySend, nullptr,
                  [keepCount, done = std::move(done)](game::net::SC_PACK_MEMBER_GUILD_RS& rs) {
                    keepMembers(rs, keepCount);
                    // An empty `done` is allowed; the members are then stored and nothing follows.
                    if (done) done();
                  },
                  std::move(fault));
}

void keepApplications(const game::net::SC_PACK_GUILD_APPLICATION_LIST_RS& rs) {
  auto applys = services().info().alliance().applys();
  // The reply replaces the list: an applicant it no longer names disappears, and an empty reply
  // leaves no applications.
  applys.delAll();
  for (const auto& r : *rs.miAppList) {
    model::AllianceAppModel a;
    a.setStr(r->miStr);
    a.setTime(r->miTime);
    a.setHeadId(r->miUserHaderId);
    a.setId(r->miUserId);
    a.setName(r->miUserName);
    applys.addItem(a);
  }
}

}  // namespace view::alliance
