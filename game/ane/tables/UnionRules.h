#pragma once
// Rules of the union channel adapters that need no SDK: reading the Android SDK's login and logout answers,
// the payment record it takes, the iOS order text and which iOS notifications ask the server.

#include <cstdint>
#include <string>
#include <string_view>

namespace ane::tables {

inline constexpr int64_t kUnionSuccess = 100;

struct UnionLogin {
  bool ok = false;
  int64_t code = 0;  // 0 when the answer is no JSON object or has no number
  std::string uid;
  std::string session;  // `sid`, or the uid when the SDK gave no session
};
// A success needs code 100 and a uid; anything else is a failed, cancelled or unknown login.
UnionLogin unionLogin(std::string_view answer);

struct UnionLogout {
  bool ok = false;
  std::string msg;
};
UnionLogout unionLogout(std::string_view answer);

// Prices: the SDK takes hundredths of the currency. The top-up screen hands its prices over in exactly those
// minor units (a 6-yuan goods comes as 600), so they pass unchanged; multiplying them again would charge a
// hundred times the price.

// The Android SDK's pay-info record; unset texts stay empty and unset numbers 0.
struct UnionPayRecord {
  std::string serverName;
  std::string appOrderId;
  int64_t productId = 0;
  int64_t price = 0;
  std::string userName;
  int64_t userId = 0;
  std::string privateInfo;
};
// The login edition's record: no server, no user. `priceMinor` in hundredths.
UnionPayRecord hvtPayRecord(std::string_view orderId, int64_t priceMinor, int64_t productId, std::string_view privateInfo);
// The payment-only edition's record, with the player.
UnionPayRecord hvtanePayRecord(int64_t userId, std::string_view userName, std::string_view orderId, int64_t priceMinor,
                               int64_t productId, std::string_view privateInfo);

// The iOS order's JSON text (`ServerNam` is the member's name at that SDK).
std::string iosUnionOrder(std::string_view orderId, int64_t productId, int64_t priceMinor, std::string_view userName,
                          int64_t userId, std::string_view privateInfo);

// The iOS SDK's notifications the adapter tells apart.
enum class UnionNote { WaitingForPay, OrderFailed, OtherFailure, OrderSucceeded, Other };
// Whether a notification asks the game server about the top-up: the success and every code not named.
bool unionNoteQueries(UnionNote note);

}  // namespace ane::tables
