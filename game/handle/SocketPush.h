#pragma once
// Sending a request through the connection controller's bridge "Socket.发送", and the services the handlers
// reach. The request travels as the connection's packet (its log name is the class name; the body and its
// secrets never reach a log); the reply comes back as (message id, body) to the handler given here.
//
// EXAMPLE:
//   handle::socketPush(std::make_shared<CS_PACK_ZONE__LIST_RQ>(rq),
//                      [](uint32_t id, lib::CustomByteArray& body) { ... },
//                      [] { /* final failure */ }, {.closeWhenDone = true});

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/net/Record.h"

namespace lib {
class CustomByteArray;
}
namespace rt {
class Value;
}

namespace handle {

struct SendFlags {
  uint32_t repeat = 2;
  bool closeWhenDone = false;
  bool alertOnFailure = true;
  bool showWaiting = true;
};

using ReplyHandler = std::function<void(uint32_t messageId, lib::CustomByteArray& body)>;

// Queues the request on the connection. Without a controller answering the bridge nothing is sent and the
// failure handler runs once, so the caller always hears one outcome.
void socketPush(std::shared_ptr<game::net::SocketRequest> request, ReplyHandler onReply,
                std::function<void()> onFail, SendFlags flags);
// Closes the game-server connection ("Socket.断开").
void socketClose();

// The reply body of a bridge call as a byte buffer positioned at its start; null for a value that holds
// no bytes.
std::shared_ptr<lib::CustomByteArray> replyBody(const rt::Value& body);

}  // namespace handle
