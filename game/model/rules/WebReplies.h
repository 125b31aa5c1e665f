#pragma once
// Replies of the web servers (the notices, the guide's articles): JSON whose texts are shown as HTML text,
// where "<br>" is the only line break.

#include <optional>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace model::rules {

// Each line break of `text` as "<br>": a line feed followed by a carriage return, then each line feed, then
// each carriage return, so a carriage return and line feed make two.
std::string htmlLineBreaks(std::string_view text);
// Parses a reply whose texts hold their line breaks as they are, each written as "<br>" first; nothing when
// the body is not JSON. Breaks between the values are layout, so a reply laid out over lines still reads;
// a break written as a JSON escape stays the character it names.
std::optional<rt::Value> parseWithBreaks(std::string_view body);

}  // namespace model::rules
