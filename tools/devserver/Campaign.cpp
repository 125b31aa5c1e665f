// The campaign's answers: the running activities of the chapter list and the assist players the stage list
// asks for before it hands a stage to the assist choice. The friend list, a friend's cool-down clear and a
// player's details are the friend screens' answers (Friends.cpp), which also know the assist players here.
// They read the sample player's state, which the server keeps, so a session's progress stays as it was left.

#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {
namespace net = game::net;
// Seconds before the client asks for the activities again.
constexpr uint32_t kActivityRefresh = 600;
}  // namespace

void answerCampaign(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ, net::SC_PACK_PLAYER_ACTIVITY_LIST_RS>(
      [&server](const auto&, auto& rs) {
        rs.moActivityList = recordsOf<net::Stru_ACTIVITY_DATA>(arrayAt(at(server.sample(), "progress"), "activities"));
        rs.miActivityCount = static_cast<uint8_t>(rs.moActivityList->size());
        rs.miNextRefreshTime = kActivityRefresh;
      });
  server.answer<net::CS_PACK_PLAYER_ASSIST_LIST_RQ, net::SC_PACK_PLAYER_ASSIST_LIST_RS>([&server](const auto&, auto& rs) {
    rs.moAssits = recordsOf<net::Stru_FRIEND_INFO>(arrayAt(at(server.sample(), "campaign"), "assists"));
    rs.miCount = static_cast<uint8_t>(rs.moAssits->size());
  });
}

}  // namespace devserver
