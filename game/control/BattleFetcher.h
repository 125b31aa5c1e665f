#pragma once
// BattleFetcher: the life of a battle fetch that its four kinds (campaign, duel, stronghold, world boss)
// share: the bridge key it registers, the caller's completion and failure callbacks, and the endings.
// Every run ends in exactly one of its callbacks, or, where the game shows something else instead (a
// stronghold taken without a fight, the login window after a reply of another id), with the in-battle flag
// cleared: nothing waits for a battle that never comes. Every failure says so in one alert, the caller's screen stays as it was.
//
// EXAMPLE (a kind):
//   class ControlWorldBoss : public BattleFetcher {
//     void start() override { fetch(rq, kFightStart, "...", onStart, [this](uint32_t code) { refuseStart(code); }); }
//   };

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/control/Request.h"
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
  // The alert of a fetch whose server answered what the client cannot take (a reply cut off, a download
  // that goes no further): the other endings have the alerts of the code, the login window or the connection.
  std::function<void()> unusableReplyAlert;
  // A fight's start whose answer was lost: the fight may have begun on the server (AllData.outcomeUnknown).
  std::function<void()> outcomeUnknown;
  // A fight's start of which nothing was sent: the connection failed (AllData.connectFailed).
  std::function<void()> connectFailed;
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
  // The failure path: the in-battle flag cleared, then the failure callback, with one argument: true when
  // the fight may have begun on the server (a start whose answer was lost), which a caller that would
  // fetch again on its own must not do.
  void failed(bool mayHaveBegun = false);
  // The result-code alert.
  void socketError(uint32_t code);
  // The refusal of a fight's start: the result-code alert, then the failure path.
  void refuseStart(uint32_t code);
  // A reply the fetch cannot go on from: its alert, then the failure path.
  void unusableReply();

  // Sends one request of the fetch; the accepted reply goes to `onAccepted`. A refusal goes to `onRefused`
  // with the server's code; a reply of another id logs `wrongIdLine` with both ids and reopens the login
  // window, and no callback runs; a short body is logged and alerted; each of the others and a lost request
  // end in the failure path.
  // Nothing reaches a fetcher that has gone. A reply `isCopy` tells as a copy of one taken before is dropped
  // and the request waits on for its own.
  template <typename Rq>
  void fetch(std::shared_ptr<Rq> rq, RequestOptions options, std::string_view wrongIdLine,
             std::function<void(typename Rq::Reply&)> onAccepted, std::function<void(uint32_t code)> onRefused,
             CopyCheck<Rq> isCopy = {});
  // Asks for the published battle's remaining rounds; `onAdded` gets the battle with them added. A refusal
  // runs the failure path, then the result-code alert; no published battle counts as a short reply.
  void fetchRemainingRounds(std::function<void(const std::shared_ptr<game::model::BattleModel>&)> onAdded);
  const ::model::ReadModel* read() const;

  ::model::InfoModel info_;
  ::model::SystemModel sys_;
  FetchHooks hooks_;

 private:
  void fetchFault(const RequestFault& fault, std::string_view wrongIdLine, std::string_view replyName,
                  const std::function<void(uint32_t)>& onRefused);

  std::string key_;
  bool callbacksOnce_;
  rt::Function done_;
  rt::Function failed_;
  bool registered_ = false;
};

template <typename Rq>
void BattleFetcher::fetch(std::shared_ptr<Rq> rq, RequestOptions options, std::string_view wrongIdLine,
                          std::function<void(typename Rq::Reply&)> onAccepted,
                          std::function<void(uint32_t code)> onRefused, CopyCheck<Rq> isCopy) {
  std::weak_ptr<BattleFetcher> weak = sharedAs(this);
  request(
      std::move(rq), options, weak, std::move(onAccepted),
      [weak, line = std::string(wrongIdLine), onRefused = std::move(onRefused)](const RequestFault& fault) {
        if (auto self = weak.lock()) self->fetchFault(fault, line, typename Rq::Reply().className(), onRefused);
      },
      std::move(isCopy));
}

}  // namespace game::control
