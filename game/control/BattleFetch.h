#pragma once
// What the four battle fetchers (campaign, duel, stronghold, world boss) share: sending through the
// connection's bridge, the formation's nine slots, the fight published as "PlayGameInfo", the reply
// conversions into BattleModel, the battle's JSON log, and the caller's two callbacks with one ending each.
//
// Every run of a fetcher ends in exactly one of its callbacks, or, where the game shows something else
// instead (a stronghold taken without a fight), with the in-battle flag cleared: nothing waits for a battle
// that never comes.
//
// EXAMPLE:
//   game::control::publishBattle(battleOfCampaignStart(rs));
//   if (auto battle = game::control::publishedBattle()) use(battle->round.size());

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "game/model/BattleModel.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"

namespace lib {
class CustomByteArray;
}
namespace model {
class ReadModel;
}
namespace game::net {
class SC_PACK_PLAYER_START_COMBAT_RS1;
class SC_PACK_PLAYER_COMBAT_ROUND_RS;
class SC_PACK_PLAYER_PVP_DUEL_RS;
class SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS;
class SC_PACK_PLAYER_BOSS_INST_START_RS;
}  // namespace game::net

namespace game::control {

// ---- Sending

struct SendFlags {
  uint32_t repeat = 0;
  bool closeWhenDone = true;
  bool alertOnFailure = false;
  bool showWaiting = true;
};
// Battle fetches: five repeats, the connection kept for the round requests, the failure alert, the overlay.
inline constexpr SendFlags kFetchFlags{5, false, true, true};

using BodyHandler = std::function<void(uint32_t id, lib::CustomByteArray& body)>;

// Queues the request through "Socket.发送". Without a connection answering the bridge the failure handler
// runs at once, so the caller always hears one outcome.
void sendRequest(std::shared_ptr<net::SocketRequest> request, BodyHandler onReply, std::function<void()> onFail,
                 SendFlags flags);
// "Socket.断开": closes the connection when no request is in flight.
void closeConnection();

// ---- The published fight

// The value under "PlayGameInfo": the fight being fetched or shown.
class PlayGameInfo : public rt::NativeObject {
  RT_CLASS(PlayGameInfo, rt::NativeObject, "system.PlayGameInfo")

 public:
  explicit PlayGameInfo(std::shared_ptr<model::BattleModel> battle) : battle(std::move(battle)) {}
  std::shared_ptr<model::BattleModel> battle;
};

void publishBattle(std::shared_ptr<model::BattleModel> battle);
// The published fight, or null when "PlayGameInfo" holds none.
std::shared_ptr<model::BattleModel> publishedBattle();
// "PlayGameEvent": the bridge key the battle screen runs for the next wave.
void publishFetchKey(std::string_view key);

// ---- Reply conversions (one per reply kind)

std::shared_ptr<model::BattleModel> battleOfCampaignStart(const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs);
std::shared_ptr<model::BattleModel> battleOfDuel(const net::SC_PACK_PLAYER_PVP_DUEL_RS& rs);
std::shared_ptr<model::BattleModel> battleOfStronghold(const net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs);
std::shared_ptr<model::BattleModel> battleOfWorldBoss(const net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs);
// A round reply: the new total, then its rounds appended in order. Returns the rounds added.
size_t addRounds(model::BattleModel& battle, const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs);

// The three "操作记录" lines around the fight's JSON form; also stores the rounds held into roundCount.
void logBattleJson(const rt::NativeObject* source, model::BattleModel& battle);

// ---- The formation

struct Formation {
  std::vector<uint32_t> slots = std::vector<uint32_t>(9, 0);  // server card id per slot, 0 for none
  uint32_t assistSlot = 0;
  uint32_t assistId = 0;
};
// Slots 0 to 5 always, 6 to 8 while the bench is on. With `assistId` not 0 a slot holding 9 is the
// assist's (the last such slot wins) and sends 0; otherwise 9 is the line-up's ninth item like any other.
Formation formation(const ::model::InfoModel& info, const ::model::SystemModel& sys, uint32_t assistId);

// ---- The fetcher's life

// What the fetchers reach outside the connection; every member may be empty.
struct FetchHooks {
  std::function<void(uint32_t code)> socketError;  // AllData.socketError
  std::function<void()> socketIdError;             // AllData.socketIdError
  std::function<const ::model::ReadModel*()> read;   // the configuration tables, null before they load
};

class BattleFetcher : public rt::NativeObject {
  RT_CLASS(BattleFetcher, rt::NativeObject, "system.BattleFetcher")

 public:
  BattleFetcher(::model::InfoModel info, ::model::SystemModel sys, FetchHooks hooks, std::string_view key,
                bool callbacksOnce);
  ~BattleFetcher() override;

  // Runs of the bridge: the completion callback and the optional failure callback.
  void run(const rt::Function& done, const rt::Function& failed = rt::Function());
  // Unregisters the bridge.
  void destroy();

  std::string_view key() const { return key_; }

 protected:
  void registerBridge();
  virtual void start() = 0;

  // The completion callback, then the connection asked to close.
  void complete();
  // The failure path: the in-battle flag cleared, then the failure callback.
  void failed();
  // A reply with another id: the log line and the alert, then the failure path.
  void wrongId(std::string_view line, uint32_t id, uint32_t expected);
  // A reply that stops short: logged, then the failure path.
  void truncated(std::string_view what);
  // The result-code alert.
  void socketError(uint32_t code);
  const ::model::ReadModel* read() const;

  // Sends with the fetch flags; the reply and failure handlers reach this fetcher while it lives.
  void send(std::shared_ptr<net::SocketRequest> request, std::function<void(uint32_t, lib::CustomByteArray&)> onReply);

  ::model::InfoModel info_;
  ::model::SystemModel sys_;
  FetchHooks hooks_;

 private:
  std::string key_;
  bool callbacksOnce_;
  rt::Function done_;
  rt::Function failed_;
  bool registered_ = false;
};

// The reply decoded; false when it stopped short of its last field.
template <typename RS>
bool decodeReply(lib::CustomByteArray& body, RS& rs) {
  rs.readByte(body);
  return rs.decodedWhole();
}

}  // namespace game::control
