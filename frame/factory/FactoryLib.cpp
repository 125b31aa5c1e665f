#include "frame/factory/FactoryLib.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "frame/factory/FactoryManage.h"

namespace frame {
namespace {

bool same(const std::weak_ptr<void>& a, const std::shared_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool FactoryLib::start = true;
uint32_t FactoryLib::error = 0;

FactoryLib::FactoryLib(uint32_t length) {
  if (!start) return;
  hasStores_ = true;
  if (length != 0) length_ = length;
}

void FactoryLib::newObj(const std::shared_ptr<void>& object) {
  if (!start || !hasStores_ || !FactoryManage::config_saveAll || !object) return;
  std::erase_if(made_, [](const std::weak_ptr<void>& w) { return w.expired(); });
  made_.push_back(object);
}

std::shared_ptr<void> FactoryLib::instance() {
  if (!start || !hasStores_) return nullptr;
  if (!stack_.empty()) {
    std::shared_ptr<void> top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }
  while (!overflow_.empty()) {
    std::shared_ptr<void> any = overflow_.back().lock();
    overflow_.pop_back();
    if (any) return any;
  }
  return nullptr;
}

bool FactoryLib::holds(const std::shared_ptr<void>& object) const {
  for (const auto& s : stack_)
    if (s == object) return true;
  for (const auto& w : overflow_)
    if (same(w, object)) return true;
  return false;
}

void FactoryLib::prune() {
  std::erase_if(overflow_, [](const std::weak_ptr<void>& w) { return w.expired(); });
}

void FactoryLib::recover(const std::shared_ptr<void>& object) {
  if (!start || !hasStores_ || !object) return;
  prune();
  if (holds(object)) return;
  if (stack_.size() < length_) stack_.push_back(object);
  else overflow_.push_back(object);
}

void FactoryLib::del(const std::shared_ptr<void>& object) {
  if (start && hasStores_ && object) {
    std::erase(stack_, object);
    std::erase_if(overflow_, [&](const std::weak_ptr<void>& w) { return w.expired() || same(w, object); });
  }
  ++error;
}

void FactoryLib::setLength(uint32_t length) {
  if (length == length_) return;
  length_ = length;
  if (start && hasStores_ && stack_.size() > length_) {
    for (size_t i = length_; i < stack_.size(); ++i) overflow_.push_back(stack_[i]);
    stack_.resize(length_);
  }
}

size_t FactoryLib::overflowCount() const {
  return static_cast<size_t>(
      std::count_if(overflow_.begin(), overflow_.end(), [](const std::weak_ptr<void>& w) { return !w.expired(); }));
}

size_t FactoryLib::madeCount() const {
  return static_cast<size_t>(
      std::count_if(made_.begin(), made_.end(), [](const std::weak_ptr<void>& w) { return !w.expired(); }));
}

}  // namespace frame

RT_CLASS_WIDE_STATE([] { ::frame::FactoryLib::start = true; ::frame::FactoryLib::error = 0; });
