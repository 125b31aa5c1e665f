#pragma once
// Rules of the eWan adapters that need no SDK: the ChangWan status codes "200" … "104" with what each
// leads to, the debug-mode number both SDKs take, and what an account callback of the eWan union SDK does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ane::tables {

// 0 means debug at both SDKs, 1 means off.
inline int64_t ewanDebugMode(bool debug) { return debug ? 0 : 1; }

struct ChangWanOutcome {
  std::vector<std::string> lines;   // after "[安卓畅玩]回调 code : " + code
  std::optional<std::string> alert; // the text of the "提示" alert
  bool started = false;             // register the keys and open the SDK login
  bool storeLogin = false;          // openId / token hold the account
  bool query = false;               // ask the game server about the top-up
  bool clearAccount = false;
  bool openLoginWindow = false;
  std::string openId;
  std::string token;
};
// `level` is the status's level text: "openid;token" for "201", the order number for "202".
ChangWanOutcome changWanStatus(std::string_view code, std::string_view level);

// The eWan union SDK's codes, told by meaning (the stand-in and the real SDK each map their numbers).
enum class EwanCode { StartOk, PayOk, Switched, LoggedOut, Other };
enum class EwanAccountStep { Store, LoginFailed, Switched, LoggedOut, Nothing };
// An account callback from the login or the user-centre listener.
EwanAccountStep ewanAccount(bool loginOperation, bool success, EwanCode code);

}  // namespace ane::tables
