#pragma once
// The road every lobby request takes: sent with the lobby's options, its reply handled by the lobby reply
// rule (another id logs the request's text with the two ids and reopens the login window; the expelled and
// accepted codes show their guild prompts; any other refusal shows the server's text), and the listing
// copy that turns a guild record of a reply into the client's guild record.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/Request.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"

namespace view::alliance {

inline constexpr handle::RequestOptions kLobbySend{.repeat = 2, .alertOnFailure = true};

// The shared reaction to a lobby reply that is not accepted; `logText` names the request in the log line.
void lobbyFault(const handle::RequestFault& fault, std::string_view logText);

// Sends `rq`; `onAccepted` runs on an accepted reply (also when the screen has gone meanwhile).
template <typename Rq>
void lobbyRequest(std::shared_ptr<Rq> rq, std::string_view logText, handle::AcceptedHandler<Rq> onAccepted) {
  handle::request(std::move(rq), kLobbySend, nullptr, std::move(onAccepted),
                  [text = std::string(logText)](const handle::RequestFault& fault) { lobbyFault(fault, text); });
}

// The client's guild record of a lobby reply's record: the listed fields, the dissolution time as received
// and the announcement not yet fetched.
model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record);

}  // namespace view::alliance
