#pragma once
// Reading the sample player: members by name and records of the wire types filled from its rows. The
// scripts of every feature of the development server read the sample through these.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/net/Record.h"

namespace devserver {

// The member `key` of an object; undefined for anything else.
inline rt::Value at(const rt::Value& v, std::string_view key) {
  const rt::Object* o = v.asObject();
  return o ? o->get(key) : rt::Value();
}

// A member read as a whole number: what is not a finite number reads as `fallback`, and what lies outside
// the range of int64_t is clamped, so that a bad sample or fuzzed state never casts a NaN.
inline int64_t wholeNumber(const rt::Value& v, int64_t fallback = 0) {
  const double d = v.toNumber();
  if (!std::isfinite(d)) return fallback;
  if (d <= -9.2e18) return INT64_MIN;
  if (d >= 9.2e18) return INT64_MAX;
  return static_cast<int64_t>(d);
}

inline const rt::Array& arrayAt(const rt::Value& v, std::string_view key) {
  static const auto empty = rt::Array::create();
  const rt::Object* o = v.asObject();
  const rt::Array* child = o ? o->get(key).asArray() : nullptr;
  return child ? *child : *empty;
}

// Records of type T read by field name from the rows of an array.
template <typename T>
game::net::List<std::shared_ptr<T>> recordsOf(const rt::Array& rows) {
  auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
  for (size_t i = 0; i < rows.size(); ++i) {
    auto record = std::make_shared<T>();
    // The sample does not spell out list counts: they follow from the lists ("moEquipIDList" is counted
    // by "moEquipCount", "moCardList" by "moCardCount").
    rt::Value row = rows.get(i);
    if (rt::Object* o = row.asObject()) {
      for (const auto& [key, value] : std::vector(o->entries().begin(), o->entries().end())) {
        if (!value.asArray() || key.rfind("mo", 0) != 0) continue;
        for (std::string_view suffix : {"IDList", "List"}) {
          if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
          o->set(key.substr(0, key.size() - suffix.size()) + "Count", static_cast<int32_t>(value.asArray()->size()));
          break;
        }
      }
    }
    record->readObject(row);
    out->push_back(record);
  }
  return out;
}

}  // namespace devserver
