/*
 * Keeps an item's callback lists and runs the one that matches a state as that state is set.
 * setState picks the list and run calls it; after that the state is stored and stateStored is
 * told.
 */
#include "frame/loader/AbstractItemBase.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "frame/loader/ItemState.h"

namespace frame {

int32_t AbstractItemBase::objID = 0;

AbstractItemBase& AbstractItemBase::add(List& list, const rt::Function& f) {
  if (f && std::find(list.begin(), list.end(), f) == list.end()) list.push_back(f);
  return *this;
}

AbstractItemBase& AbstractItemBase::remove(List& list, const rt::Function& f) {
  std::erase(list, f);
  return *this;
}

void AbstractItemBase::run(List& list, bool keep) {
  if (list.empty()) return;
  // The calls go over a copy because a callback may add to, remove from or clear the list itself;
  // one removed during the run is still called.
  const List copy = list;
  for (const auto& f : copy) f();
  // Functions registered during the calls go with the list.
  if (!keep) list.clear();
}

void AbstractItemBase::setState(std::string_view state) {
  // A callback may dispose this object and drop its last holder.
  auto keep = shared_from_this();
  if (state == ItemState::START) run(start_, false);
  else if (state == ItemState::PROGRESS) run(progress_, true);
  else if (state == ItemState::FINISH) run(complete_, false);
  else if (state == ItemState::COMPLETE) run(allComplete_, false);
  else if (state == ItemState::ERROR) run(error_, false);
  // A state that matches none of the lists runs nothing but is stored all the same.
  state_ = std::string(state);
  stateStored(state);
}

void AbstractItemBase::dispose() {
  start_.clear();
  error_.clear();
  complete_.clear();
  allComplete_.clear();
  progress_.clear();
}

}  // namespace frame

RT_CLASS_WIDE_STATE([] { ::frame::AbstractItemBase::objID = 0; });
