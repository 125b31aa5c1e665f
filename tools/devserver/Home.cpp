// The home screen's guild-news check ("index_repeat_run_chat"), which tells of chat lines the guild chat has not
// delivered yet; its mail poll ("index_repeat_run") is the
// inbox's, with the player hub (User.cpp).

#include <algorithm>
#include <cstdint>

#include "engine/value/Array.h"
#include "game/net/friend.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

void answerHome(DevServer& server) {
  namespace net = game::net;
  server.answer<net::CS_PACK_NEW_MESSAGE_RQ, net::SC_PACK_NEW_MESSAGE_RS>([&server](const auto&, auto& rs) {
    const rt::Value home = at(server.sample(), "home");
    // Guild chat waits while the chat holds lines not yet delivered, whatever the sample's own count says.
    const rt::Value chat = at(server.sample(), "guildChat");
    const rt::Array* lines = at(chat, "lines").asArray();
    const int64_t unseen = lines ? static_cast<int64_t>(lines->size()) - wholeNumber(at(chat, "seen")) : 0;
    rs.miMessage = at(home, "guildNews").toUint32() + static_cast<uint32_t>(std::max<int64_t>(0, unseen));
    rs.miGuildTaskMaxCount = static_cast<uint8_t>(at(home, "guildTaskMax").toUint32());
  });
}

}  // namespace devserver
