#pragma once
// The words of the guild event log: which text an event takes with which fill-ins, which tab admits it and
// which frame text its row takes (its age reads as ageText, Inbox.h). Parts come from other players and are
// escaped for the row's html text; only the post highlight is markup.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/model/info_guild.h"

namespace model::rules::events {

inline constexpr const char* kPostColour = "#a2ff00";

struct EventText {
  std::string id;  ///< empty: the row's text stays empty
  std::vector<std::string> fill;
};
// The post name of a post code ("" without a row).
using PostName = std::function<std::string(uint32_t code)>;
EventText eventText(uint32_t type, const std::vector<std::string>& parts, const PostName& postName);

enum class Tab { All, Inner, Outer };
inline bool admits(Tab tab, uint32_t type) {
  return tab == Tab::All || (tab == Tab::Inner ? type < 100 : type >= 100);
}
// The outer look is for kinds above 100: kind 100 is listed as outer and drawn as inner.
inline bool outerLook(uint32_t type) { return type > 100; }
std::string frameText(uint32_t type);

// The events a tab lists, newest (smallest age) first; equal ages keep their fetched order.
std::vector<model::AllianceEvent> listed(const std::vector<model::AllianceEvent>& events, Tab tab);

std::vector<std::string> partsOf(const model::AllianceEvent& event);

}  // namespace model::rules::events
