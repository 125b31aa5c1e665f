#pragma once
// ControlRepeatTimer: the queries the client repeats to learn news (the server never pushes):
//   "交易.查询结果"          the top-up result; asks again after 10 s, 20 s … 190 s and then every 190 s
//                           until a reply credits the payment or carries a result code, a failed query
//                           included (a paid purchase is always credited in the end);
//   "index_repeat_run"      mail, messages and roll notices;
//   "index_repeat_run_chat" the home news counter;
//   "has_new_chat"          the guild chat, carrying the player's line while the chat panel is open.
// The top-up and message queries wait while a battle runs and go out once when it ends. The guild chat
// list keeps the newest kChatLimit entries.
//
// EXAMPLE:
//   auto polls = ControlRepeatTimer::create(loop, info, sys, hooks);
//   g::event().runEventBridge("交易.查询结果");

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Object.h"
#include "frame/log/LogType.h"
#include "game/control/Request.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"

namespace rt {
class FrameLoop;
}
namespace lib {
class CustomByteArray;
}
namespace model {
class ReadModel;
}
namespace game::net {
class Stru_CL_ANNOUNCEMENT;
class SC_PACK_GUILD_CHAT_MESSAGE_RS;
class SC_PACK_NEW_MESSAGE_RS;
class SC_PACK_PLAYER_GET_MESSAGE_RS;
class SC_PACK_PLAYER_RECHARGE_MONEY_RS;
class Stru_CL_GUILD_EVENT_DATA;
}  // namespace game::net

namespace game::control {

class ControlRepeatTimer : public rt::NativeObject {
  RT_CLASS(ControlRepeatTimer, rt::NativeObject, "system.ControlRepeatTimer")

 public:
  static constexpr double kBackOffStepMs = 10000;
  static constexpr double kBackOffLastRaiseMs = 180000;  // the delay grows while at most this
  static constexpr size_t kChatLimit = 200;

  struct Hooks {
    std::function<void(uint32_t code)> socketError;  // AllData.socketError
    std::function<void()> socketIdError;             // AllData.socketIdError
    std::function<const ::model::ReadModel*()> read;   // the configuration tables, null before they load
    std::function<void(std::string_view id)> toast;  // tips_run with kind 0
  };

  // Registers the four bridges.
  static std::shared_ptr<ControlRepeatTimer> create(rt::FrameLoop& loop, ::model::InfoModel info,
                                                    ::model::SystemModel sys, Hooks hooks = {});
  ControlRepeatTimer(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks);
  ~ControlRepeatTimer() override;
  void destroy();

  void queryRecharge();  // "交易.查询结果"
  void pollMessages();   // "index_repeat_run"
  void pollNews();       // "index_repeat_run_chat"
  void pollChat();       // "has_new_chat"

  double backOffMs() const { return delayMs_; }

  // The marquee's notice of an announcement; null when it is left out (unknown type, missing card row).
  rt::Value rollNotice(const net::Stru_CL_ANNOUNCEMENT& record) const;
  // A chat entry; null for a member's line with too few texts. `nowSeconds` is the device time.
  rt::Value chatEntry(const net::Stru_CL_GUILD_EVENT_DATA& record, double nowSeconds) const;

 private:
  enum Waiting : uint8_t { kNone = 0, kRecharge = 1, kMessages = 2 };

  void registerBridges();
  void sendRecharge(bool afterBattle);
  void sendMessages(bool afterBattle);
  void backOff(bool afterReply);
  void credit(uint32_t money, uint32_t total, uint32_t monthCardDays);
  void waitForBattle(Waiting what);
  void battleFlagChanged();
  std::string text(std::string_view id, const std::vector<rt::Value>& values = {}) const;
  const ::model::ReadModel* read() const { return hooks_.read ? hooks_.read() : nullptr; }
  // The accepted replies.
  void onRechargeReply(net::SC_PACK_PLAYER_RECHARGE_MONEY_RS& rs);
  void onMessageReply(net::SC_PACK_PLAYER_GET_MESSAGE_RS& rs);
  void onNewsReply(net::SC_PACK_NEW_MESSAGE_RS& rs);
  void onChatReply(net::SC_PACK_GUILD_CHAT_MESSAGE_RS& rs, const std::string& sent);
  // A poll that was not accepted: a wrong id and a refusal reach the global root's handlers; each ending
  // logs its line (`cut` for a short body, `lost` for no reply).
  struct FaultLines {
    const char* wrongIdKind;
    const char* wrongId;
    const char* refusedKind;
    const char* refused;
    const char* cut;
    const char* lost;
  };
  void pollFault(const RequestFault& fault, const FaultLines& lines);

  rt::FrameLoop& loop_;
  ::model::InfoModel info_;
  ::model::SystemModel sys_;
  Hooks hooks_;
  double delayMs_ = 0;
  uint8_t waiting_ = kNone;
  rt::Function battleWatch_;
  bool registered_ = false;
};

}  // namespace game::control
