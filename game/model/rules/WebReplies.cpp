#include "game/model/rules/WebReplies.h"

#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace model::rules {
namespace {

rt::Value convertBreaks(const rt::Value& v) {
  if (auto text = v.asString()) return rt::Value(htmlLineBreaks(*text));
  if (rt::Array* a = v.asArray()) {
    for (size_t i = 0; i < a->size(); ++i) a->set(i, convertBreaks(a->get(i)));
    return v;
  }
  if (rt::Object* o = v.asObject()) {
    for (const auto& [key, value] : std::vector(o->entries().begin(), o->entries().end()))
      o->set(key, convertBreaks(value));
  }
  return v;
}

}  // namespace

std::string htmlLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      out += c;
      continue;
    }
    out += "<br>";
    const char other = c == '\n' ? '\r' : '\n';
    if (i + 1 < text.size() && text[i + 1] == other) ++i;
  }
  return out;
}

std::optional<rt::Value> parseWithBreaks(std::string_view body) {
  auto parsed = rt::jsonParse(body);
  if (!parsed.ok()) return std::nullopt;
  return convertBreaks(*parsed);
}

}  // namespace model::rules
