// The home screen's guild-news check ("index_repeat_run_chat"); its mail poll ("index_repeat_run") is the
// inbox's, with the player hub (User.cpp).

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
    rs.miMessage = at(home, "guildNews").toUint32();
    rs.miGuildTaskMaxCount = static_cast<uint8_t>(at(home, "guildTaskMax").toUint32());
  });
}

}  // namespace devserver
