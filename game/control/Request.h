#pragma once
// The one road of a request and its reply. A typed request goes to the connection ("Socket.发送") with named
// options; its reply is read by the request's own reply class (`Rq::Reply`) and every call ends in exactly
// one of: accepted (the expected id, decoded whole, result 0), refused (the server's result code) or failed
// (a reply of another id, a body cut off before its last field, no reply at all). Only the accepted branch
// may change models. The owner is held weakly: once it has gone, the call ends silently.
//
// Handlers and screens reach it as handle::request; the battle fetchers and polls of this layer call it here.
//
// EXAMPLE:
//   auto rq = std::make_shared<CS_PACK_PLAYER_CARD_PROTECT_RQ>();
//   request(rq, {.changesState = true}, weak_from_this(),
//           [](SC_PACK_PLAYER_CARD_PROTECT_RS& rs) { ... },
//           [](const RequestFault& fault) { if (fault.refused()) socketError(fault.result); });

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"

#include "game/control/SocketItem.h"
#include "game/net/Record.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {

// The options of one request, by name: request(rq, {.repeat = 2, .alertOnFailure = true}, ...).
struct RequestOptions {
  // A purchase, an upgrade, a fight, a post change: never sent again on its own. A lost answer is told in
  // one message, that its outcome is unknown: the connection's retry alert, which would offer to send it
  // again without saying so, is not asked for.
  bool changesState = false;
  // Re-sends after a reply time-out; ignored for a request that changes state.
  uint32_t repeat = 0;
  // Leaves the connection open for the requests that follow.
  bool keepConnection = false;
  // The connection's retry alert on final failure, for a request that does not change state. Ignored for
  // one that does: the alert's Yes would send the change again on the player's word without telling that
  // the first may have gone through, and its Exit would say the request failed when only the server knows;
  // such a request tells the one message that its outcome is unknown instead.
  bool alertOnFailure = false;
  bool showWaiting = true;

  SendFlags flags() const {
    return SendFlags{changesState ? 0u : repeat, !keepConnection, alertOnFailure && !changesState, showWaiting,
                     changesState};
  }
};

// Why a request did not end accepted.
enum class RequestFailure : uint8_t {
  Refused,    ///< the expected reply with a result other than 0
  WrongId,    ///< a reply of another message id; nothing decoded
  ShortBody,  ///< the body ended before the reply's last field (the decoder has logged it)
  NoReply,    ///< the connection gave up: no connection, time-outs past the repeats, or the player gave up
};

struct RequestFault {
  RequestFailure why = RequestFailure::NoReply;
  uint32_t result = 0;      ///< the server's code, for Refused
  uint32_t replyId = 0;     ///< the id that came, for WrongId and ShortBody
  uint32_t expectedId = 0;  ///< the id of the reply class
  // For Refused: the refusing reply, for the few fields a refusal still carries; valid only during the
  // call. Null otherwise, and null for a refusal cut off before its last field: its code is all it gave.
  const net::SocketReply* reply = nullptr;
  // The request's options, as the endings need them: whether it asked for the connection's alert, and
  // whether it changes state.
  bool alertAsked = false;
  bool changesState = false;
  // For NoReply: whether any of the request may have reached the server (SocketItem::written).
  bool written = true;

  bool refused() const { return why == RequestFailure::Refused; }
  // No reply that could be used came: a body cut off before its last field, or no reply at all.
  bool lost() const { return why == RequestFailure::ShortBody || why == RequestFailure::NoReply; }
  // A request that changes state lost its answer: it may have gone through, and only the server knows.
  bool outcomeUnknown() const { return changesState && lost() && !changeNeverSent(); }
  // A request that changes state failed before any of it was written: nothing happened on the server, the
  // connection failed.
  bool changeNeverSent() const { return changesState && why == RequestFailure::NoReply && !written; }
  // The refusing reply as its class; null for another ending, another class or a refusal cut short.
  template <typename Reply>
  const Reply* refusedReply() const {
    if (!refused() || !reply || reply->bagID() != Reply::ID) return nullptr;
    return static_cast<const Reply*>(reply);
  }
  // "72!=121": the ids of a wrong-id reply, as the log lines show them.
  std::string idText() const { return std::to_string(replyId) + "!=" + std::to_string(expectedId); }
};

// Who hears the outcome. Held weakly: a call whose owner has gone ends without a word. A handler that lives
// as long as the program passes nullptr.
class RequestOwner {
 public:
  RequestOwner(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): no owner, always heard
  template <typename T>
  RequestOwner(const std::shared_ptr<T>& owner) : ref_(owner), bound_(true) {}  // NOLINT
  template <typename T>
  RequestOwner(const std::weak_ptr<T>& owner) : ref_(owner), bound_(true) {}  // NOLINT

  bool gone() const { return bound_ && ref_.expired(); }

