#pragma once
// StateList<T>: the state list of the group-bound model T, the element views handed out being unbound
// views of T over the rows (a write through one changes the row in the list at once). Generated list
// classes (`PropsModel_ArrayLib`) derive from it and only add their defaults.
//
// EXAMPLE:
//   auto props = info.props();
//   if (auto item = props.getItem("serverId", 5)) item->setCount(item->count() + 1);
//   props.delItem("serverId", 5);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/StateListBase.h"

namespace model {

template <typename T>
class StateList : public StateListBase {
 public:
  explicit StateList(std::shared_ptr<rt::Array> array = nullptr, std::string bridge = T::modelClass().defaultBridge(),
                     std::string group = "")
      : StateListBase(T::modelClass(), std::move(array), std::move(bridge), std::move(group)) {}

  StateList& setGroupInfo(std::string bridge = T::modelClass().defaultBridge(), std::string group = "") {
    setGroupInfoBase(std::move(bridge), std::move(group));
    return *this;
  }
  StateList& setArray(std::shared_ptr<rt::Array> array = nullptr) {
    setArrayBase(std::move(array));
    return *this;
  }
  // Appends the view's object itself, by reference. No notice.
  void addItem(const T& item) { addRow(item.getObject()); }

  std::vector<T> getAll() const { return wrap(rows()); }
  // The views of every row, after which the array is emptied in place. No notice.
  std::vector<T> delAll() { return wrap(clearRows()); }
  std::optional<T> delItem(std::string_view column, const rt::Value& value, std::string_view op = "==",
                           bool notify = false) {
    return wrapOne(delItemRow(column, value, op, notify));
  }
  std::vector<T> delList(std::string_view column, const rt::Value& value, std::string_view op = "==",
                         bool notify = false) {
    return wrap(delListRows(column, value, op, notify));
  }
  std::optional<T> getItem(std::string_view column, const rt::Value& value, std::string_view op = "==") const {
    return wrapOne(getItemObj(column, value, op));
  }
  std::vector<T> getList(std::string_view column, const rt::Value& value, std::string_view op = "==") const {
    return wrap(getListObj(column, value, op));
  }
  std::vector<T> getListArr(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                            const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const {
    return wrap(getListArrObj(columns, values, ops, andFlags));
  }
  std::optional<T> getItemArr(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                              const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const {
    auto rows = getListArrObj(columns, values, ops, andFlags);
    return rows.empty() ? std::nullopt : wrapOne(rows.front());
  }

 private:
  static T view(const rt::Value& row) { return T(row.objectRef(), T::modelClass().defaultBridge(), ""); }
  static std::optional<T> wrapOne(const rt::Value& row) {
    if (row.isNullish()) return std::nullopt;
    return view(row);
  }
  static std::vector<T> wrap(const std::vector<rt::Value>& rows) {
    std::vector<T> out;
    out.reserve(rows.size());
    for (const auto& r : rows) out.push_back(view(r));
    return out;
  }
};

}  // namespace model
