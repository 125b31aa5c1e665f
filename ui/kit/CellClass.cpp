/*
 * Keeps one table of cell classes by name for the whole program, filled by add() and read by
 * find().
 */
#include "ui/kit/CellClass.h"

#include "engine/base/ClassWideState.h"

#include <string>
#include <unordered_map>

namespace ui {
namespace {

std::unordered_map<std::string, CellClass>& named() {
  // Built on first use, so add() also works during static initialisation.
  static std::unordered_map<std::string, CellClass> table;
  return table;
}

}  // namespace

void CellClass::add(const CellClass& cellClass) {
  // Empty classes are ignored; a repeated name replaces the earlier entry.
  if (cellClass) named()[std::string(cellClass.name())] = cellClass;
}

CellClass CellClass::find(std::string_view dottedName) {
  auto it = named().find(std::string(dottedName));
  return it == named().end() ? CellClass() : it->second;
}

void CellClass::resetForTesting() { named().clear(); }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::CellClass::resetForTesting);
