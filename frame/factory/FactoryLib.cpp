/*
 * Pools objects for reuse: recover() puts them back, instance() hands them out, most recently
 * returned first. Up to `length_` objects wait on a stack and the rest in an overflow set, used
 * once the stack is empty. With `start` off, nothing is stored or handed out.
 */
#include "frame/factory/FactoryLib.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "frame/factory/FactoryManage.h"

namespace frame {

bool FactoryLib::start = true;
uint32_t FactoryLib::error = 0;

// A length of 0 keeps the default. An object built while `start` is off has no stores, even if
// `start` is turned on later.
FactoryLib::FactoryLib(uint32_t length) {
  if (!start) return;
  hasStores_ = true;
  if (length != 0) length_ = length;
}

void FactoryLib::newObj(const std::shared_ptr<void>& object) {
  if (!start || !hasStores_ || !FactoryManage::config_saveAll || !object) return;
  made_.insert(object);
}

std::shared_ptr<void> FactoryLib::instance() {
  if (!start || !hasStores_) return nullptr;
  if (!stack_.empty()) {
    std::shared_ptr<void> top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }
  return overflow_.take();
}

void FactoryLib::recover(const std::shared_ptr<void>& object) {
  if (!start || !hasStores_ || !object) return;
  // The stack is at most `length` long; the overflow set is looked up once, however large (its insert
  // tells an object it holds already).
  if (std::find(stack_.begin(), stack_.end(), object) != stack_.end()) return;
  if (stack_.size() >= length_) overflow_.insert(object);
  else if (!overflow_.contains(object)) stack_.push_back(object);
}

void FactoryLib::del(const std::shared_ptr<void>& object) {
  if (start && hasStores_ && object) {
    std::erase(stack_, object);
    overflow_.erase(object);
  }
  ++error;
}

void FactoryLib::setLength(uint32_t length) {
  if (length == length_) return;
  length_ = length;
  if (start && hasStores_ && stack_.size() > length_) {
    // Shrinking from 5 to 3 moves the objects at positions 3 and 4 to the overflow set; growing
    // moves none back.
    for (size_t i = length_; i < stack_.size(); ++i) overflow_.insert(stack_[i]);
    stack_.resize(length_);
  }
}

size_t FactoryLib::overflowCount() const { return overflow_.liveCount(); }

size_t FactoryLib::madeCount() const { return made_.liveCount(); }

}  // namespace frame

RT_CLASS_WIDE_STATE([] { ::frame::FactoryLib::start = true; ::frame::FactoryLib::error = 0; });
