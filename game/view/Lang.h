#pragma once
// The view's words: a language text by its id, and a line of the program's log. Every view file fetches
// its texts and writes its lines through these, so a text or a line reads the same from every screen.
//
// EXAMPLE:
//   label->setText(lang(keys::kTextTitle, {rt::Value(name)}));
//   logError(std::string(keys::kLogBadRow) + std::to_string(id));

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "frame/log/LogSource.h"

namespace view {

// The language pack's text of `id`, its fill-ins taken from `values` in order.
std::string lang(std::string_view id, const std::vector<rt::Value>& values = {});
// The text of a table's numeric text id; 0 names no text.
std::string lang(int64_t id, const std::vector<rt::Value>& values = {});

// A line of the program's log of that kind ("错误", "用户操作" …), from `source` when one is named.
void log(std::string_view kind, std::string_view line, const frame::LogSource& source = {});
// An error line.
void logError(std::string_view line);

}  // namespace view
