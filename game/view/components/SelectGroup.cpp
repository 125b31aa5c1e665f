/*
 * Keeps a list of distinct members and switches them through changeStatus. Calling setSelected
 * here instead would loop, as a grouped tab's setSelected(true) goes back to selectObj.
 */
#include "game/view/components/SelectGroup.h"

#include <algorithm>

namespace view::components {

void SelectGroup::addObj(const std::shared_ptr<ISelected>& obj) {
  if (!obj || hasObj(obj)) return;
  obj->setGroup(std::dynamic_pointer_cast<ISelectGroup>(sharedAs(this)));
  objArr_.push_back(obj);
}

bool SelectGroup::hasObj(const std::shared_ptr<ISelected>& obj) const {
  return std::find(objArr_.begin(), objArr_.end(), obj) != objArr_.end();
}

bool SelectGroup::delObj(const std::shared_ptr<ISelected>& obj) {
  auto it = std::find(objArr_.begin(), objArr_.end(), obj);
  if (it == objArr_.end()) return false;
  objArr_.erase(it);
  return true;
}

void SelectGroup::selectObj(const std::shared_ptr<ISelected>& obj) {
  // The chosen member goes on before the others go off, so two can be on for a moment; a null obj
  // skips this and turns everyone off.
  if (obj && hasObj(obj)) obj->changeStatus(true);
  auto members = objArr_;  // a member's redraw may call back into the group
  for (const auto& m : members)
    if (m != obj) m->changeStatus(false);
}

void SelectGroup::unSelectObj(const std::shared_ptr<ISelected>& obj) {
  if (hasObj(obj)) obj->changeStatus(false);
}

void SelectGroup::unSelectAll() {
  auto members = objArr_;
  for (const auto& m : members) m->changeStatus(false);
}

}  // namespace view::components
