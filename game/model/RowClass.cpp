/*
 * Keeps a row's column list with a name index over it, and decides what a missing column reads as.
 */
#include "game/model/RowClass.h"

namespace model {

RowClass::RowClass(std::string name, std::vector<std::string> keyList, std::vector<RowColumn> columns,
                   bool absentIsNull)
    : name_(std::move(name)), keyList_(std::move(keyList)), columns_(std::move(columns)), absentIsNull_(absentIsNull) {
  // The keys view the names inside columns_, which must therefore stay unchanged.
  for (size_t i = 0; i < columns_.size(); ++i) index_.emplace(columns_[i].name, i);
}

const RowColumn* RowClass::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &columns_[it->second];
}

rt::Value RowClass::absentValue(const RowColumn& c) const {
  // For a text column the flag chooses between null and a string; a U32 column reads 0 either way.
  return absentIsNull_ ? convertField(c.type, rt::Value::null()) : zeroOf(c.type);
}

}  // namespace model
