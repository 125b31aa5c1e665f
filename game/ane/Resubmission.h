#pragma once
// Which kept store purchase goes out again after a login: among the records of that account and role not
// marked complete, the first one, replaced by a later one sent fewer times (and fewer than 11). The count
// only ranks the records: a first record sent 11 times or more still goes when no later one replaces it.

#include <cstdint>
#include <optional>
#include <vector>

namespace ane {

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

}  // namespace ane
