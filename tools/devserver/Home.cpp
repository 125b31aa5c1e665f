// The home screen's polls: the mail list ("index_repeat_run") from the sample's home mail, newest first, and
// the guild-news check ("index_repeat_run_chat").

#include "engine/value/Array.h"
#include "game/net/friend.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

void answerHome(DevServer& server) {
  namespace net = game::net;
  server.answer<net::CS_PACK_PLAYER_GET_MESSAGE_RQ, net::SC_PACK_PLAYER_GET_MESSAGE_RS>([&server](const auto&, auto& rs) {
    rs.moMsgList = recordsOf<net::Stru_CL_MESSAGE>(arrayAt(at(server.sample(), "home"), "mail"));
    rs.miCount = static_cast<uint32_t>(rs.moMsgList->size());
  });
  server.answer<net::CS_PACK_NEW_MESSAGE_RQ, net::SC_PACK_NEW_MESSAGE_RS>([&server](const auto&, auto& rs) {
    const rt::Value home = at(server.sample(), "home");
    rs.miMessage = at(home, "guildNews").toUint32();
    rs.miGuildTaskMaxCount = static_cast<uint8_t>(at(home, "guildTaskMax").toUint32());
  });
}

}  // namespace devserver
