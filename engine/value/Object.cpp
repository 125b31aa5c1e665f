#include "engine/value/Object.h"

namespace rt {

std::shared_ptr<Object> Object::create(std::initializer_list<Entry> entries) {
  auto object = create();
  for (const auto& [key, value] : entries) object->set(key, value);
  return object;
}

Value Object::get(std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : Value();
}

void Object::set(std::string_view key, Value value) {
  if (Value* v = find(key)) {
    *v = std::move(value);
    return;
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.emplace_back(std::string(key), std::move(value));
}

bool Object::remove(std::string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  const size_t at = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  // Only the entries after the removed one move; removing the last key is constant time.
  for (size_t i = at; i < entries_.size(); ++i) index_.find(entries_[i].first)->second = i;
  return true;
}

void Object::clear() {
  entries_.clear();
  index_.clear();
}

std::vector<std::string> Object::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

Value* Object::find(std::string_view key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const Value* Object::find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::shared_ptr<Object> Object::clone() const { return std::make_shared<Object>(*this); }

}  // namespace rt
