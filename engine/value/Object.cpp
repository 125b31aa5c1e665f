#include "engine/value/Object.h"

#include <tuple>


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
  written();
  if (Value* v = find(key)) {
    *v = std::move(value);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
  enterLast();
}

void Object::setNew(std::string_view key, Value value) {
  written();
  entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::move(value)));
  enterLast();
}

void Object::enterLast() {
  if (!index_.empty()) {
    index_.emplace(entries_.back().first, entries_.size() - 1);
  } else if (entries_.size() > kLinearLimit) {
    index_.reserve(entries_.size() * 2);
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }
}

bool Object::remove(std::string_view key) {
  const size_t at = indexOf(key);
  if (at == kNotFound) return false;
  written();
  // The index entry goes first: key may view the text of the entry being removed.
  if (!index_.empty()) index_.erase(index_.find(key));
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  if (index_.empty()) return true;
  // Only the entries after the removed one move; removing the last key is constant time.
  for (size_t i = at; i < entries_.size(); ++i) index_.find(entries_[i].first)->second = i;
  return true;
}

void Object::reserve(size_t count) { entries_.reserve(count); }

void Object::clear() {
  written();
  entries_.clear();
  index_.clear();
}

std::vector<std::string> Object::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

size_t Object::indexOf(std::string_view key) const {
  if (index_.empty()) {
    // Length and first byte before the full compare: most keys of a row differ in one of them.
    for (size_t i = 0; i < entries_.size(); ++i) {
      const std::string& k = entries_[i].first;
      if (k.size() == key.size() && (key.empty() || k[0] == key[0]) && k == key) return i;
    }
    return kNotFound;
  }
  auto it = index_.find(key);
  return it == index_.end() ? kNotFound : it->second;
}

Value* Object::find(std::string_view key) {
  const size_t at = indexOf(key);
  return at == kNotFound ? nullptr : &entries_[at].second;
}

const Value* Object::find(std::string_view key) const {
  const size_t at = indexOf(key);
  return at == kNotFound ? nullptr : &entries_[at].second;
}

std::shared_ptr<Object> Object::clone() const { return std::make_shared<Object>(*this); }

}  // namespace rt
