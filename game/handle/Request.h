#pragma once
// The request road of the handlers and screens: handle::request sends a typed request with named options
// and ends in exactly one of accepted, refused or failed (see game/control/Request.h, which the connection
// layer's own fetchers share). showFault() gives the shared reactions of the global root for the usual
// case.
//
// EXAMPLE:
//   handle::request(rq, {.changesState = true, .alertOnFailure = true}, weak_from_this(),
//                   [](SC_PACK_PLAYER_ADD_FRIEND_RS& rs) { ... },
//                   [](const handle::RequestFault& fault) { handle::showFault(fault); });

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

// The shared reactions of the global root: a refusal shows the server's error text (socketError), a reply
// of another id reopens the login window (socketIdError). A short body and a lost connection show nothing
// more: the decoder and the connection have logged and alerted already.
void showFault(const RequestFault& fault);

// Closes the game-server connection ("Socket.断开").
inline void socketClose() { game::control::closeConnection(); }

}  // namespace handle
