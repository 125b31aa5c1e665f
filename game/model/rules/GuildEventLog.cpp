/*
 * Turns guild events into what a log row shows. partsOf reads an event's array into strings, and
 * eventText picks a text id by event type and puts such strings in the order that text takes them.
 * listed filters and sorts the events for a tab, while frameText chooses the row's frame from the
 * type. Nothing here keeps state between calls.
 */
#include "game/model/rules/GuildEventLog.h"

#include <algorithm>
#include <cstdlib>

#include "engine/display/text/HtmlText.h"
#include "engine/value/Array.h"

namespace model::rules::events {
namespace {

// Reads the leading number: "12a" gives 12, and text without one gives 0. The cap comes before the
// cast, which would otherwise drop the high bits of a larger value.
uint32_t codeOf(const std::string& s) {
  char* end = nullptr;
  const unsigned long v = std::strtoul(s.c_str(), &end, 10);
  return end == s.c_str() ? 0 : static_cast<uint32_t>(std::min<unsigned long>(v, UINT32_MAX));
}

}  // namespace

// `part` gives the escaped string for display, while `code` parses the raw one, so escaping can't
// disturb a number. An index past the end gives "" or 0, so an event with too few parts still gets
// its text.
EventText eventText(uint32_t type, const std::vector<std::string>& raw, const PostName& postName) {
  std::vector<std::string> parts;
  parts.reserve(raw.size());
  for (const auto& p : raw) parts.push_back(rt::HtmlText::escape(p));
  auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  auto code = [&](size_t i) { return i < raw.size() ? codeOf(raw[i]) : 0u; };
  auto post = [&](size_t i) {
    const std::string name = postName ? postName(code(i)) : std::string();
    return std::string("<font color=\"") + kPostColour + "\">" + rt::HtmlText::escape(name) + "</font>";
  };
  switch (type) {
    case 0: return {"GVATXT0068", {part(1), part(0)}};
    case 1:
      if (part(0) == "0") return {"GVATXT0070", {part(1)}};
      if (part(0) == "1") return {"GVATXT0069", {part(1)}};
      return {};
    case 2:
      // Compared as numbers, so "10" ranks above "9"; equal codes take GVATXT0072.
      return {code(3) >= code(4) ? "GVATXT0072" : "GVATXT0073", {post(1) + part(0), post(4) + part(2), post(3)}};
    case 4: return {"GVATXT0071", {post(1) + part(0), part(2)}};
    case 5:
      return {"GVATXT0074", {post(1) + part(0), part(2), part(10), part(9), part(8), part(7), part(6), part(5), part(4)}};
    case 101: return {"GVATXT0077", {part(0)}};
    case 102: return {"GVATXT0080", {part(0)}};
    case 103: return {"GVATXT0078", {part(0), part(1)}};
    case 104: return {"GVATXT0079", {part(0)}};
    case 105: return {"GVATXT0081", {part(0)}};
    case 106: return {"GVATXT0082", {part(0), part(1)}};
    default: return {};
  }
}

std::string frameText(uint32_t type) {
  // Kinds up to 100 leave here, so the default below is reached by kinds from 107 on.
  if (!outerLook(type)) return "GVABA0018";
  switch (type) {
    case 101:
    case 103:
    case 104: return "GVABA0020";
    case 102:
    case 105:
    case 106: return "GVABA0019";
    default: return "GVABA0017";
  }
}

std::vector<model::AllianceEvent> listed(const std::vector<model::AllianceEvent>& events, Tab tab) {
  std::vector<model::AllianceEvent> out;
  for (const auto& e : events)
    if (admits(tab, e.type())) out.push_back(e);
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time() < b.time(); });
  return out;
}

std::vector<std::string> partsOf(const model::AllianceEvent& event) {
  std::vector<std::string> out;
  if (auto arr = event.arr())
    for (const auto& v : arr->items()) out.push_back(v.toString());
  return out;
}

}  // namespace model::rules::events
