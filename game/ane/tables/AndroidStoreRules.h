#pragma once
// Rules of the Android store adapters that need no SDK: what each report of the 91, UC, DJOY, Xiaomi,
// LANBO and Baidu SDKs leads to, with the log lines it writes (tag included). The adapters carry the steps
// out; the tables here are the one place the codes stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace ane::tables {

// The text of a report's data for a log line: "" for none, a text as it stands, anything else as JSON.
std::string dataText(const rt::Value& data);
// A whole number read from a report's level text; none when it is no integer.
std::optional<int64_t> levelCode(std::string_view level);

// --- 91 ---

enum class NdKind { Start, PauseClosed, ExitConfirmed, Login, Pay, Other };
enum class NdStep { None, Started, StartFailed, Exit, ReadAccount, ClearAccount, Query };
struct NdOutcome {
  NdStep step = NdStep::None;
  std::vector<std::string> lines;
};
// `kindText` names the report in the line of an unknown kind; `level` is read as a code for the start,
// login and pay kinds (a level that is no integer is "any other" code).
NdOutcome ndReport(NdKind kind, std::string_view kindText, std::string_view level);

// --- UC ---

enum class UcKind { Start, Login, Logout, FloatButton, UserCentreLeft, SdkLeft, Pay, UPoint, MemberCheck, MemberRecord, Other };
enum class UcStep { None, Started, LoggedIn, LoginFailed, LoggedOut, Query };
struct UcOutcome {
  UcStep step = UcStep::None;
  std::vector<std::string> lines;  // after the two lines every report writes
};
UcOutcome ucReport(UcKind kind, int64_t code, const rt::Value& data);

// --- DJOY ---

struct DjoyLogin {
  bool ok = false;
  std::string memberId;
  std::string token;
};
// The login level's JSON: `success` true with a member id and a token.
DjoyLogin djoyLogin(std::string_view level);
bool djoyPaid(std::string_view level);

// --- Xiaomi ---

struct MiuiLogin {
  bool ok = false;
  std::string uid;
  std::string session;
};
// The login level "code:uid:session"; further parts are ignored; code 0 is a success.
MiuiLogin miuiLogin(std::string_view level);
inline constexpr int64_t kMiuiLoggedOut = -104;
inline constexpr int64_t kMiuiPaid = 0;

// --- LANBO ---

inline constexpr int64_t kLanboSuccess = 1;
inline constexpr std::string_view kLanboTokenExpired = "error_token_expire";
enum class LanboPayStep { Query, LogOnly, Relogin };
// A refused payment whose data says the token expired logs the player out and back to the login window.
LanboPayStep lanboPay(int64_t code, std::string_view data);

// --- Baidu ---

inline constexpr std::string_view kBaiduLoginOk = "1021";
enum class BaiduStart { AutoLogin, OpenLogin };
// A user the SDK still holds is stored at once; one without a session is no proof and gets a login.
BaiduStart baiduStart(bool sdkLoggedIn, std::string_view uid, std::string_view session);

}  // namespace ane::tables
