#pragma once
// The request road of the handlers and screens: handle::request sends a typed request with named options
// and ends in exactly one of accepted, refused or failed (see game/control/Request.h, which the connection
// layer's own fetchers share). showFault() is the default reaction to the last two, the one copy that the
// handlers and the screens (ViewSprite::faults) share.
//
// EXAMPLE:
//   handle::request(rq, {.changesState = true, .alertOnFailure = true}, weak_from_this(),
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
};

// The error lines the default reaction logs: a reply of another id always, as `wrongId` followed by the two
// ids; a lost request only when `lost` is given.
struct FaultLines {
  std::string_view wrongId;
  std::string_view lost;
};

// The default reaction: a refusal shows the server's error text, a reply of another id reopens the login
// window. A short body and a lost connection show nothing more: the decoder and the connection have logged
// and alerted already.
void showFault(const RequestFault& fault, const FaultShell& shell, FaultLines lines = {});
// The same on the global root.
void showFault(const RequestFault& fault, FaultLines lines = {});

// Closes the game-server connection ("Socket.断开").
inline void socketClose() { game::control::closeConnection(); }

}  // namespace handle
