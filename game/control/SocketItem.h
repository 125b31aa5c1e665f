#pragma once
// SocketItem: one request of the connection's queue with its handlers and re-send settings. A request ends
// exactly once: with its reply (the reply handler runs), after its write when no reply is awaited, with
// a failure (the failure handler runs), or dropped with the player's session (neither runs). The item remembers that it has ended; a second ending is logged
// and ignored, so no path of the connection can run a handler twice or both handlers.
//
// SocketPacket is what goes to the connection over the bridge "Socket.发送", its one argument: the request
// record with its handlers and settings, read by name at both ends. The item keeps it as it came.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/net/Record.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {

// Called with the reply's message id and a new little-endian buffer holding the body, positioned at 0.
using ReplyHandler = std::function<void(uint32_t id, std::shared_ptr<lib::CustomByteArray> body)>;
// Called once a request has failed. `written`: some of it may have reached the server; false when nothing
// was (no connection opened, or its body was never built), which the connection knows for sure.
using FailureHandler = std::function<void(bool written)>;
// Whether a reply is a copy of one the request's owner has taken before; see SocketItem::isCopy.
enum class ReplyCopy : uint8_t {
  No,      ///< a reply of its own
  Repeat,  ///< reads like one taken before, yet may be a genuine reply that happens to match it
  Stale,   ///< certainly a copy: it cannot be the answer to the request in hand
};
using ReplyCopyCheck = std::function<ReplyCopy(uint32_t id, lib::CustomByteArray& body)>;

// How the connection carries one request. The defaults are those of the global root's socketPush: no
// re-send, the connection closed when the queue is empty, no alert on failure, the waiting overlay.
struct SendFlags {
  uint32_t repeat = 0;
  bool closeWhenDone = true;
  bool alertOnFailure = false;
  bool showWaiting = true;
  // A purchase, an upgrade, a fight: one asked for while no player is in the game ends as never sent, and
  // says so; any other such request ends unheard (ControlSocket::outOfSession).
  bool changesState = false;
};

enum class SocketOutcome : uint8_t {
  Pending,  ///< Queued or under way.
  Replied,  ///< The reply handler ran.
  Sent,     ///< Written; no reply was awaited.
  Failed,   ///< The failure handler ran (or would have, had there been one).
  Dropped,  ///< Ended with the player's session: neither handler ran.
};

class SocketPacket : public rt::NativeObject {
  RT_CLASS(SocketPacket, rt::NativeObject, "system.SocketPacket")

 public:
  explicit SocketPacket(std::shared_ptr<net::SocketRequest> request) : request(std::move(request)) {}
  // The record's class name only: its fields (passwords, tokens) never reach a log.
  std::string nameForLog() const override { return request ? request->className() : std::string(); }

  std::shared_ptr<net::SocketRequest> request;
  ReplyHandler onReply;  ///< none: the request ends once written
  FailureHandler onFail;
  SendFlags flags;
  // Tells a copy of an earlier reply (SocketItem::isCopy); the connection hands it a copy of the body.
  ReplyCopyCheck isCopy;

  uint32_t id() const { return request ? request->bagID() : 0; }
  // The message id of the reply the request waits for.
  uint32_t replyId() const { return id() + 1; }
};

class SocketItem : public rt::NativeObject {
  RT_CLASS(SocketItem, rt::NativeObject, "system.SocketItem")

 public:
  explicit SocketItem(SocketPacket record) : record_(std::move(record)) {}

  // The request as it was sent, with its settings; its handlers are let go once it has ended.
  const SocketPacket& record() const { return record_; }
  const SendFlags& flags() const { return record_.flags; }
  uint32_t failures = 0;  ///< since the request was last started afresh; it fails for good past flags().repeat

  uint32_t id() const { return record_.id(); }
  uint32_t replyId() const { return record_.replyId(); }
  bool awaitsReply() const { return static_cast<bool>(record_.onReply); }
  // A copy of an earlier reply (a server that sends a reply twice) is dropped and the request goes on
  // waiting for its own: a stale one always, a repeat only when another reply for the request stands
  // behind it (one request has one answer, and a copy always comes ahead of it). No for requests whose
  // replies cannot be told from a copy. The record's check reads a copy: the body the reply handler gets
  // is untouched.
  ReplyCopy isCopy(uint32_t id, const lib::CustomByteArray& body) const;
  SocketOutcome outcome() const { return outcome_; }
  // Set before its bytes go to the wire: a write cut off may still have reached the server.
  void markWritten() { written_ = true; }
  bool written() const { return written_; }
  bool ended() const { return outcome_ != SocketOutcome::Pending; }

  // Each ends the request and returns true, or, once it has ended, logs and returns false.
  bool reply(uint32_t id, std::shared_ptr<lib::CustomByteArray> body);
  bool sent();
  bool fail(std::string_view why);
  bool drop(std::string_view why);

  std::string nameForLog() const override;

 private:
  bool end(SocketOutcome outcome, std::string_view why);

  SocketPacket record_;
  SocketOutcome outcome_ = SocketOutcome::Pending;
  bool written_ = false;
};

}  // namespace game::control
