#pragma once
// The development game server: answers the requests of the login road (client version, zone groups and
// zones, login, zone entry, role list, role name and creation, entering the game, bag, lottery cool-downs,
// cards with the team, progress, the guild standing) from a sample player, over the game protocol's framing on a loopback port. It serves
// the main and the zone server both (the zone entry points back at itself), several connections at once, one thread.
//
// Every request is logged with its fields (secrets masked). A request whose body does not decode exactly
// (short, or with bytes left over) is answered with its reply carrying kMalformed; a login with a wrong
// password, a request for another account, an unknown zone or a bad role name get their own result codes.
// A request id the server does not serve is logged and left without a reply.
//
// EXAMPLE:
//   DevServer server(DevServer::Player::fromJson(text).value());
//   uint16_t port = server.listen(3000);
//   for (;;) server.pump(100);

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Value.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/GameServer.h"

namespace game::net {
class Stru_COMBAT_ROUND;
}

namespace devserver {

// Result codes of the development server (0x80000000 plus a number), each with a language text.
inline constexpr uint32_t kMalformed = 0x80002711;      // the request body does not decode
inline constexpr uint32_t kWrongPassword = 0x80002712;  // unknown account or wrong password
inline constexpr uint32_t kBadRoleName = 0x80002714;    // empty, too long or taken
inline constexpr uint32_t kUnknownZone = 0x80002715;
inline constexpr uint32_t kNotLoggedIn = 0x80002716;  // a request for an account that has not logged in
// The answer holds a list longer than its count carries (a sample grown past 255 cards): refused instead.
inline constexpr uint32_t kTooMany = 0x80002717;
// A claim of which nothing can be claimed now (the quests are not finished, the reward not yet due).
inline constexpr uint32_t kNotClaimable = 0x80002790;

class DevServer {
 public:
  // The sample player: content/player/*.json.
  struct Player {
    rt::Value data;
    static rt::Result<Player> fromJson(std::string_view text);
  };

  using LogSink = std::function<void(const std::string& line)>;

  explicit DevServer(Player player, LogSink log = {});
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Plays another sample from the next request on (another account logging in); not while pump() runs.
  void setPlayer(Player player);

  // Listens on 127.0.0.1 at `port` (0: any free port); the port, or 0 when it cannot listen.
  uint16_t listen(uint16_t port);
  uint16_t port() const { return port_; }
  // Accepts, reads and answers what has arrived, waiting at most `waitMs` for something to happen.
  void pump(int waitMs);

  // Answers the whole frames in `bytes` from one connection (any id; a frame may come in pieces), as pump()
  // does; the framed replies.
  std::vector<uint8_t> handle(int connection, std::span<const uint8_t> bytes);

  // Answers requests of type RQ by `script`, which fills the reply; the request and the reply's result are
  // logged. A feature's scripts are registered by its own function of Features.h.
  template <typename RQ, typename RS>
  void answer(std::function<void(const RQ&, RS&)> script);

  // The sample being played. Scripts may change it: the server keeps the player's state for the run (the
  // file it was read from stays as it is).
  rt::Value& sample() { return player_.data; }
  // The user id of the request being answered.
  uint32_t user() const { return user_; }
  // How many times a role entered the game on this server: a new entry starts a new session of the client,
  // which has dropped what the last one delivered.
  uint32_t entries() const { return entries_; }
  // The rounds of the campaign fight last started, by wave index, which the round downloads after its start
  // take in batches. A duel, a stronghold attack or a boss fight drops them: its own reply brings every
  // round, and the download that follows it must find none of another fight's.
  using FightRounds = std::map<uint8_t, std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>>>;
  FightRounds& campaignRounds() { return campaignRounds_; }

  // Misbehaviour on purpose, for the failure drills: a request of that id is answered by closing its
  // connection, or its reply is held back for `delayMs` (pump() sends it once due, on the connection it
  // came on, when that is still open). `times` requests of that id meet the fault, then it is gone; 0: all.
  struct Fault {
    bool close = false;
    int delayMs = 0;
    int times = 0;
  };
  void setFault(uint16_t requestId, Fault fault) { faults_[requestId] = fault; }

  // The rounds of the last fight answered whole in its start reply (a duel, a stronghold attack): the round
  // request that follows it adds none and counts these. Empty once a campaign fight has started.
  std::optional<uint8_t>& wholeFightRounds() { return wholeFightRounds_; }

