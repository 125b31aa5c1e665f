#pragma once
// The store adapters' re-submission of kept purchases.
//
// Which kept store purchase goes out again after a login: among the records of that account and role not
// marked complete, the first one, replaced by a later one sent fewer times (and fewer than 11). The count
// only ranks the records: a first record sent 11 times or more still goes when no later one replaces it.
//
// Where it goes: the top-up screen's receipt handler, a named object the screen publishes when it is first
// built. ReceiptHandlerWait finds it, or looks for it each second until it is there and then runs the
// adapter's retry once.
//
// EXAMPLE:
//   auto handler = wait_.find(keys::kAppReceiptHandler, [weak] { if (auto s = weak.lock()) s->search(); });
//   if (!handler) return;  // the retry runs once the screen has published it
//   handler->call(identifier, receipt);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "game/ane/AdapterLog.h"

namespace ane {

class ReceiptHandlerWait {
 public:
  static constexpr double kPollMs = 1000;

  // The handler published under `name`, or none: then `retry` runs once it is (a wait already running
  // keeps its own retry). Without a frame loop nothing waits.
  std::optional<rt::Function> find(std::string_view name, std::function<void()> retry);
  // Stops waiting (the player logged out).
  void reset() { wait_.reset(); }
  bool waiting() const { return wait_.active(); }

 private:
  rt::Subscription wait_;
};

inline constexpr uint32_t kResubmitRankLimit = 11;

template <typename Record>
std::optional<size_t> resubmissionCandidate(const std::vector<Record>& records, uint32_t accountId,
                                            uint32_t gameUserId) {
  std::optional<size_t> best;
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    if (r.accountId() != accountId || r.gameUserId() != gameUserId || r.complete()) continue;
    if (!best || (r.sendTimes() < kResubmitRankLimit && r.sendTimes() < records[*best].sendTimes())) best = i;
  }
  return best;
}

// Follows the logged-in player for the re-submission (`accountId`, `gameUserId`: the one followed). True
// when a new player has logged in (both ids changed), now the one followed; a logout forgets the last one
// and ends `wait`.
bool followLogin(uint32_t& accountId, uint32_t& gameUserId, ReceiptHandlerWait& wait, const AdapterLog& log);

}  // namespace ane
