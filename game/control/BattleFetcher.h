#pragma once
// BattleFetcher: the life of a battle fetch that its four kinds (campaign, duel, stronghold, world boss)
// share: the bridge key it registers, the caller's completion and failure callbacks, and the endings.
// Every run ends in exactly one of its callbacks, or, where the game shows something else instead (a
// stronghold taken without a fight), with the in-battle flag cleared: nothing waits for a battle that never
// comes.
//
// EXAMPLE (a kind):
//   class ControlWorldBoss : public BattleFetcher { void start() override { send(request, onReply); } };

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/net/Record.h"

namespace lib {
class CustomByteArray;
}
namespace model {
class ReadModel;
}
namespace game::model {
class BattleModel;
}

namespace game::control {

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
  // The reply to the request for a battle's remaining rounds: its rounds added to the published battle,
  // which is returned; null once the failure path has run for a wrong id, a refusal, a short reply or no
  // published battle.
  std::shared_ptr<game::model::BattleModel> addRemainingRounds(uint32_t id, lib::CustomByteArray& body);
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
