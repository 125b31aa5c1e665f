#include "game/model/rules/WebReplies.h"

#include "engine/value/Json.h"

namespace model::rules {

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
    // Only a line feed followed by a carriage return is one break; the other order is two.
    if (c == '\n' && i + 1 < text.size() && text[i + 1] == '\r') ++i;
  }
  return out;
}

std::optional<rt::Value> parseWithBreaks(std::string_view body) {
  // The servers write a text's line breaks into it as they are, which JSON does not take: they become
  // "<br>" before parsing. Breaks between the values are the reply's layout and stay.
  std::string text;
  text.reserve(body.size());
  bool inText = false;
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (!inText) {
      inText = c == '"';
      text += c;
      continue;
    }
    if (c == '\\' && i + 1 < body.size()) {
      text += c;
      text += body[++i];
      continue;
    }
    if (c == '"') inText = false;
    if (c != '\n' && c != '\r') {
      text += c;
      continue;
    }
    size_t end = i + 1;
    while (end < body.size() && (body[end] == '\n' || body[end] == '\r')) ++end;
    text += htmlLineBreaks(body.substr(i, end - i));
    i = end - 1;
  }
  auto parsed = rt::jsonParse(text);
  if (!parsed.ok()) return std::nullopt;
  return *parsed;
}

}  // namespace model::rules
