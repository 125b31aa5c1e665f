#pragma once
// The request road of the handlers and screens: handle::request sends a typed request with named options
// and ends in exactly one of accepted, refused or failed (see game/control/Request.h, which the connection
// layer's own fetchers share). showFault() is the default reaction to the last two, the one copy that the
// handlers and the screens (ViewSprite::faults) share.
//
// EXAMPLE:
//   handle::request(rq, {.changesState = true}, weak_from_this(),
//                   [](SC_PACK_PLAYER_ADD_FRIEND_RS& rs) { ... },
//                   [](const handle::RequestFault& fault) { handle::showFault(fault); });

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/control/Request.h"

namespace handle {

using game::control::AcceptedHandler;
using game::control::FaultHandler;
using game::control::readReply;
using game::control::request;
using game::control::RequestFailure;
using game::control::RequestFault;
using game::control::RequestOptions;
using game::control::RequestOwner;
using game::control::SendFlags;

// Where the default reaction shows: the global root's handlers, or a screen's services.
struct FaultShell {
  std::function<void(uint32_t result)> refused;  ///< the server's error text (socketError)
  std::function<void()> wrongId;                 ///< the login window again (socketIdError)
  std::function<void()> unusable;                ///< a reply cut off, in the connection's words (socketUnusable)
  std::function<void()> outcomeUnknown;          ///< a state change whose answer was lost (outcomeUnknown)
  std::function<void()> connectFailed;           ///< a state change of which nothing was sent (connectFailed)
};

// The error lines the default reaction logs: a reply of another id always, as `wrongId` followed by the two
// ids; a lost request only when `lost` is given.
struct FaultLines {
  std::string_view wrongId;
  std::string_view lost;
};

// The default reaction, one alert for every ending: a refusal shows the server's error text, a reply of
// another id reopens the login window. A request that changes state and lost its answer (cut off, or none
// came) says that its outcome is unknown; one of which nothing was sent says the connection failed. Otherwise a reply cut off shows the connection's alert when the
// request asked for it; for no reply at all the connection has shown it already.
void showFault(const RequestFault& fault, const FaultShell& shell, FaultLines lines = {});
// The same on the global root.
void showFault(const RequestFault& fault, FaultLines lines = {});
// Only the part of it for a request that got no reply it could use, for the handlers that meet a refusal
// and another id their own way: the outcome unknown, or the connection's alert for a reply cut off.
// Nothing for any other ending.
void showLost(const RequestFault& fault, const FaultShell& shell);
void showLost(const RequestFault& fault);

// Closes the game-server connection ("Socket.断开").
inline void socketClose() { game::control::closeConnection(); }

}  // namespace handle
