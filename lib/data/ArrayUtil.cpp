/*
 * Searches, filters and reorders lists of values by strict equality, using linear scans, so the
 * duplicate and share helpers cost time proportional to the product of the lengths scanned.
 * removeValueFromArray() and moveItemGetIndex() change the list they are given, while moveItem()
 * works on a copy.
 */
#include "lib/data/ArrayUtil.h"

#include <algorithm>
#include <random>

#include "engine/value/Amf3.h"

namespace lib {

bool ArrayUtil::arrayContainsValue(const List& list, const rt::Value& value) {
  return std::any_of(list.begin(), list.end(), [&](const rt::Value& v) { return v.strictEquals(value); });
}

void ArrayUtil::removeValueFromArray(List& list, const rt::Value& value) {
  std::erase_if(list, [&](const rt::Value& v) { return v.strictEquals(value); });
}

// Keeps the first occurrence of each value in its place: 3, 1, 3, 2 gives 3, 1, 2.
ArrayUtil::List ArrayUtil::createUniqueCopy(const List& list) {
  List out;
  for (const auto& v : list)
    if (!arrayContainsValue(out, v)) out.push_back(v);
  return out;
}

ArrayUtil::List ArrayUtil::createRepeatItem(const List& list) {
  List seen, out;
  for (const auto& v : list) {
    // A third occurrence is found in both lists and adds nothing: 1, 2, 1, 1, 2 gives 1, 2.
    if (!arrayContainsValue(seen, v)) seen.push_back(v);
    else if (!arrayContainsValue(out, v)) out.push_back(v);
  }
  return out;
}

ArrayUtil::List ArrayUtil::createShare(const List& a, const List& b) {
  List out;
  // Duplicates in a are kept: 1, 1, 2 shared with 1 gives 1, 1.
  for (const auto& v : a)
    if (arrayContainsValue(b, v)) out.push_back(v);
  return out;
}

ArrayUtil::List ArrayUtil::randomArray(const List& list) {
  static std::mt19937 engine{std::random_device{}()};
  List rest = list, out;
  while (!rest.empty()) {
    // The bounds are inclusive, hence size - 1, which cannot wrap because the loop runs only while
    // rest has items.
    std::uniform_int_distribution<size_t> pick(0, rest.size() - 1);
    const size_t at = pick(engine);
    out.push_back(rest[at]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

size_t ArrayUtil::moveItemGetIndex(List& list, size_t index, int moveNum) {
  if (moveNum == 0) return index;
  // An index past the end moves nothing and reports the last index, or 0 for an empty list.
  if (index >= list.size()) return list.empty() ? 0 : list.size() - 1;
  const int64_t last = static_cast<int64_t>(list.size()) - 1;
  // The target is clamped to the list: among four items, index 1 moved by 5 lands at 3, and by -4
  // at 0.
  const int64_t to = std::clamp<int64_t>(static_cast<int64_t>(index) + moveNum, 0, last);
  rt::Value item = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  // Since the item was erased first, to is its final index: a, b, c, d with index 0 moved by 2
  // gives b, c, a, d.
  list.insert(list.begin() + to, item);
  return static_cast<size_t>(to);
}

ArrayUtil::List ArrayUtil::moveItem(const List& list, size_t index, int moveNum) {
  List copy = list;
  moveItemGetIndex(copy, index, moveNum);
  return copy;
}

bool ObjectUtil::equals(const rt::Value& a, const rt::Value& b) { return rt::amf3Encode(a) == rt::amf3Encode(b); }

}  // namespace lib
