/*
 * Implements a list of rows that either owns a loose array or follows one stored under a bridge
 * and group path. Queries first look the path up again, then use the key index for "==" on a key
 * column and scan the rows otherwise. Additions and removals work on the array last resolved and
 * keep its index in step, by a single-row update when the index was current and by a refresh when
 * it was not. Rows are matched by identity when results are combined or removed.
 */
#include "game/model/StateListBase.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/tool/ToolManage.h"
#include "game/model/BoundView.h"
#include "lib/data/ObjectPointer.h"

namespace model {

StateListBase::StateListBase(const ModelClass& element, std::shared_ptr<rt::Array> array, std::string bridge,
                             std::string group)
    : element_(&element), bridge_(std::move(bridge)) {
  if (array && !bridge_.empty() && !group.empty()) {
    const rt::Value root = namedObject(bridge_);
    // The array has to be placed under the path before resolve() runs, because resolve() reads the
    // path back and replaces info_ with what it finds there.
    if (root.isReference()) frame::g::tool().obj.action.setGroupVar(root, group, array);
    info_ = std::move(array);
    group_ = std::move(group);
    resolve();
  } else if (!bridge_.empty() && !group.empty()) {
    group_ = std::move(group);
    // With a path but no array, the list adopts whatever array the path already holds.
    resolve();
  } else {
    info_ = array ? std::move(array) : rt::Array::create();
  }
  createPointer();
}

void StateListBase::setGroupInfoBase(std::string bridge, std::string group) {
  bridge_ = std::move(bridge);
  group_ = std::move(group);
  // If the new path leaves the list unbound, it stays on the array it already has.
  if (bound()) resolve();
  createPointer();
}

void StateListBase::setArrayBase(std::shared_ptr<rt::Array> array) {
  // This does not store the array under the path. On a bound list the next query resolves the path
  // again and returns to the array found there.
  info_ = array ? std::move(array) : rt::Array::create();
  createPointer();
}

// Called at the start of each query because the array under the path may have been replaced since
// the last one. It is const but updates info_, so a plain read can switch the list to another
// array.
void StateListBase::resolve() const {
  if (!bound()) return;
  const rt::Value root = namedObject(bridge_);
  const rt::Value found =
      root.isReference() ? frame::g::tool().obj.action.getGroupVar(root, group_, false) : rt::Value();
  if (auto a = found.arrayRef()) {
    // Compares the array objects, not their contents, and must run before info_ is overwritten.
    const bool changed = a != info_;
    info_ = std::move(a);
    // A new array under the path gets its index; an existing (possibly stale) index is kept.
    if (changed && !element_->keyList().empty() && !lib::ObjectPointer::hasArray(info_))
      lib::ObjectPointer::createArrayKeyList(info_, element_->keyList());
    return;
  }
  frame::g::log().pushLog(frame::LogSource::ofClass("game.model." + element_->name() + "_ArrayLib"),
                          frame::LogType::_ErrorLog, "列表分组不存在,使用空列表 : " + bridge_ + "." + group_);
  // The substitute array is not stored under the path, so rows added to it stay with this list,
  // and the next query looks the path up again.
  info_ = rt::Array::create();
}

void StateListBase::createPointer() {
  // Every new list over the array comes here; an index that still matches its rows and keys is kept.
  if (info_ && !element_->keyList().empty()) lib::ObjectPointer::refreshArrayKeyList(info_, element_->keyList());
}

bool StateListBase::isKey(std::string_view column) const {
  const auto& keys = element_->keyList();
  return std::find(keys.begin(), keys.end(), column) != keys.end();
}

// Shared by the single and list look-ups; firstOnly stops at the first match. An unknown operator
// returns no rows.
std::vector<rt::Value> StateListBase::query(std::string_view column, const rt::Value& value, std::string_view op,
                                            bool firstOnly) const {
  resolve();
  std::vector<rt::Value> out;
  const QueryOperator qop = parseQueryOperator(op);
  if (qop == QueryOperator::Invalid) return out;
  // Only loose equality can use the index: "===" on a key column still scans.
  if (qop == QueryOperator::Equal && isKey(column)) {
    if (firstOnly) {
      rt::Value row = lib::ObjectPointer::getArrayItem(info_, column, value);
      if (!row.isNullish()) out.push_back(std::move(row));
      return out;
    }
    return lib::ObjectPointer::getArrayList(info_, column, value);
  }
  const ModelField* f = element_->find(column);
  // A row lacking a scalar column is judged by the field's default: with a default of 0, the
  // condition >= 0 matches it. Unknown names and container fields have no fallback and follow the
  // rules for an absent value.
  const rt::Value* fallback = f && isScalar(f->type) ? &f->scalarDefault : nullptr;
  // Worked out once, since the answer is the same for each row lacking the column.
  const bool defaultMatches = queryMatches(fallback, value, qop);
  for (const rt::Value& row : std::as_const(*info_).items()) {
    const rt::Object* o = row.asObject();
    const rt::Value* v = o ? o->find(column) : nullptr;
    // A row that is not an object has no columns and takes the default's answer too.
    if (v ? queryMatches(v, value, qop) : defaultMatches) {
      out.push_back(row);
      if (firstOnly) break;
    }
  }
  return out;
}

rt::Value StateListBase::getItemObj(std::string_view column, const rt::Value& value, std::string_view op) const {
  auto found = query(column, value, op, true);
  return found.empty() ? rt::Value() : found.front();
}

std::vector<rt::Value> StateListBase::getListObj(std::string_view column, const rt::Value& value,
                                                 std::string_view op) const {
  return query(column, value, op, false);
}

// Combines the results strictly from left to right, with no precedence of AND over OR. With
// results {1,2}, {2,3}, {3} and flags (unused, true, false), the first two give {2} and the third
// then widens it to {2,3}.
std::vector<rt::Value> combineChained(const std::vector<std::vector<rt::Value>>& results,
                                      const std::vector<bool>& andFlags) {
  std::vector<rt::Value> out;
  if (results.empty()) return out;
  out = results[0];
  for (size_t i = 1; i < results.size(); ++i) {
    // Flag i joins result i to everything before it, so flag 0 is not read; a missing flag means
    // OR.
    const bool keep = i < andFlags.size() && andFlags[i];
    if (keep) {
      std::unordered_set<const void*> in;
      // Identity decides membership, so two rows with equal contents remain different rows.
      for (const auto& r : results[i]) in.insert(lib::referenceIdentity(r));
      std::erase_if(out, [&](const rt::Value& r) { return !in.contains(lib::referenceIdentity(r)); });
    } else {
      out.insert(out.end(), results[i].begin(), results[i].end());
    }
  }
  std::unordered_set<const void*> seen;
  // The first occurrence is kept, which preserves order and removes the repeats that the OR branch
  // appends.
  std::erase_if(out, [&](const rt::Value& r) { return !seen.insert(lib::referenceIdentity(r)).second; });
  return out;
}

std::vector<rt::Value> StateListBase::getListArrObj(const std::vector<std::string>& columns,
                                                    const std::vector<rt::Value>& values,
                                                    const std::vector<std::string>& ops,
                                                    const std::vector<bool>& andFlags) const {
  std::vector<std::vector<rt::Value>> results;
  // The columns set the number of conditions. A missing value is compared as undefined and a
  // missing operator counts as "==".
  for (size_t i = 0; i < columns.size(); ++i)
    results.push_back(getListObj(columns[i], i < values.size() ? values[i] : rt::Value(),
                                 i < ops.size() ? std::string_view(ops[i]) : std::string_view("==")));
  return combineChained(results, andFlags);
}

bool StateListBase::indexCurrent(size_t length) const {
  const auto& keys = element_->keyList();
  // The check covers the row count and the key columns, not the rows themselves. A class without
  // keys also gives false, and createPointer then does nothing for it.
  if (keys.empty() || lib::ObjectPointer::indexedLength(info_) != length) return false;
  return std::all_of(keys.begin(), keys.end(),
                     [&](const std::string& k) { return lib::ObjectPointer::hasArrayKey(info_, k); });
}

void StateListBase::addRow(const std::shared_ptr<rt::Object>& row) {
  // An index that matches the array takes the new row alone; one changed by other means is rebuilt.
  const bool current = indexCurrent(info_->size());
  // A null row is added as a new empty object, so the list still grows by one.
  rt::Value added = row ? rt::Value(row) : rt::Value(rt::Object::create());
  // The index has to be checked before this push; afterwards the array is one row longer than an
  // index that was current, and the check would fail.
  info_->push(added);
  if (current) lib::ObjectPointer::appendRow(info_, added);
  else createPointer();
}

std::vector<rt::Value> StateListBase::rows() const { return std::as_const(*info_).items(); }

std::vector<rt::Value> StateListBase::clearRows() {
  // The rows are copied out first because the clear below empties the array in place, for everyone
  // who shares it.
  std::vector<rt::Value> out = std::as_const(*info_).items();
  info_->clear();
  createPointer();
  return out;
}

void StateListBase::notify() const {
  const rt::Value root = namedObject(bridge_);
  // The notice goes to the bridge's root object, not to the group; when the name yields no object,
  // nothing is sent.
  if (root.isReference()) frame::g::event().runEventData(root);
}

bool StateListBase::removeRow(const rt::Value& row) {
  // Taken before the removal, which changes the length that the check compares.
  const bool current = indexCurrent(info_->size());
  if (const rt::Object* target = row.asObject()) {
    // The array closes up the place at its next read, so a run of single deletes stays linear.
    if (!info_->removeObject(target)) return false;
  } else {
    auto& items = info_->items();
    const void* id = lib::referenceIdentity(row);
    auto it = std::find_if(items.begin(), items.end(), [&](const rt::Value& v) { return lib::referenceIdentity(v) == id; });
    if (it == items.end()) return false;
    // Only the first place holding the row is removed; a second one stays.
    items.erase(it);
  }
  // The row leaves the index alone when the index matched the array; a stale index is rebuilt.
  if (!current || !lib::ObjectPointer::removeRow(info_, row)) createPointer();
  return true;
}

rt::Value StateListBase::delItemRow(std::string_view column, const rt::Value& value, std::string_view op,
                                    bool notifyChange) {
  // The look-up also resolves the path, so the removal works on the same array that was searched.
  rt::Value row = getItemObj(column, value, op);
  // Nothing found or nothing removed gives an undefined value and sends no notice.
  if (row.isNullish() || !removeRow(row)) return rt::Value();
  if (notifyChange) notify();
  return row;
}

std::vector<rt::Value> StateListBase::delListRows(std::string_view column, const rt::Value& value,
                                                  std::string_view op, bool notifyChange) {
  // The matches are a separate vector, so removing rows from the array does not disturb the loops
  // over them.
  std::vector<rt::Value> matches = getListObj(column, value, op);
  std::vector<rt::Value> removed;
  if (notifyChange) {
    // Each notice sees the array with that row gone, so rows leave one at a time.
    for (const rt::Value& row : matches) {
      if (!removeRow(row)) continue;
      removed.push_back(row);
      notify();
    }
    // One closing notice follows the notices for the single rows: three removed rows send four.
    if (!removed.empty()) notify();
    return removed;
  }
  // Without notices the array is filtered in one pass, so removing many rows stays linear. A row held
  // twice is matched twice; each match takes one place, the first still there.
  std::unordered_map<const void*, size_t> wanted;
  // Counts how many places each row may give up. If the matches hold row A twice and row B once, A
  // gets 2 and B gets 1.
  for (const rt::Value& row : matches) ++wanted[lib::referenceIdentity(row)];
  std::unordered_map<const void*, size_t> taken;
  std::erase_if(info_->items(), [&](const rt::Value& v) {
    auto it = wanted.find(lib::referenceIdentity(v));
    if (it == wanted.end() || it->second == 0) return false;
    --it->second;
    // Records what really left the array, since a match may no longer be in it.
    ++taken[it->first];
    return true;
  });
  // Builds the result in the order of the matches, leaving out those for which no place was
  // removed.
  for (const rt::Value& row : matches) {
    auto it = taken.find(lib::referenceIdentity(row));
    if (it == taken.end() || it->second == 0) continue;
    --it->second;
    removed.push_back(row);
  }
  // One refresh serves the whole batch, and none is needed when the array did not change.
  if (!removed.empty()) createPointer();
  return removed;
}

}  // namespace model
