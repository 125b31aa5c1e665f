#pragma once
// VarsBase: a component's option object. Options live in one plain object (`vars`) that the skin reads
// live; an option is present once set and setting none (std::nullopt) removes it, so a skin can tell an
// absent option from one set to false.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/Rectangle.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace ui {

class VarsBase {
 public:
  VarsBase() : vars_(rt::Object::create()) {}

  const std::shared_ptr<rt::Object>& vars() const { return vars_; }
  bool has(std::string_view key) const { return vars_->has(key); }
  rt::Value get(std::string_view key) const { return vars_->get(key); }
  // None (or a nullish value) removes the option.
  void setOption(std::string_view key, std::optional<rt::Value> value) {
    if (!value || value->isNullish()) {
      vars_->remove(key);
    } else {
      vars_->set(key, std::move(*value));
    }
  }

 private:
  std::shared_ptr<rt::Object> vars_;
};

// Reading helpers for skins: an option counts as true only when present and true.
bool optionIsTrue(const rt::Object* vars, std::string_view key);
// A flag option's truth when present, `absent` otherwise.
bool optionFlag(const rt::Object* vars, std::string_view key, bool absent);
// A numeric option, when present.
std::optional<double> optionNumber(const rt::Object* vars, std::string_view key);

// Rectangles travel in options as plain objects with x, y, width and height, as the platform's do.
rt::Value rectangleValue(const rt::Rectangle& r);
// The rectangle an option value holds, or none for any value that is not an object.
std::optional<rt::Rectangle> rectangleOf(const rt::Value& v);

}  // namespace ui

// Declares a chained setter and a getter for one option.
#define UI_KIT_OPTION(Self, name)                                 \
  Self& name(std::optional<rt::Value> v) {                        \
    setOption(#name, std::move(v));                               \
    return *this;                                                 \
  }                                                               \
  rt::Value name() const { return get(#name); }
