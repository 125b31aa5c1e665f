#include "game/model/rules/ValueKinds.h"

#include <algorithm>

namespace model::rules {

const ValueKind* valueKind(int64_t kind) {
  for (const ValueKind& row : kValueKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

int64_t creditedValue(const ValueKind& row, int64_t current, int64_t amount, std::optional<int64_t> cap) {
  int64_t next = 0;
  // A stored value near the end of int64 must not wrap round.
  if (__builtin_add_overflow(current, amount, &next))
    next = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  if (cap && amount > 0) next = std::max(current, std::min(next, *cap));
  return std::clamp<int64_t>(next, 0, row.most);
}

}  // namespace model::rules
