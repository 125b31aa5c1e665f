/*
 * Decides whether a typed chat line may go, testing both waits before the text, so an empty line
 * sent too early gets the waiting toast.
 */
#include "game/model/rules/progression/GuildChat.h"

namespace model::progression::chat {

std::string ChatClock::refusal(double now, const std::string& text, const std::string& placeholder) const {
  if (now - lockSend_ <= kAfterArrivalMs) return "GGTIP0025";
  if (now - lastSend_ <= kBetweenSendsMs) return "GGTIP0023";
  if (text.empty() || text == placeholder) return "GGTIP0024";
  return "";
}

}  // namespace model::progression::chat
