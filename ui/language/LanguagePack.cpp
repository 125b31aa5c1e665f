/*
 * Builds the typed pack record from a value whose members are objects and lists. Sections are read
 * independently, so one that is missing or of the wrong type leaves its container empty while the
 * others still load. The small readers at the top settle what absence means for each type: an
 * empty string for texts, no value for flags and numbers.
 */
#include "ui/language/LanguagePack.h"

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace ui {
namespace {

std::string textAt(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  return v && !v->isNullish() ? v->toString() : std::string();
}
// Only undefined counts as absent here; an explicit null is converted to a flag. numberAt differs
// and treats null as absent too.
std::optional<bool> flagAt(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || v->isUndefined()) return std::nullopt;
  return v->toBoolean();
}
std::optional<double> numberAt(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || v->isNullish()) return std::nullopt;
  return v->toNumber();
}
const rt::Object* member(const rt::Object& pack, std::string_view key) {
  const rt::Value* v = pack.find(key);
  return v ? v->asObject() : nullptr;
}

}  // namespace

// A value that is not an object gives an empty pack, never a null pointer.
std::shared_ptr<LanguagePack> LanguagePack::fromObject(const rt::Value& value) {
  auto pack = std::make_shared<LanguagePack>();
  const rt::Object* o = value.asObject();
  if (!o) return pack;
  if (const rt::Object* fonts = member(*o, "font")) {
    for (const auto& [id, v] : fonts->entries()) {
      const rt::Object* f = v.asObject();
      if (!f) continue;
      FontRecord r;
      r.url = textAt(*f, "url");
      r.classAllName = textAt(*f, "classAllName");
      r.register_ = flagAt(*f, "register");
      r.embed = flagAt(*f, "embed");
      pack->font.emplace(id, std::move(r));
    }
  }
  if (const rt::Object* formats = member(*o, "format")) {
    for (const auto& [id, v] : formats->entries())
      if (const rt::Object* f = v.asObject()) pack->format.emplace(id, StyleRecord::fromObject(*f));
  }
  if (const rt::Object* texts = member(*o, "str")) {
    for (const auto& [id, v] : texts->entries()) {
      // The id is kept in all three cases: an object becomes a style record, null or undefined
      // becomes the empty alternative, and a plain value is stored as its text, so the number 12
      // becomes "12".
      if (const rt::Object* s = v.asObject())
        pack->str.emplace(id, StyleRecord::fromObject(*s));
      else if (v.isNullish())
        pack->str.emplace(id, std::monostate());
      else
        pack->str.emplace(id, v.toString());
    }
  }
  if (const rt::Object* images = member(*o, "img")) {
    for (const auto& [id, v] : images->entries()) {
      const rt::Object* i = v.asObject();
      if (!i) continue;
      ImageRecord r;
      r.url = textAt(*i, "url");
      r.x = numberAt(*i, "x");
      r.y = numberAt(*i, "y");
      // Data still held as bytes is not decoded here: such an image is shown through its url.
      if (const rt::Value* d = i->find("data")) r.data = d->nativeRef<rt::BitmapData>();
      pack->img.emplace(id, std::move(r));
    }
  }
  if (const rt::Value* amf = o->find("amf"); amf && amf->asArray()) {
    const rt::Array& list = *amf->asArray();
    for (size_t i = 0; i < list.size(); ++i) pack->amf.push_back(list.get(i).toString());
  }
  // Entries that are not objects are skipped, so a position here need not match the same position
  // in amf.
  if (const rt::Value* arr = o->find("arr"); arr && arr->asArray()) {
    const rt::Array& list = *arr->asArray();
    for (size_t i = 0; i < list.size(); ++i)
      if (list.get(i).asObject()) pack->arr.push_back(list.get(i).objectRef());
  }
  return pack;
}

}  // namespace ui
