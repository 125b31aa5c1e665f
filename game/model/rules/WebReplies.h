#pragma once
// Replies of the web servers (the notices, the guide's articles): JSON whose texts are shown as HTML text,
// where "<br>" is the only line break.

#include <optional>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace model::rules {

// Each line break of `text` as "<br>": a line feed and a carriage return next to each other, in either order,
// count as one, as does each one alone.
std::string htmlLineBreaks(std::string_view text);
// Parses a reply and then turns the line breaks inside its texts into "<br>"; nothing when the body is not
// JSON. Parsed first, so a reply laid out over several lines still reads.
std::optional<rt::Value> parseWithBreaks(std::string_view body);

}  // namespace model::rules
