/*
 * Answers row queries over one table array, either through the key index that lib::ObjectPointer
 * keeps for the array or by walking its rows. The constructor makes sure the index exists, scan
 * picks the route, and the public queries differ only in the callback they hand to scan and in
 * whether it stops at the first hit. Chained queries run one full query per condition and leave
 * the merging to combineChained.
 */
#include "game/model/TableListBase.h"

#include <algorithm>

#include "engine/value/Object.h"
#include "game/model/QueryOperator.h"
#include "game/model/StateListBase.h"
#include "lib/data/ObjectPointer.h"

namespace model {

std::shared_ptr<rt::Array> tableArray(const rt::Object* tree, std::string_view name) {
  if (tree == nullptr) return nullptr;
  const rt::Value* v = tree->find(name);
  if (v == nullptr || !v->isArray()) return nullptr;
  return v->arrayRef();
}

// Only the address of keyList is kept, so the vector must outlive the list.
TableListBase::TableListBase(std::shared_ptr<rt::Array> array, const std::vector<std::string>& keyList,
                             const RowClass* absentDefaults)
    : info_(std::move(array)), keyList_(&keyList), absentDefaults_(absentDefaults) {
  // The index belongs to the array, so a further list over the same array reuses it instead of
  // building it again.
  if (info_ && !keyList.empty() && !lib::ObjectPointer::hasArray(info_))
    lib::ObjectPointer::createArrayKeyList(info_, keyList);
}

std::vector<rt::Value> TableListBase::rows() const { return info_ ? info_->items() : std::vector<rt::Value>{}; }

// Take is a template parameter so that getItemObj can store a single row without a vector. An
// unknown operator or a null array ends the scan before take is called.
template <typename Take>
void TableListBase::scan(std::string_view column, const rt::Value& value, std::string_view op, bool firstOnly,
                         Take&& take) const {
  const QueryOperator qop = parseQueryOperator(op);
  if (!info_ || qop == QueryOperator::Invalid) return;
  // Only equality on a key column can use the index; a key column under another operator is still
  // scanned row by row.
  if (qop == QueryOperator::Equal && std::find(keyList_->begin(), keyList_->end(), column) != keyList_->end()) {
    if (firstOnly) {
      rt::Value row = lib::ObjectPointer::getArrayItem(info_, column, value);
      if (!row.isNullish()) take(row);
      return;
    }
    for (const rt::Value& row : lib::ObjectPointer::getArrayList(info_, column, value)) take(row);
    return;
  }
  // The answer is the same for each row lacking the column, so it is worked out once. With an
  // absent value of 0, "==" 0 lets those rows match and "==" 5 does not. A column unknown to
  // absentDefaults_ is compared as a null pointer.
  bool absentMatches = false;
  if (absentDefaults_) {
    const RowColumn* c = absentDefaults_->find(column);
    const rt::Value absent = c ? absentDefaults_->absentValue(*c) : rt::Value();
    absentMatches = queryMatches(c ? &absent : nullptr, value, qop);
  }
  for (const rt::Value& row : info_->items()) {
    const rt::Object* o = row.asObject();
    const rt::Value* v = o ? o->find(column) : nullptr;
    // An element that is not an object has no column either and takes the absent answer.
    if (v ? queryMatches(v, value, qop) : absentMatches) {
      take(row);
      if (firstOnly) break;
    }
  }
}

std::vector<rt::Value> TableListBase::query(std::string_view column, const rt::Value& value, std::string_view op,
                                            bool firstOnly) const {
  std::vector<rt::Value> out;
  scan(column, value, op, firstOnly, [&out](const rt::Value& row) { out.push_back(row); });
  return out;
}

// One row, looked up by the hundred in a fight: no list is made for it.
rt::Value TableListBase::getItemObj(std::string_view column, const rt::Value& value, std::string_view op) const {
  rt::Value found;
  scan(column, value, op, true, [&found](const rt::Value& row) { found = row; });
  return found;
}

std::vector<rt::Value> TableListBase::getListObj(std::string_view column, const rt::Value& value,
                                                 std::string_view op) const {
  return query(column, value, op, false);
}

std::vector<rt::Value> TableListBase::getListArrObj(const std::vector<std::string>& columns,
                                                    const std::vector<rt::Value>& values,
                                                    const std::vector<std::string>& ops,
                                                    const std::vector<bool>& andFlags) const {
  if (!info_) return {};
  std::vector<std::vector<rt::Value>> results;
  // The number of columns decides how many conditions run; a missing value becomes a default Value
  // and a missing operator "==".
  for (size_t i = 0; i < columns.size(); ++i)
    results.push_back(getListObj(columns[i], i < values.size() ? values[i] : rt::Value(),
                                 i < ops.size() ? std::string_view(ops[i]) : std::string_view("==")));
  return combineChained(results, andFlags);
}

}  // namespace model
