#pragma once
// The own guild's member list as the administration screens fetch it: every member record of the reply in
// its order (online flag and guild coins not kept; the player's own record left alone), the member count
// kept with the list where the screen shows it.

#include <functional>
#include <string>

#include "game/model/info_guild.h"
#include "game/net/guild.h"

namespace view::alliance {

model::AllianceMemModel memberFromRecord(const game::net::Stru_CL_MEMBER_GUILD_DATA& record);
// Fetches the members into `info.alliance.members` (and the reply's count into `count` when asked), then
// runs `done`; a refusal changes nothing.
void fetchMembers(bool keepCount, std::function<void()> done);
// A member's name with the post's name in brackets before it; the name alone for a post without a row.
std::string memberNameLine(const model::AllianceMemModel& member);

}  // namespace view::alliance
