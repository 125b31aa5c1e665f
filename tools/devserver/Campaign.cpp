// The campaign's answers: the running activities, the friend and assist lists the stage list asks for
// before it hands a stage to the assist choice, and the assist choice's cool-down clear and player details. They read the sample player's state, which the server
// keeps, so the campaign progress of a session stays as the fights left it.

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
  server.answer<net::CS_PACK_PLAYER_FRIEND_LIST_RQ, net::SC_PACK_PLAYER_FRIEND_LIST_RS>([&server](const auto&, auto& rs) {
    rs.miFriends = recordsOf<net::Stru_FRIEND_INFO>(arrayAt(at(server.sample(), "campaign"), "friends"));
    rs.miFriendsCount = static_cast<uint8_t>(rs.miFriends->size());
  });
  // A paid clear of a friend's assist cool-down: the client takes the price off itself.
  server.answer<net::CS_PACK_RESET_FIREND_CD_RQ, net::SC_PACK_RESET_FIREND_CD_RS>(
      [](const auto& rq, auto& rs) { rs.miFirendID = rq.miFirendID; });
  // Another player's details for the captain-card pop-up: the name the sample's lists give him.
  server.answer<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ, net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(
      [&server](const auto& rq, auto& rs) {
        rs.miDestPlayerID = rq.miDestPlayerID;
        for (const char* list : {"friends", "assists"}) {
          const rt::Array& players = arrayAt(at(server.sample(), "campaign"), list);
          for (size_t i = 0; i < players.size(); ++i)
            if (at(players.get(i), "miFriendID").toUint32() == rq.miDestPlayerID)
              rs.mstrName = at(players.get(i), "mstrName").toString();
        }
      });
  server.answer<net::CS_PACK_PLAYER_ASSIST_LIST_RQ, net::SC_PACK_PLAYER_ASSIST_LIST_RS>([&server](const auto&, auto& rs) {
    rs.moAssits = recordsOf<net::Stru_FRIEND_INFO>(arrayAt(at(server.sample(), "campaign"), "assists"));
    rs.miCount = static_cast<uint8_t>(rs.moAssits->size());
  });
}

}  // namespace devserver
