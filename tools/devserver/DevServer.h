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

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Value.h"
#include "tests/support/GameServer.h"

namespace devserver {

// Result codes of the development server (0x80000000 plus a number), each with a language text.
inline constexpr uint32_t kMalformed = 0x80002711;      // the request body does not decode
inline constexpr uint32_t kWrongPassword = 0x80002712;  // unknown account or wrong password
inline constexpr uint32_t kBadRoleName = 0x80002714;    // empty, too long or taken
inline constexpr uint32_t kUnknownZone = 0x80002715;
inline constexpr uint32_t kNotLoggedIn = 0x80002716;  // a request for an account that has not logged in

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

 private:
  template <typename RQ, typename RS>
  void answer(std::function<void(const RQ&, RS&)> script);
  void registerRoad();
  std::vector<uint8_t> handleFrame(const game::net::testing::GameFrame& frame);
  void log(const std::string& line);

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
  std::map<uint32_t, std::string> created_;  // roles created in this run, by user id
  uint32_t user_ = 0;                         // the user id of the request in hand

  int listener_ = -1;
  uint16_t port_ = 0;
  std::vector<int> connections_;
  // Bytes of a frame not yet whole, per connection.
  std::map<int, std::vector<uint8_t>> pending_;
};

}  // namespace devserver
