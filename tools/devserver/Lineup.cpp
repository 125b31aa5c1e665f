// The line-up editor's requests: the whole line-up (19) and the captain choice (17). The server keeps the
// new line-up in the sample player, so the card list of the next login hands it back.

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

// The nine places of the server's line-up: six battle places, then three bench places.
constexpr size_t kPlaces = 9;
// A line-up the player cannot have: a card not owned, a card twice, no captain, not nine places.
constexpr uint32_t kBadLineUp = 0x80002720;

std::set<uint32_t> ownedCards(const rt::Value& data) {
  std::set<uint32_t> out;
  const rt::Array& cards = arrayAt(data, "cards");
  for (size_t i = 0; i < cards.size(); ++i) out.insert(at(cards.get(i), "miCardID").toUint32());
  return out;
}

std::vector<uint32_t> lineUp(const rt::Value& data) {
  std::vector<uint32_t> out(kPlaces, 0);
  const rt::Array& team = arrayAt(data, "team");
  for (size_t i = 0; i < team.size() && i < kPlaces; ++i) out[i] = team.get(i).toUint32();
  return out;
}

void store(rt::Value& data, const std::vector<uint32_t>& places) {
  auto team = rt::Array::create();
  for (uint32_t id : places) team->push(rt::Value(static_cast<double>(id)));
  if (rt::Object* o = data.asObject()) o->set("team", rt::Value(team));
  if (rt::Object* player = at(data, "player").asObject())
    player->set("miCaptainCardID", static_cast<double>(places.front()));
}

// Nine places, an owned captain, owned cards elsewhere, no card twice.
bool acceptable(const std::vector<uint32_t>& places, const std::set<uint32_t>& owned) {
  if (places.size() != kPlaces || places.front() == 0) return false;
  std::set<uint32_t> seen;
  for (uint32_t id : places) {
    if (id == 0) continue;
    if (!owned.count(id) || !seen.insert(id).second) return false;
  }
  return true;
}

}  // namespace

void answerLineup(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_SELECT_ARMY_RQ, net::SC_PACK_PLAYER_SELECT_ARMY_RS>(
      [&server](const auto& rq, auto& rs) {
        const std::vector<uint32_t> places(rq.miMembers->begin(), rq.miMembers->end());
        rt::Value& data = server.sample();
        if (!acceptable(places, ownedCards(data))) {
          rs.miResult = kBadLineUp;
          return;
        }
        store(data, places);
      });
  server.answer<net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ, net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& data = server.sample();
        std::vector<uint32_t> places = lineUp(data);
        const uint32_t old = places.front();
        if (rq.miCardID == 0 || !ownedCards(data).count(rq.miCardID)) {
          rs.miResult = kBadLineUp;
          return;
        }
        // A member or bench card changes places with the captain; a free card takes the captain's place.
        rs.miOldCaptainIdx = -1;
        for (size_t i = 1; i < places.size(); ++i) {
          if (places[i] != rq.miCardID) continue;
          places[i] = old;
          rs.miOldCaptainIdx = static_cast<int32_t>(i);
        }
        places.front() = rq.miCardID;
        store(data, places);
        rs.miNewCaptainID = rq.miCardID;
        rs.miOldCaptainID = old;
      });
}

}  // namespace devserver
