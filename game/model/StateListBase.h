#pragma once
// The behaviour of every state list: a read-write view over one array of row objects of the player or
// device state, with queries under the eight operators and a key index that belongs to the array (shared
// by every list over it). The index is built at construction and by createPointer; adding and removing
// rows through the list keep it by entering or taking out those rows alone, and rebuild it when it no
// longer matches the array. A key changed through a row view leaves it stale until the next rebuild (every
// list made over the array is one), as the callers expect. A new list over an array that did not change
// takes its index in constant time, so a fresh view per look-up costs what a held one does.
// StateList<T> wraps the rows in views of T.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Value.h"
#include "game/model/ModelClass.h"
#include "game/model/QueryOperator.h"

namespace model {

class StateListBase {
 public:
  // The held array; not resolved again.
  const std::shared_ptr<rt::Array>& getArray() const { return info_; }
  const std::string& bridgeName() const { return bridge_; }
  const std::string& groupName() const { return group_; }
  bool bound() const { return !bridge_.empty() && !group_.empty(); }

  // Rebuilds the key index over the held array (nothing without key columns); an index built over the same
  // rows holding the same key values is kept, as a rebuild would give it again.
  void createPointer();

  // The first matching row object, or undefined.
  rt::Value getItemObj(std::string_view column, const rt::Value& value, std::string_view op = "==") const;
  // Every matching row object, in array order.
  std::vector<rt::Value> getListObj(std::string_view column, const rt::Value& value,
                                    std::string_view op = "==") const;
  // The chained query: the first condition's rows, each later one kept in (and-flag) or appended,
  // repeats dropped. No condition gives nothing.
  std::vector<rt::Value> getListArrObj(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                                       const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const;

 protected:
  StateListBase(const ModelClass& element, std::shared_ptr<rt::Array> array, std::string bridge, std::string group);

  void setGroupInfoBase(std::string bridge, std::string group);
  void setArrayBase(std::shared_ptr<rt::Array> array);
  void addRow(const std::shared_ptr<rt::Object>& row);
  std::vector<rt::Value> rows() const;
  std::vector<rt::Value> clearRows();
  rt::Value delItemRow(std::string_view column, const rt::Value& value, std::string_view op, bool notify);
  std::vector<rt::Value> delListRows(std::string_view column, const rt::Value& value, std::string_view op,
                                     bool notify);
  const ModelClass& element() const { return *element_; }

 private:
  void resolve() const;
  // The array's index holds every key column and `length` rows.
  bool indexCurrent(size_t length) const;
  // Takes the row out of the array and its index; false when the row is not in the array.
  bool removeRow(const rt::Value& row);
  void notify() const;
  bool isKey(std::string_view column) const;
  std::vector<rt::Value> query(std::string_view column, const rt::Value& value, std::string_view op,
                               bool firstOnly) const;

  const ModelClass* element_;
  mutable std::shared_ptr<rt::Array> info_;
  std::string bridge_;
  std::string group_;
};

// The chained combination shared by state and table lists.
std::vector<rt::Value> combineChained(const std::vector<std::vector<rt::Value>>& results,
                                      const std::vector<bool>& andFlags);

}  // namespace model
