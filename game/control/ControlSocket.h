#pragma once
// ControlSocket: the client's one path to the game server. Requests wait in a queue and go one at a time
// over one TCP connection, each framed with the 16-byte header (PackageReader.h), to the server its message
// goes to (SocketRoute.h). The connection is reused while it serves the same host and port and has not
// been idle for a minute; connect attempts time out after 5 s (four attempts), replies after 15 s, and a
// request is sent again up to its repeat count. A re-send after a reply time-out or an unreadable header
// goes on a fresh connection: the bytes buffered from the old one, a bogus frame or the late reply, would
// otherwise swallow the new reply.
//
// Every request ends exactly once (SocketItem): its reply handler, or its failure handler, and then the
// queue moves on; the requests of a player's session that ended end without either (endSession). A reply
// of another id than the one awaited goes to the reply handler, whose id check decides; the connection
// drops only what it can tell is no answer to the request in hand (ReplyLedger.h, named in the log line),
// and a copy the request's owner tells (isCopy). A request that asked for the failure alert waits for the
// player's choice there (RetryChoice.h): Yes sends it again, Exit gives up, which fails it and every
// request still queued.
//
// EXAMPLE:
//   auto socket = ControlSocket::create(loop, info, sys);
//   SocketPacket record(request);
//   record.onReply = [](uint32_t id, auto body) { ... };
//   record.flags = {.repeat = 2, .alertOnFailure = true};
//   socket->push(std::move(record));
//
// Timers run on the loop's clock and real time (the battle speed does not shorten them). Handlers may
// push or close from inside a reply or failure handler; the queue step that follows picks it up.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/value/ByteArray.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/control/PackageReader.h"
#include "game/control/MessageRoles.h"
#include "game/control/ReplyLedger.h"
#include "game/control/RetryChoice.h"
#include "game/control/SocketItem.h"
#include "game/control/SocketRoute.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"

namespace rt {
class FrameLoop;
}
namespace lib {
class SocketBata;
}

namespace game::control {

class ControlSocket : public rt::NativeObject {
  RT_CLASS(ControlSocket, rt::NativeObject, "system.ControlSocket")

 public:
  static constexpr double kConnectTimeoutMs = 5000;
  static constexpr int kConnectRetries = 3;
  static constexpr double kReplyTimeoutMs = 15000;
  static constexpr double kIdleMs = 60000;

  // What the shell provides beyond the models; every member has a working default.
  struct Hooks {
    // Built-in start-up texts by four-digit code (the pack is not loaded when the first alerts show).
    std::function<std::string(std::string_view code)> startText;
    // Language-pack texts by id.
    std::function<std::string(std::string_view id)> languageText;
    // The alert for a reply that belongs to another user (AllData.socketIdError).
    std::function<void()> socketIdError;
    // Makes each new connection (tests hand in their own).
    std::function<std::shared_ptr<lib::SocketBata>()> makeSocket;
  };

  // Registers the bridges "Socket.发送" and "Socket.断开".
  static std::shared_ptr<ControlSocket> create(rt::FrameLoop& loop, model::InfoModel info, model::SystemModel sys,
                                               Hooks hooks = {});
  ControlSocket(rt::FrameLoop& loop, model::InfoModel info, model::SystemModel sys, Hooks hooks);
  ~ControlSocket() override;

  // Queues a request. A record without its request is refused with a warning; its failure handler runs. A
  // reply that the record's `isCopy` tells as a copy of one taken before is dropped while the request waits
  // on (SocketItem::isCopy).
  void push(SocketPacket record);
  // Closes the connection when no request is in flight.
  void noRunClose();
  // Unregisters the bridges and closes; queued requests fail.
  void destroy();
  // The player's session has ended (the login screen came up again): every request of it, queued, in hand,
  // or waiting in the retry alert, ends without calling either handler, and the connection closes, so that
  // nothing of it is sent, or answered, for the player who comes next. Until the next player has entered, what
  // the gate turns back ends unsent: a change fails unwritten (the connection failed), any other unheard.
  void endSession();

  // The request in hand (it stays after it ended until the next one is taken) and the queue behind it.
  const std::shared_ptr<SocketItem>& item() const { return item_; }
  size_t queued() const { return queue_.size(); }
  uint32_t saveIp() const { return tokens_.address; }
  uint16_t savePort() const { return tokens_.port; }
  // Whether the request in hand is written and awaiting its reply or connecting, and since when (the
  // clock time of the write or of the connection attempt).
  bool inFlight() const { return inFlight_; }
  double inPush() const { return inPush_; }
  bool connected() const;
  // The failure alert waiting for the player's choice, or null.
  const std::shared_ptr<ui::Alert>& alert() const { return choice_.alert(); }

 private:
  enum class FailKind : uint8_t { Io, Timeout };

  void registerBridges();
  void onSendBridge(rt::Args args);
  void run();
  void runOnce();
  void pushRun();
  void newSocket();
  void retireSocket();
  void contentFailed();
  void connectHandler();
  void pushThisItem();
  void replyTimedOut();
  void dataHandler();
  // False when the stream is unusable and the connection was closed.
  bool takeMessage();
  void closeHandler();
  void ioErrorHandler(const std::string& text);
  void securityErrorHandler(const std::string& text);
  void failed(FailKind kind);
  void finalFailure(FailKind kind);
  // Ends the request in hand with a failure and moves the queue on.
  void failItem(std::string_view why);
  // The alert asking the player to retry or give up; false when no alert can be shown.
  bool showChoice(const RetryChoice::Texts& texts);
  void retry(const std::shared_ptr<SocketItem>& item);
  void clearLib(const std::shared_ptr<SocketItem>& item);
  void close();
  void markInFlight();
  void openWaiting();
  void closeWaiting();
  std::string addressText() const;

  rt::FrameLoop& loop_;
  model::InfoModel info_;
  model::SystemModel sys_;
  Hooks hooks_;

  std::deque<std::shared_ptr<SocketItem>> queue_;
  std::shared_ptr<SocketItem> item_;
  std::shared_ptr<lib::SocketBata> socket_;
  PackageReader reader_;
  rt::ByteArray scratch_;
  ServerAddress to_;
  bool switchedAddress_ = false;  // an IO error switched the main server for the request in hand
  ServerAddress connectedTo_;     // the host and port the connection was opened to
  std::string connectedText_;     // "local:port→remote:port" for the log lines
  ReplyLedger ledger_;
  bool inFlight_ = false;
  double inPush_ = 0;
  std::optional<double> doTime_;  // the last connect or data arrival of this connection
  int contentNum_ = 0;
  HeaderTokens tokens_;
  RetryChoice choice_;  // waiting while the request in hand waits for the player
  int running_ = 0;
  bool runAgain_ = false;
  bool destroyed_ = false;
  SessionGate session_;
  rt::Subscription replyTimer_;    // t
  rt::Subscription connectTimer_;  // c
  rt::Subscription networkWait_;   // tells a manual clock that a reply is awaited
};

// Makes the connection over the named objects "allInfo" and "allSys" on the controllers' loop.
std::shared_ptr<ControlSocket> createControlSocket(ControlSocket::Hooks hooks = {});

}  // namespace game::control
