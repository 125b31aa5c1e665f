#pragma once
// Rules of the QQ adapter that need no SDK: reading the login reply, the error texts shown when a login
// fails, and the log lines and server question of a payment reply.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ane::tables {

struct QQLogin {
  bool ok = false;
  std::string openid;
  int64_t errorCode = 0;  // `sid` of a failed reply
};
// A success is `ret` 0 with an open id and an access token.
QQLogin qqLogin(std::string_view reply);

// The text of a QQ error code; "" for a code without a row.
std::string errorId(int64_t code);
// How many codes have a text.
size_t errorRowCount();

std::string payChannelId(int64_t channel);
std::string payStateId(int64_t state);
std::string provideStateId(int64_t state);

struct QQPayOutcome {
  bool query = false;              // ask the game server about the top-up
  std::vector<std::string> lines;  // after the line with the reply
};
// The fields present, in the order resultCode, payChannel, payState, provideState, saveNum.
QQPayOutcome qqPayReply(std::string_view reply);

}  // namespace ane::tables
