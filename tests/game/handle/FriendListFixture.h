/*
 * Gives friend and assist tests a filled record and a way to answer a fetch with it. Both answer
 * helpers put the same record type into the reply of their list and pass it to the fake socket, so
 * the tests start a fetch first. What the handler made of the reply is then read from the info
 * model, while the recorder and the counter show the overlay calls and callbacks.
 */
#pragma once
// The friend and assist lists on the handlers' fixture: a friend record with every field set, the waiting
// overlay's bridges recorded, and replies of either list.

#include <memory>
#include <string>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "tests/game/handle/BridgeRecorder.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle::testing {

using game::net::SC_PACK_PLAYER_ASSIST_LIST_RS;
using game::net::SC_PACK_PLAYER_FRIEND_LIST_RS;
using game::net::Stru_FRIEND_INFO;
using game::net::Stru_SWAP_PROPS;

// The fixed numbers all differ, so a field copied to the wrong place shows as a wrong value. The
// blessing is an offset in seconds: 120 at second 1394337907 is expected as 1394338027.
inline std::shared_ptr<Stru_FRIEND_INFO> friendRecord(uint32_t id, uint32_t blessing = 0) {
  auto r = std::make_shared<Stru_FRIEND_INFO>();
  r->miFriendID = id;
  r->mstrName = "p" + std::to_string(id);
  r->miLoginedTime = 11;
  r->miStatus = 1;
  r->miFriendLv = 33;
  r->miFriendPower = 4000;
  r->miFriendBlessing = blessing;
  r->miRelation = 2;
  r->miCaptainCardTypeID = 501;
  r->miCaptainCardLV = 9;
  r->miArmySkillID = 77;
  auto swap = std::make_shared<Stru_SWAP_PROPS>();
  swap->miPropsType = 3;
  swap->miPropsTypeID = 1201;
  swap->miPropsCount = 4;
  r->miSwapPropsList->push_back(swap);
  return r;
}

class FriendListTest : public HandleTest {
 protected:
  FriendListTest() { overlay = BridgeRecorder::install({"场景.打开提示", "场景.关闭提示"}); }
  model::InfoModel& info() { return all().info(); }
  void answerFriends(std::vector<std::shared_ptr<Stru_FRIEND_INFO>> friends) {
    SC_PACK_PLAYER_FRIEND_LIST_RS rs;
    rs.miFriends->assign(friends.begin(), friends.end());
    socket->answer(rs);
  }
  void answerAssists(std::vector<std::shared_ptr<Stru_FRIEND_INFO>> assists) {
    SC_PACK_PLAYER_ASSIST_LIST_RS rs;
    rs.moAssits->assign(assists.begin(), assists.end());
    socket->answer(rs);
  }
  // Keeps list order, so a test also sees that a new player joins behind those already held.
  std::vector<uint32_t> strangerIds() {
    std::vector<uint32_t> out;
    for (const auto& s : info().strangerList().getAll()) out.push_back(s.id());
    return out;
  }

  std::shared_ptr<BridgeRecorder> overlay;
  int done = 0;
};

}  // namespace handle::testing