 private:
  std::weak_ptr<const void> ref_;
  bool bound_ = false;
};

// Reads a reply of class Reply from (id, body): nothing for an accepted reply, else the fault. A reply
// without a result field (the zone list) is accepted once decoded whole. A result other than 0 is a
// refusal even when the fields after it stop short: the server's code is known, but the fields it did not
// carry are not handed on, so no caller applies their defaults. A result of 0 with a body cut off is a
// failure, never a success.
template <typename Reply>
std::optional<RequestFault> readReply(uint32_t id, lib::CustomByteArray& body, Reply& out) {
  RequestFault fault{RequestFailure::WrongId, 0, id, Reply::ID};
  if (id != Reply::ID) return fault;
  out.readByte(body);
  if constexpr (requires { out.miResult; }) {
    if (out.miResult != 0) {
      fault.why = RequestFailure::Refused;
      fault.result = static_cast<uint32_t>(out.miResult);
      if (out.decodedWhole()) fault.reply = &out;
      return fault;
    }
  }
  if (!out.decodedWhole()) {
    fault.why = RequestFailure::ShortBody;
    return fault;
  }
  return std::nullopt;
}

// The one reaction to a reply of another id, for every caller that meets the other endings its own way:
// `line` followed by both ids ("72!=121") is logged as `kind` (a poll logs it as a system line), then
// `reopenLogin` runs, the login window. False, doing nothing, for any other ending.
bool reactToWrongId(const RequestFault& fault, const frame::LogSource& source, std::string_view line,
                    const std::function<void()>& reopenLogin, std::string_view kind = frame::LogType::_ErrorLog);

using RawReplyHandler = std::function<void(uint32_t id, lib::CustomByteArray& body)>;
// Whether a reply is a copy of one the caller has taken before: the connection drops a copy and the request
// goes on waiting for its own reply (SocketItem::isCopy).
using RawCopyCheck = std::function<ReplyCopy(uint32_t id, lib::CustomByteArray& body)>;

// Queues the request on the connection's bridge. Without a connection answering it, `onFail` runs at once,
// so the caller always hears one ending. The step under request(); nothing else calls it.
void sendThroughConnection(std::shared_ptr<net::SocketRequest> request, RawReplyHandler onReply,
                           FailureHandler onFail, SendFlags flags, RawCopyCheck isCopy = {});

template <typename Rq>
using AcceptedHandler = std::function<void(typename Rq::Reply& reply)>;
using FaultHandler = std::function<void(const RequestFault& fault)>;
// Tells an accepted reply that repeats one taken before (a server that sends a reply twice).
template <typename Rq>
using CopyCheck = std::function<ReplyCopy(const typename Rq::Reply& reply)>;

template <typename Rq>
void request(std::shared_ptr<Rq> rq, RequestOptions options, RequestOwner owner, AcceptedHandler<Rq> onAccepted,
             FaultHandler onRefusedOrFailed, CopyCheck<Rq> isCopy = {}) {
  using Reply = typename Rq::Reply;
  RawCopyCheck rawCheck;
  if (isCopy) {
    // Only a reply that would be accepted can be a copy; anything else goes to the handler as it is.
    rawCheck = [owner, isCopy](uint32_t id, lib::CustomByteArray& body) {
      if (owner.gone() || id != Reply::ID) return ReplyCopy::No;
      Reply reply;
      return readReply(id, body, reply) ? ReplyCopy::No : isCopy(reply);
    };
  }
  const bool alertAsked = options.alertOnFailure, changesState = options.changesState;
  sendThroughConnection(
      std::move(rq),
      [owner, onAccepted, onRefusedOrFailed, alertAsked, changesState](uint32_t id, lib::CustomByteArray& body) {
        if (owner.gone()) return;
        Reply reply;
        if (auto fault = readReply(id, body, reply)) {
          fault->alertAsked = alertAsked;
          fault->changesState = changesState;
          if (onRefusedOrFailed) onRefusedOrFailed(*fault);
          return;
        }
        if (onAccepted) onAccepted(reply);
      },
      [owner, onRefusedOrFailed, alertAsked, changesState](bool written) {
        if (owner.gone() || !onRefusedOrFailed) return;
        RequestFault fault{RequestFailure::NoReply, 0, 0, Reply::ID};
        fault.alertAsked = alertAsked;
        fault.changesState = changesState;
        fault.written = written;
        onRefusedOrFailed(fault);
      },
      options.flags(), std::move(rawCheck));
}

template <typename Rq>
void request(const Rq& rq, RequestOptions options, RequestOwner owner, AcceptedHandler<Rq> onAccepted,
             FaultHandler onRefusedOrFailed) {
  request(std::make_shared<Rq>(rq), options, std::move(owner), std::move(onAccepted), std::move(onRefusedOrFailed));
}

// "Socket.断开": closes the connection once no request is in flight.
void closeConnection();

}  // namespace game::control
