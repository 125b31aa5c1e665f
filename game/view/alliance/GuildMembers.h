#pragma once
// The own guild's member list as the administration screens fetch it: every member record of the reply in
// its order (online flag and guild coins not kept; the player's own record left alone), the member count
// kept with the list where the screen shows it.

#include <functional>
#include <string>

#include "game/handle/Request.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"

namespace view::alliance {

// A member list reply into `info.alliance.members` (and its count into `count` when asked).
void keepMembers(const game::net::SC_PACK_MEMBER_GUILD_RS& rs, bool keepCount);
// Fetches the members into `info.alliance.members` (and the reply's count into `count` when asked), then
// runs `done`; any other ending goes to `fault` and changes nothing. It has no owner: a screen's follow-up
// that must land even when the screen has gone.
void fetchMembers(bool keepCount, std::function<void()> done, handle::FaultHandler fault);
// An application list reply into `info.alliance.applys`, in its order.
void keepApplications(const game::net::SC_PACK_GUILD_APPLICATION_LIST_RS& rs);
// A member's name with the post's name in brackets before it; the name alone for a post without a row.
std::string memberNameLine(const model::AllianceMemModel& member);

}  // namespace view::alliance
