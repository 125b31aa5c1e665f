/*
 * Reads style records from value objects, writes them back, and lays one record over another. An
 * unset field means that the record says nothing about it: overlay then keeps the value beneath,
 * and toObject leaves the key out. The readers therefore have to separate an absent key from one
 * that holds an empty or zero value.
 */
#include "ui/language/StyleRecord.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace ui {
namespace {

// A present value replaces the old one whole, with no merging inside lists: one colour laid over a
// gradient of three leaves a single colour.
template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

// Null is read as a present, empty text, so in an overlay it blanks the text beneath. A null
// number, by contrast, counts as absent and changes nothing.
std::optional<std::string> textOf(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || v->isUndefined()) return std::nullopt;
  return v->isNull() ? std::string() : v->toString();
}
std::optional<bool> flagOf(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || v->isUndefined()) return std::nullopt;
  return v->toBoolean();
}
std::optional<double> numberOf(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || v->isNullish()) return std::nullopt;
  return v->toNumber();
}
// A list, or one value standing for a list of one.
std::vector<rt::Value> listOf(const rt::Value& v) {
  if (const rt::Array* a = v.asArray()) {
    std::vector<rt::Value> out;
    for (size_t i = 0; i < a->size(); ++i) out.push_back(a->get(i));
    return out;
  }
  return {v};
}

}  // namespace

void StyleRecord::overlay(const StyleRecord& o) {
  take(str, o.str);
  take(html, o.html);
  take(color, o.color);
  take(alpha, o.alpha);
  take(colorRotation, o.colorRotation);
  take(size, o.size);
  take(bold, o.bold);
  take(fontName, o.fontName);
  take(embed, o.embed);
  take(mbColor, o.mbColor);
  take(mbSize, o.mbSize);
  take(x, o.x);
  take(y, o.y);
  take(multiline, o.multiline);
  take(autoX, o.autoX);
  take(autoY, o.autoY);
  take(selete, o.selete);
  take(mouse, o.mouse);
}

int StyleRecord::outlineSize() const {
  // A size of 3 gives 3. An absent or zero size gives 2, and so does one that wholeNumberOf cannot
  // turn into an int.
  if (mbSize && *mbSize != 0)
    if (auto whole = rt::wholeNumberOf<int>(*mbSize)) return *whole;
  return 2;
}

StyleRecord StyleRecord::fromObject(const rt::Object& o) {
  StyleRecord r;
  r.str = textOf(o, "str");
  r.format = textOf(o, "format");
  r.html = flagOf(o, "html");
  // A single value becomes a list of one. An empty array gives a list that is present but has no
  // elements, so a set colour does not guarantee a first entry; the same holds for alpha below.
  if (const rt::Value* v = o.find("color"); v && !v->isNullish()) {
    std::vector<uint32_t> colors;
    for (const auto& c : listOf(*v)) colors.push_back(c.toUint32());
    r.color = std::move(colors);
  }
  if (const rt::Value* v = o.find("alpha"); v && !v->isNullish()) {
    std::vector<double> alphas;
    for (const auto& a : listOf(*v)) alphas.push_back(a.toNumber());
    r.alpha = std::move(alphas);
  }
  r.colorRotation = numberOf(o, "colorRotation");
  r.size = numberOf(o, "size");
  r.bold = flagOf(o, "bold");
  r.fontId = textOf(o, "fontId");
  r.fontName = textOf(o, "fontName");
  r.embed = flagOf(o, "embed");
  // Kept as a number instead of going through toUint32 like the text colours, so a negative value
  // survives and hasOutline can read it as no outline.
  r.mbColor = numberOf(o, "mbColor");
  r.mbSize = numberOf(o, "mbSize");
  r.x = numberOf(o, "x");
  r.y = numberOf(o, "y");
  // Values other than 1 and -1 become 0, so 2 is stored as 0. That 0 is still present and replaces
  // a 1 beneath it in an overlay.
  if (auto m = numberOf(o, "multiline")) r.multiline = *m == 1 ? 1 : *m == -1 ? -1 : 0;
  r.autoX = flagOf(o, "autoX");
  r.autoY = flagOf(o, "autoY");
  r.selete = flagOf(o, "selete");
  r.mouse = flagOf(o, "mouse");
  return r;
}

rt::Value StyleRecord::toObject() const {
  auto o = rt::Object::create();
  auto put = [&](std::string_view key, const auto& field) {
    if (field) o->set(key, rt::Value(*field));
  };
  put("str", str);
  put("format", format);
  put("html", html);
  // Lists are written as arrays even with one element, so a colour read from a single value comes
  // back as an array of one. fromObject accepts both forms.
  if (color) {
    auto a = rt::Array::create();
    for (uint32_t c : *color) a->push(rt::Value(c));
    o->set("color", rt::Value(a));
  }
  if (alpha) {
    auto a = rt::Array::create();
    for (double v : *alpha) a->push(rt::Value(v));
    o->set("alpha", rt::Value(a));
  }
  put("colorRotation", colorRotation);
  put("size", size);
  put("bold", bold);
  put("fontId", fontId);
  put("fontName", fontName);
  put("embed", embed);
  put("mbColor", mbColor);
  put("mbSize", mbSize);
  put("x", x);
  put("y", y);
  put("multiline", multiline);
  put("autoX", autoX);
  put("autoY", autoY);
  put("selete", selete);
  put("mouse", mouse);
  return rt::Value(o);
}

}  // namespace ui
