#pragma once
// TableList<R>: the table list of the row class R (a row model, or one of the few group-bound models used
// as table rows). Generated table classes (`RoleCardModel_ArrayLib`) derive from it.
//
// EXAMPLE:
//   RoleCardModel_ArrayLib cards(tableArray);        // indexes the key columns once
//   if (auto row = cards.getItem("card_id", 1001)) use(row->Cquality());

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/TableListBase.h"

namespace model {

template <typename R>
class TableList : public TableListBase {
 public:
  explicit TableList(std::shared_ptr<rt::Array> array = nullptr, const RowClass* absentDefaults = nullptr)
      : TableListBase(std::move(array), R::keyList(), absentDefaults) {}

  std::vector<R> getAll() const { return wrap(rows()); }
  std::optional<R> getItem(std::string_view column, const rt::Value& value, std::string_view op = "==") const {
    return wrapOne(getItemObj(column, value, op));
  }
  std::vector<R> getList(std::string_view column, const rt::Value& value, std::string_view op = "==") const {
    return wrap(getListObj(column, value, op));
  }
  std::vector<R> getListArr(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                            const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const {
    return wrap(getListArrObj(columns, values, ops, andFlags));
  }
  std::optional<R> getItemArr(const std::vector<std::string>& columns, const std::vector<rt::Value>& values,
                              const std::vector<std::string>& ops, const std::vector<bool>& andFlags) const {
    auto rows = getListArrObj(columns, values, ops, andFlags);
    return rows.empty() ? std::nullopt : wrapOne(rows.front());
  }

 private:
  static std::optional<R> wrapOne(const rt::Value& row) {
    if (row.isNullish()) return std::nullopt;
    return R::fromRow(row.objectRef());
  }
  static std::vector<R> wrap(const std::vector<rt::Value>& rows) {
    std::vector<R> out;
    out.reserve(rows.size());
    for (const auto& r : rows) out.push_back(R::fromRow(r.objectRef()));
    return out;
  }
};

}  // namespace model
