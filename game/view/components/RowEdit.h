#pragma once
// The edit of a list's rows from the rows it shows to those it should show, rows told apart by a key that
// is unique within each: the rows that keep their order keep their cells, the others go, and the rows new
// or moved come in at their places. A change of a few rows costs a walk over the rows, not a record and a
// cell per row, so a list of many rows redraws what changed.
//
// EXAMPLE
//   auto edit = kit::rowEdit(rows_, next, [](const rt::Value& r) { return r.asObject(); });
//   kit::edit(list_, std::move(edit.removed), edit.inserted, &Bar::setInfo);

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace view::kit {

template <typename Row>
struct RowEdit {
  // Indices of the rows shown now, ascending.
  std::vector<size_t> removed;
  // Rows with their index in the list that results, ascending.
  std::vector<std::pair<size_t, Row>> inserted;
};

template <typename Row, typename KeyOf>
RowEdit<Row> rowEdit(const std::vector<Row>& before, const std::vector<Row>& after, KeyOf keyOf) {
  RowEdit<Row> edit;
  // The rows alike at both ends stay; most changes touch a stretch in the middle.
  size_t head = 0;
  while (head < before.size() && head < after.size() && keyOf(before[head]) == keyOf(after[head])) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         keyOf(before[before.size() - 1 - tail]) == keyOf(after[after.size() - 1 - tail]))
    ++tail;
  const size_t oldEnd = before.size() - tail, newEnd = after.size() - tail;
  const size_t oldMiddle = oldEnd - head, newMiddle = newEnd - head;
  auto sameFrom = [&](size_t oldAt, size_t newAt, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (keyOf(before[oldAt + i]) != keyOf(after[newAt + i])) return false;
    return true;
  };
  // One row moved (a member promoted past others): the stretch turned by one, that row alone goes and comes.
  if (oldMiddle == newMiddle && oldMiddle >= 2) {
    if (keyOf(before[head]) == keyOf(after[newEnd - 1]) && sameFrom(head + 1, head, oldMiddle - 1)) {
      edit.removed.push_back(head);
      edit.inserted.emplace_back(newEnd - 1, after[newEnd - 1]);
      return edit;
    }
    if (keyOf(before[oldEnd - 1]) == keyOf(after[head]) && sameFrom(head, head + 1, oldMiddle - 1)) {
      edit.removed.push_back(oldEnd - 1);
      edit.inserted.emplace_back(head, after[head]);
      return edit;
    }
  }
  // Otherwise the longest run of rows in the same order stays.
  using Key = decltype(keyOf(before.front()));
  std::unordered_map<Key, size_t> placeOf;
  placeOf.reserve(newMiddle);
  for (size_t j = head; j < newEnd; ++j) placeOf.emplace(keyOf(after[j]), j);
  std::vector<size_t> oldAt, newAt;  // the middle's rows that are in both, by old order
  for (size_t i = head; i < oldEnd; ++i)
    if (auto found = placeOf.find(keyOf(before[i])); found != placeOf.end()) {
      oldAt.push_back(i);
      newAt.push_back(found->second);
    }
  // Longest increasing run of new places: ends[k] the entry ending the best run of length k + 1.
  std::vector<size_t> ends, previous(newAt.size(), SIZE_MAX);
  for (size_t n = 0; n < newAt.size(); ++n) {
    const auto at = std::lower_bound(ends.begin(), ends.end(), newAt[n],
                                     [&](size_t entry, size_t place) { return newAt[entry] < place; });
    if (at != ends.begin()) previous[n] = *(at - 1);
    if (at == ends.end()) ends.push_back(n);
    else *at = n;
  }
  std::vector<bool> keptOld(oldMiddle, false), keptNew(newMiddle, false);
  for (size_t n = ends.empty() ? SIZE_MAX : ends.back(); n != SIZE_MAX; n = previous[n]) {
    keptOld[oldAt[n] - head] = true;
    keptNew[newAt[n] - head] = true;
  }
  for (size_t i = 0; i < oldMiddle; ++i)
    if (!keptOld[i]) edit.removed.push_back(head + i);
  for (size_t j = 0; j < newMiddle; ++j)
    if (!keptNew[j]) edit.inserted.emplace_back(head + j, after[head + j]);
  return edit;
}

}  // namespace view::kit
