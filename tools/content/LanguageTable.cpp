#include "tools/content/LanguageTable.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace content {
namespace {

std::vector<std::string> textList(const rt::Value& v) {
  std::vector<std::string> out;
  if (const rt::Array* a = v.asArray())
    for (size_t i = 0; i < a->size(); ++i) out.push_back(a->get(i).toString());
  return out;
}

// Tags the packs' own texts colour and break with.
bool hasMarkup(const std::string& text) {
  for (const char* tag : {"<font", "<b>", "<br", "<i>", "<u>", "</"})
    if (text.find(tag) != std::string::npos) return true;
  return false;
}

}  // namespace

rt::Result<LanguageTable> LanguageTable::parse(const rt::Value& source) {
  const rt::Object* root = source.asObject();
  if (!root) return rt::invalidArgument("the language table is not an object");
  LanguageTable table;
  table.languages_ = textList(root->get("languages"));
  table.fonts_ = textList(root->get("fonts"));
  if (table.languages_.empty()) return rt::invalidArgument("no languages listed");
  const rt::Object* texts = root->get("texts").asObject();
  if (!texts) return rt::invalidArgument("no texts");
  for (const auto& [id, value] : texts->entries()) {
    Entry entry;
    const rt::Object* o = value.asObject();
    // A styled text: its texts by language under "texts", its style (and place) under "style".
    const rt::Value list = o && o->has("texts") ? o->get("texts") : value;
    if (o) entry.style = o->get("style");
    if (const rt::Array* texts = list.asArray()) {
      if (texts->size() != table.languages_.size())
        return rt::invalidArgument("{}: {} texts for {} languages", id, texts->size(), table.languages_.size());
      entry.texts = textList(list);
      for (size_t i = 0; i < entry.texts.size(); ++i)
        if (entry.texts[i].empty()) return rt::invalidArgument("{}: no text in {}", id, table.languages_[i]);
      if (o && !entry.style.asObject()) return rt::invalidArgument("{}: texts with a style that is not an object", id);
    } else if (o && entry.style.asObject()) {
    } else {
      return rt::invalidArgument("{}: neither a list of texts nor a style", id);
    }
    table.entries_.emplace(id, std::move(entry));
  }
  if (const rt::Value* images = root->find("images")) {
    const rt::Object* o = images->asObject();
    if (!o) return rt::invalidArgument("images is not an object");
    for (const auto& [id, path] : o->entries()) {
      if (!path.isString() || path.toString().empty()) return rt::invalidArgument("{}: no picture path", id);
      table.images_.emplace(id, path.toString());
    }
  }
  // Named text formats, the same in every language (the battle's floating numbers draw in them).
  if (const rt::Value* formats = root->find("formats")) {
    const rt::Object* o = formats->asObject();
    if (!o) return rt::invalidArgument("formats is not an object");
    for (const auto& [id, style] : o->entries()) {
      if (!style.asObject()) return rt::invalidArgument("{}: a format that is not an object", id);
      table.formats_.emplace(id, style);
    }
  }
  return table;
}

std::vector<std::string> LanguageTable::ids() const {
  std::vector<std::string> out;
  for (const auto& [id, entry] : entries_) out.push_back(id);
  return out;
}

rt::Result<rt::Value> LanguageTable::packFor(const std::string& language) const {
  auto at = std::find(languages_.begin(), languages_.end(), language);
  if (at == languages_.end()) return rt::notFound("language {} is not in the table", language);
  const size_t column = static_cast<size_t>(at - languages_.begin());
  // Fonts without a file: fields keep their font and fall back per character to the system's families.
  auto fonts = rt::Object::create();
  for (const auto& id : fonts_) fonts->set(id, rt::Value(rt::Object::create()));
  auto str = rt::Object::create();
  for (const auto& [id, entry] : entries_) {
    if (entry.texts.empty()) {
      str->set(id, entry.style);
    } else if (const rt::Object* style = entry.style.asObject(); style || hasMarkup(entry.texts[column])) {
      // A text written with markup is drawn as html, so its tags colour it rather than show.
      auto record = rt::Object::create();
      if (style)
        for (const auto& [key, v] : style->entries()) record->set(key, v);
      if (hasMarkup(entry.texts[column])) record->set("html", true);
      record->set("str", entry.texts[column]);
      str->set(id, rt::Value(record));
    } else {
      str->set(id, rt::Value(entry.texts[column]));
    }
  }
  auto pack = rt::Object::create();
  pack->set("font", rt::Value(fonts));
  auto format = rt::Object::create();
  for (const auto& [id, style] : formats_) format->set(id, style);
  pack->set("format", rt::Value(format));
  pack->set("str", rt::Value(str));
  // An image names its picture in the data pack; the loader looks it up there when it is first shown.
  auto img = rt::Object::create();
  for (const auto& [id, path] : images_) img->set(id, rt::Value(rt::Object::create({{"url", rt::Value(path)}})));
  pack->set("img", rt::Value(img));
  return rt::Value(pack);
}

}  // namespace content
