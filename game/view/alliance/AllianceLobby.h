#pragma once
// What the guild screens share of the request road: the lobby's options, the guild's reaction to a reply
// that is not accepted (the expelled and accepted codes show their guild prompts, anything else the screen's
// default), the listing copy that turns a guild record of a reply into the client's guild record, and the
// lobby lists' requests and what their replies keep.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/value/Value.h"
#include "game/handle/Request.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"

namespace view::alliance {

inline constexpr handle::RequestOptions kLobbySend{.repeat = 2, .alertOnFailure = true};
// A request that changes the guild or the player's standing: sent once, never again on its own; when the
// connection fails its retry alert lets the player decide.
inline constexpr handle::RequestOptions kGuildChange{.changesState = true};

// The guild's reaction to a reply that is not accepted: the expelled and accepted codes mean that the
// player's standing changed on the server meanwhile and show their guild prompts, whose button leads home;
// every other ending takes `otherwise`, the screen's own default (faults(logText)).
//   send(rq, kLobbySend, {.apply = keepJoinBatch, .fault = guildFaults(faults(keys::kLogJoinReply))});
handle::FaultHandler guildFaults(handle::FaultHandler otherwise);

// Closes an alert a prompt returned and empties the value that held it first.
void closePrompt(rt::Value& alert);

// The guild the lobby lists picked for the details and application windows (`SelectAllianceId` in the list
// that `SelectAllianceType` names; type 3 is the search record whatever its id); none when it is not there.
std::optional<model::AllianceModel> selectedGuild();

// The client's guild record of a lobby reply's record: the listed fields, the dissolution time as received
// and the announcement not yet fetched.
model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record);

// A random batch of guilds to join (page 0 to 4,999 drawn anew each time), and a page of the ranking.
std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> joinBatchRequest();
std::shared_ptr<game::net::CS_PACK_PLAYER_GUILD_RANK_RQ> rankPageRequest(uint32_t page);
// A batch reply replaces info.allianceJoins whole, a first-page reply info.allianceRanks; a later page is
// appended to the kept ranking. Each list keeps the reply's order.
void keepJoinBatch(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs);
void keepFirstRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs);
void appendRankPage(const game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs);

}  // namespace view::alliance
