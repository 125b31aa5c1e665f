#pragma once
// Configuration tables built in code: single tables from rows, or rows by table name and a registry over them. A change of the rows
// is seen by the next read(), which builds a new registry over new arrays of the same row objects (an
// array's key index is built once); a registry taken earlier keeps its tables, though edits of a row's
// columns reach it through the shared row.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"

namespace model::test {

inline std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> columns) {
  return rt::Object::create(columns);
}

// A table's array over the given rows (by reference).
inline std::shared_ptr<rt::Array> rows(std::initializer_list<std::shared_ptr<rt::Object>> list) {
  auto array = rt::Array::create();
  for (const auto& r : list) array->push(r);
  return array;
}

// A client-variables table of the given names and values.
inline ClientVarsConfigModel_ArrayLib varsTable(std::initializer_list<std::pair<std::string, std::string>> vars) {
  auto array = rt::Array::create();
  for (const auto& [name, value] : vars) array->push(row({{"name", name}, {"vars", value}}));
  return ClientVarsConfigModel_ArrayLib(array);
}

class ConfigRows {
 public:
  // Appends a row to the table.
  std::shared_ptr<rt::Object> add(const std::string& table, std::initializer_list<rt::Object::Entry> columns) {
    auto row = rt::Object::create(columns);
    tables_[table].push_back(row);
    changed_ = true;
    return row;
  }
  // The row of the table whose `key` column holds `id`, made when missing; `columns` are set on it.
  std::shared_ptr<rt::Object> upsert(const std::string& table, const std::string& key, const rt::Value& id,
                                     std::initializer_list<rt::Object::Entry> columns) {
    std::shared_ptr<rt::Object> row;
    for (const auto& r : tables_[table])
      if (const rt::Value* v = r->find(key); v && *v == id) row = r;
    if (!row) {
      row = add(table, {});
      row->set(key, id);
    }
    for (const auto& [name, value] : columns) row->set(name, value);
    return row;
  }
  // A client variable: the row named `name`, set to `value`.
  void var(const std::string& name, const std::string& value) {
    upsert("clientVarsConfig", "name", rt::Value(name), {{"vars", value}});
  }
  void clear(const std::string& table) {
    tables_.erase(table);
    changed_ = true;
  }

  const ReadModel& read() {
    if (changed_ || !current_) {
      auto tree = rt::Object::create();
      for (const auto& [name, rows] : tables_) {
        auto array = rt::Array::create();
        for (const auto& r : rows) array->push(r);
        tree->set(name, rt::Value(array));
      }
      built_.push_back(std::make_shared<ReadModel>(tree));
      current_ = built_.back();
      changed_ = false;
    }
    return *current_;
  }

 private:
  std::map<std::string, std::vector<std::shared_ptr<rt::Object>>> tables_;
  std::vector<std::shared_ptr<ReadModel>> built_;  // kept: watches hold the registry they were given
  std::shared_ptr<ReadModel> current_;
  bool changed_ = true;
};

}  // namespace model::test