  // The content's tables by name (content/tables/<name>.json), for the answers computed from them.
  void setTables(rt::Value tables) { tables_ = std::move(tables); }
  const rt::Value& tables() const { return tables_; }
  // Keeps the player's state in `file` from now on: written whole (then renamed over the old one) after
  // each request that changed it, so a later server started on that file continues where this one stopped.
  void keepStateIn(std::string file);
  // While on, each request that changed the player's state (his power and energy's recovery aside) is logged
  // after it was answered: "<> ID NAME changed the player". Tests tell the state changes among the requests so.
  void logChanges(bool on) { logChanges_ = on; }

 private:
  static std::string describe(const rt::Value& fields);
  void registerRoad();
  std::vector<uint8_t> handleFrame(const game::net::testing::GameFrame& frame);
  void log(const std::string& line);
  void saveState();

  Player player_;
  LogSink log_;
  game::net::testing::GameServer server_;
  // Per request id: whether a body decodes exactly, and the reply that refuses it.
  std::map<uint16_t, std::function<bool(std::span<const uint8_t>)>> validators_;
  std::map<uint16_t, std::function<game::net::testing::GameFrame(uint32_t code)>> refusals_;
  std::map<uint16_t, std::string> names_;

  // Session state, shared by every connection.
  uint32_t loggedAccount_ = 0;
  uint32_t nextRoleId_ = 0;
  std::shared_ptr<rt::Array> roles_;
  rt::Value tables_;
  std::map<uint16_t, Fault> faults_;
  std::optional<uint8_t> wholeFightRounds_;
  struct Held {
    int connection;
    std::chrono::steady_clock::time_point due;
    std::vector<uint8_t> bytes;
  };
  std::vector<Held> held_;          // replies held back by a fault
  std::vector<int> closing_;        // connections a fault closes
  int connection_ = -1;             // the connection of the bytes in hand
  void sendAll(int fd, const std::vector<uint8_t>& bytes);
  std::string stateFile_;
  std::string savedState_;  // the text last written there
  std::atomic<bool> logChanges_ = false;
  uint32_t user_ = 0;                         // the user id of the request in hand
  uint32_t entries_ = 0;
  FightRounds campaignRounds_;

  int listener_ = -1;
  uint16_t port_ = 0;
  std::vector<int> connections_;
  // Bytes of a frame not yet whole, per connection.
  std::map<int, std::vector<uint8_t>> pending_;
};

template <typename RQ, typename RS>
void DevServer::answer(std::function<void(const RQ&, RS&)> script) {
  const uint16_t id = static_cast<uint16_t>(RQ::ID);
  names_[id] = RQ().className();
  validators_[id] = [](std::span<const uint8_t> body) {
    RQ request;
    auto buffer = lib::CustomByteArray::create();
    buffer->writeBytes(body);
    buffer->setPosition(0);
    return game::net::mirror::readRequest(request, *buffer) && buffer->bytesAvailable() == 0;
  };
  refusals_[id] = [](uint32_t code) {
    RS reply;
    if constexpr (requires { reply.miResult; }) reply.miResult = code;
    lib::CustomByteArray encoded;
    encoded.setEndian(rt::Endian::Little);
    game::net::testing::GameFrame out;
    out.id = static_cast<uint16_t>(RS::ID);
    if (game::net::mirror::writeReply(reply, encoded).ok()) out.body = encoded.bytes();
    return out;
  };
  server_.on<RQ, RS>([this, script](const RQ& request, RS& reply) {
    RQ copy = request;
    log("<- " + std::to_string(RQ::ID) + " " + copy.className() + " " + describe(copy.getObj()));
    script(request, reply);
    // An answer the wire cannot carry is never left unanswered: the client hears a refusal at once.
    lib::CustomByteArray probe;
    probe.setEndian(rt::Endian::Little);
    if (auto written = game::net::mirror::writeReply(reply, probe); !written.ok()) {
      log("-> " + std::to_string(RS::ID) + " " + reply.className() + " cannot be sent (" +
          std::string(written.message()) + "): refused with " + std::to_string(kTooMany));
      reply = RS();
      if constexpr (requires { reply.miResult; }) reply.miResult = kTooMany;
    }
    uint32_t result = 0;
    if constexpr (requires { reply.miResult; }) result = static_cast<uint32_t>(reply.miResult);
    log("-> " + std::to_string(RS::ID) + " " + reply.className() + " result " + std::to_string(result));
  });
}

}  // namespace devserver
