#pragma once
// The description of one row model class (a configuration table's row) that the generator emits: its
// columns in schema order and its key columns.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/FieldType.h"

namespace model {

struct RowColumn {
  std::string name;
  FieldType type;
};

class RowClass {
 public:
  // absentIsNull: an absent column reads as no value converted to its type (no text for a text column)
  // instead of the zero of its type.
  RowClass(std::string name, std::vector<std::string> keyList, std::vector<RowColumn> columns, bool absentIsNull = false);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& keyList() const { return keyList_; }
  const std::vector<RowColumn>& columns() const { return columns_; }
  const RowColumn& column(size_t i) const { return columns_[i]; }
  const RowColumn* find(std::string_view name) const;
  // What a row lacking the column reads.
  rt::Value absentValue(const RowColumn& c) const;

 private:
  std::string name_;
  std::vector<std::string> keyList_;
  std::vector<RowColumn> columns_;
  std::unordered_map<std::string_view, size_t> index_;
  bool absentIsNull_;
};

}  // namespace model
