/*
 * Reads row columns through their class description, converting on each read and caching nothing.
 */
#include "game/model/RowView.h"

namespace model {

rt::Value RowView::read(size_t i) const {
  const RowColumn& c = cls_->column(i);
  // A view without a row treats each column as absent.
  const rt::Value* v = row_ ? row_->find(c.name) : nullptr;
  return v ? convertField(c.type, *v) : cls_->absentValue(c);
}

std::string RowView::readText(size_t i) const {
  const rt::Value v = read(i);
  const auto s = v.asString();
  // Null text comes back as an empty string here.
  return s ? std::string(*s) : std::string();
}

rt::Value RowView::get(std::string_view column) const {
  const RowColumn* c = cls_->find(column);
  if (!c) return rt::Value();
  // find points into columns(), so the distance from its start is the index: 2 for the third
  // column.
  return read(static_cast<size_t>(c - cls_->columns().data()));
}

}  // namespace model
