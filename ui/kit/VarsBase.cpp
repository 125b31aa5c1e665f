/*
 * Reads options from a plain object with differing strictness, and converts rectangles to such
 * objects and back. The option readers accept a null object and treat it as having no options.
 */
#include "ui/kit/VarsBase.h"

#include "engine/display/Rectangle.h"
#include "engine/value/Object.h"

namespace ui {

bool optionIsTrue(const rt::Object* vars, std::string_view key) {
  if (!vars) return false;
  const rt::Value* v = vars->find(key);
  // Only a real boolean counts: a stored number 1 is false here, while optionFlag() converts it
  // and gives true.
  return v && v->isBoolean() && v->toBoolean();
}

bool optionFlag(const rt::Object* vars, std::string_view key, bool absent) {
  const rt::Value* v = vars ? vars->find(key) : nullptr;
  return v && !v->isNullish() ? v->toBoolean() : absent;
}

std::optional<double> optionNumber(const rt::Object* vars, std::string_view key) {
  const rt::Value* v = vars ? vars->find(key) : nullptr;
  if (!v || v->isNullish()) return std::nullopt;
  // A present value that is no number can come out as NaN, so callers check for that as well as
  // for none.
  return v->toNumber();
}

rt::Value rectangleValue(const rt::Rectangle& r) {
  auto o = rt::Object::create();
  o->set("x", r.x);
  o->set("y", r.y);
  o->set("width", r.width);
  o->set("height", r.height);
  return rt::Value(o);
}

std::optional<rt::Rectangle> rectangleOf(const rt::Value& v) {
  const rt::Object* r = v.asObject();
  if (!r) return std::nullopt;
  return rt::Rectangle(r->get("x").toNumber(), r->get("y").toNumber(), r->get("width").toNumber(),
                       r->get("height").toNumber());
}

}  // namespace ui
