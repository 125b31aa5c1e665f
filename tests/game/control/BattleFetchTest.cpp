// The formation's nine slots, as a table and on the wire.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "game/model/info_copy.h"

namespace game::control {
namespace {

using BattleFetchTest = testing::BattleFixture;

TEST_F(BattleFetchTest, FormationSlots) {
  struct Case {
    const char* name;
    bool bench;
    uint32_t assist;
    std::array<uint32_t, 9> war;
    std::vector<uint32_t> slots;
    uint32_t assistSlot;
  };
  const Case cases[] = {
      {"bench off: slots 6 to 8 send 0", false, 0, {1, 2, 0, 0, 0, 0, 3, 9, 1}, {101, 102, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"bench on", true, 0, {1, 2, 0, 0, 0, 0, 3, 0, 1}, {101, 102, 0, 0, 0, 0, 103, 0, 101}, 0},
      {"assist in the slot holding 9", true, 77, {1, 9, 0, 0, 0, 2, 0, 0, 0}, {101, 0, 0, 0, 0, 102, 0, 0, 0}, 1},
      {"the last 9 is the assist's", true, 77, {9, 0, 0, 9, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},
      {"no assist: 9 is the ninth item", true, 0, {9, 0, 0, 0, 0, 0, 0, 0, 0}, {109, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys.setHasTB(c.bench);
    auto war = info.teamWar();
    war.setSize0(c.war[0]);
    war.setSize1(c.war[1]);
    war.setSize2(c.war[2]);
    war.setSize3(c.war[3]);
    war.setSize4(c.war[4]);
    war.setSize5(c.war[5]);
    war.setSize6(c.war[6]);
    war.setSize7(c.war[7]);
    war.setSize8(c.war[8]);
    const Formation f = formation(info, sys, c.assist);
    EXPECT_EQ(f.slots, c.slots);
    EXPECT_EQ(f.assistSlot, c.assistSlot);
    EXPECT_EQ(f.assistId, c.assistSlot || c.war[0] == 9 ? c.assist : 0u);
  }

  // On the wire: the assist's id and slot beside the nine ids.
  round();
  info.teamWar().setSize2(9);
  info.copy().setHelpFriendId(55);
  info.copy().setSmall(1203);
  net::CS_PACK_PLAYER_START_COMBAT_RQ1 sent;
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
      [&](const auto& rq, auto&) { sent = rq; });
  fetch(keys::kRoundKey);
  EXPECT_EQ(sent.miInstID, 1203u);
  EXPECT_EQ(sent.miAssitID, 55u);
  EXPECT_EQ(sent.miAssitPosIdx, 2u);
  EXPECT_EQ(sent.moPosSet->size(), 9u);
}

}  // namespace
}  // namespace game::control
