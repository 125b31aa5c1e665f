#pragma once
// The road every lobby request takes: sent with the lobby's options, its reply handled by the lobby reply
// rule (another id logs the request's text with the two ids and reopens the login window; the expelled and
// accepted codes show their guild prompts; any other refusal shows the server's text), and the listing
// copy that turns a guild record of a reply into the client's guild record.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/Request.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"

namespace view::alliance {

inline constexpr handle::RequestOptions kLobbySend{.repeat = 2, .alertOnFailure = true};
// A request that changes the guild or the player's standing: sent once, never again on its own; when the
// connection fails its retry alert lets the player decide.
inline constexpr handle::RequestOptions kGuildChange{.changesState = true, .alertOnFailure = true};

// The shared reaction to a lobby reply that is not accepted; `logText` names the request in the log line.
void lobbyFault(const handle::RequestFault& fault, std::string_view logText);

// Sends `rq`; `onAccepted` runs on an accepted reply (also when the screen has gone meanwhile).
template <typename Rq>
void lobbyRequest(std::shared_ptr<Rq> rq, std::string_view logText, handle::AcceptedHandler<Rq> onAccepted) {
  handle::request(std::move(rq), kLobbySend, nullptr, std::move(onAccepted),
                  [text = std::string(logText)](const handle::RequestFault& fault) { lobbyFault(fault, text); });
}

// Sends `rq` with `options` under the guild reply handling; `onRefused`, when given, runs first on a
// refusal, for the fields a refusing reply still carries.
template <typename Rq>
void guildRequest(std::shared_ptr<Rq> rq, handle::RequestOptions options, std::string_view logText,
                  handle::AcceptedHandler<Rq> onAccepted,
                  std::function<void(const handle::RequestFault&)> onRefused = {}) {
  handle::request(std::move(rq), options, nullptr, std::move(onAccepted),
                  [text = std::string(logText), onRefused = std::move(onRefused)](const handle::RequestFault& fault) {
                    if (fault.refused() && onRefused) onRefused(fault);
                    lobbyFault(fault, text);
                  });
}

// Runs a prompt of the catalogue ("场景.购买提示") with its values and handlers; the alert it returns, or
// nothing.
rt::Value runPrompt(std::string_view name, std::vector<rt::Value> args = {});
// Closes an alert a prompt returned (the catalogue's "onCancel"); the held value is emptied first.
void closePrompt(rt::Value& alert);

// The guild the lobby lists picked for the details and application windows (`SelectAllianceId` in the list
// that `SelectAllianceType` names; type 3 is the search record whatever its id); none when it is not there.
std::optional<model::AllianceModel> selectedGuild();

// The client's guild record of a lobby reply's record: the listed fields, the dissolution time as received
// and the announcement not yet fetched.
model::AllianceModel listingCopy(const game::net::Stru_CL_GUILD_DATA& record);

}  // namespace view::alliance
