#pragma once
// The behaviour of every row model: a read-only typed view over one configuration-table row. A column the
// row lacks reads as the zero of its type; nothing is ever stored into the row. Generated row classes
// derive from it and add one typed getter per column.

#include <memory>
#include <string>
#include <string_view>

#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/RowClass.h"

namespace model {

class RowView {
 public:
  const std::shared_ptr<rt::Object>& getObject() const { return row_; }
  // A column by name, converted; undefined for a name that is no column.
  rt::Value get(std::string_view column) const;

 protected:
  RowView(const RowClass& cls, std::shared_ptr<rt::Object> row) : cls_(&cls), row_(std::move(row)) {}

  rt::Value read(size_t i) const;
  uint32_t readU32(size_t i) const { return read(i).toUint32(); }
  int32_t readI32(size_t i) const { return read(i).toInt32(); }
  double readReal(size_t i) const { return read(i).toNumber(); }
  std::string readText(size_t i) const;

 private:
  const RowClass* cls_;
  std::shared_ptr<rt::Object> row_;
};

}  // namespace model
