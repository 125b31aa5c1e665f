#pragma once
// The behaviour of every table list: a read-only view over one configuration table's array (possibly
// none, for a table missing from the data pack). Its key index is built once, when the array has none yet.
// A row lacking the queried column never matches, unless the list matches absent columns by the row
// model's zero (one table does). TableList<R> wraps the rows in views of R.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/RowClass.h"

namespace model {

// The array that the tree of tables holds under the table's name; none when the tree is none, lacks the
// table or holds something other than an array there (a table that is not an array of rows is missing).
std::shared_ptr<rt::Array> tableArray(const rt::Object* tree, std::string_view name);

class TableListBase {
 public:
  const std::shared_ptr<rt::Array>& getArray() const { return info_; }

  rt::Value getItemObj(std::string_view column, const rt::Value& value, std::string_view op = "==") const;
  std::vector<rt::Value> getListObj(std::string_view column, const rt::Value& value,
                                    std::string_view op = "==") const;
  std::vector<rt::Value> getListArrObj(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                                       const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const;

 protected:
  // absentDefaults: when set, a row lacking a column matches as if it held that column's absent value.
  TableListBase(std::shared_ptr<rt::Array> array, const std::vector<std::string>& keyList,
                const RowClass* absentDefaults = nullptr);
  std::vector<rt::Value> rows() const;

 private:
  template <typename Take>
  void scan(std::string_view column, const rt::Value& value, std::string_view op, bool firstOnly, Take&& take) const;
  std::vector<rt::Value> query(std::string_view column, const rt::Value& value, std::string_view op,
                               bool firstOnly) const;

  std::shared_ptr<rt::Array> info_;
  const std::vector<std::string>* keyList_;
  const RowClass* absentDefaults_;
};

}  // namespace model
