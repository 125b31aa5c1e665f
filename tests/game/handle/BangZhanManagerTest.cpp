// The guild-war handler through a fake connection controller: the war's end from its open time, the working
// defender list and its restoration on a refusal, the attempts after a declaration, the nemesis list in
// the guild cache, the end-of-war award and the failure paths.

#include "game/handle/BangZhanManager.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "frame/time/TimeObj.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/net/guild.h"
#include "game/handle/LoginHandlers.h"
#include "tests/game/handle/FakeNeighbours.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;

// Runs the guild-war handler against the fixture's fake socket. A test calls a BangZhanManager
// method, then answers or fails the request through socket, and checks the held state, the working
// list in AS3TempModel and the windows that were opened.
class BangZhanManagerTest : public testing::HandleTest {
 protected:
  model::AS3TempModel temp() { return all().sys().asTemp(); }
  double now() { return frame::g::time().getTime(); }
  // Reads the list the handler and the callers share, as plain ids in stored order, so a test can
  // compare both content and order.
  std::vector<uint32_t> workingDefenders() {
    std::vector<uint32_t> out;
    for (const auto& v : temp().JuDianPlayerList()->items()) out.push_back(v.toUint32());
    return out;
  }
  // The fighting count of 3 and the attacking guild 9 are fixed here because later tests read them
  // back: an accepted declaration takes the count from 3 to 2.
  static SC_PACK_GUILD_FIGHTING_INFO_RS warState(uint32_t openSeconds, std::vector<uint32_t> defenders) {
    SC_PACK_GUILD_FIGHTING_INFO_RS rs;
    rs.miFightingOpenTime = openSeconds;
    rs.miFightingCount = 3;
    rs.miAttackGuildId = 9;
    for (uint32_t id : defenders) {
      auto m = std::make_shared<Stru_CL_MEMBER_GUILD_DATA>();
      m->miUserID = id;
      rs.miOneselfDefensiveList->push_back(m);
    }
    return rs;
  }
  // Sends the request and answers it at once, so the state is held when this returns. Each call
  // adds one to calls.
  void fetch(SC_PACK_GUILD_FIGHTING_INFO_RS rs) {
    BangZhanManager::getBangZhanInfo([this] { ++calls; });
    socket->answer(rs);
  }

  int calls = 0;
  // tips must stay declared before handlers and plays, since both are initialised from it; plays
  // is a reference into the recorder and not a copy.
  std::shared_ptr<testing::RecordingToasts> tips = std::make_shared<testing::RecordingToasts>();
  std::shared_ptr<LoginHandlers> handlers = LoginHandlers::create(testing::withToasts(tips));
  std::vector<game::control::testing::PrizePlay>& plays = tips->plays;
};

TEST_F(BangZhanManagerTest, WarEndsTenMinutesAfterItOpenedWithTenSecondsOfMargin) {
  // open is the number of seconds the war has already been running. The end is now + (600 + 10 -
  // open) x 1000 ms: 0 gives +610000, 100 gives +510000, and 700 gives -90000, an end already
  // past.
  struct Case {
    uint32_t open;
    double fromNow;
  } cases[] = {{0, 610000}, {700, -90000}, {100, 510000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    fetch(warState(c.open, {}));
    // The comparison is exact, so it needs now() to give the same time the handler read while it
    // took the reply.
    EXPECT_EQ(BangZhanManager::bangzhanEndTime(), now() + c.fromNow);
  }
  // Before the clock's start: floored at 0.
  fetch(warState(4000000000u, {}));
  EXPECT_EQ(BangZhanManager::bangzhanEndTime(), 0);
  // Three cases and the floored one: the completion ran once per fetch.
  EXPECT_EQ(calls, 4);
}

TEST_F(BangZhanManagerTest, FetchHoldsTheStateAndTheWorkingDefenders) {
  // Set beforehand so that the false read after the reply shows the fetch cleared it.
  temp().setBangzhanDataInvalid(true);
  // No completion is passed, and the reply must still be stored.
  BangZhanManager::getBangZhanInfo();
  const auto& sent = socket->sent.front();
  EXPECT_EQ(sent.flags.repeat, 1u);
  EXPECT_TRUE(sent.flags.closeWhenDone);
  EXPECT_TRUE(sent.flags.alertOnFailure);
  EXPECT_TRUE(socket->frontBytes().empty());
  socket->answer(warState(0, {7, 3, 5}));
  ASSERT_TRUE(BangZhanManager::bangzhanInfo());
  EXPECT_EQ(BangZhanManager::bangzhanInfo()->miAttackGuildId, 9u);
  EXPECT_FALSE(temp().bangzhanDataInvalid());
  EXPECT_EQ(workingDefenders(), (std::vector<uint32_t>{7, 3, 5}));
}

TEST_F(BangZhanManagerTest, RefusedDefenderChangeRestoresTheFetchedDefenders) {
  fetch(warState(0, {7, 3}));
  // The caller edits the working list before asking the server, so at the time of the refusal it
  // already holds 1, 2, 4. The handler has to go back to the defenders of the last fetched state,
  // 7 and 3.
  temp().setJuDianPlayerList(rt::Array::create({1, 2, 4}));
  int done = 0;
  BangZhanManager::changeDefensive({1, 2, 4}, [&] { ++done; });
  // One count byte, then each id as four bytes with the lowest first.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{3, 1, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0}));
  SC_PACK_GUILD_CHANGE_DEFENSIVE_RS refused;
  // Results with the top bit set are refusals in these tests. The log prints the value in decimal,
  // so 0x80000005 appears as 2147483653.
  refused.miResult = 0x80000005u;
  socket->answer(refused);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(workingDefenders(), (std::vector<uint32_t>{7, 3}));
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");
  EXPECT_TRUE(logged("SC_PACK_GUILD_CHANGE_DEFENSIVE_RS miResult 2147483653"));

  temp().setJuDianPlayerList(rt::Array::create({1}));
  BangZhanManager::changeDefensive({1}, [&] { ++done; });
  // A default-constructed reply counts as accepted, so the edited list {1} stays in place and the
  // completion runs.
  socket->answer(SC_PACK_GUILD_CHANGE_DEFENSIVE_RS());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(workingDefenders(), (std::vector<uint32_t>{1}));
}

TEST_F(BangZhanManagerTest, DeclaringWarSpendsOneAttemptOnlyWhenAccepted) {
  fetch(warState(0, {}));
  // Starts on tab 2 so that the move to tab 1 after an accepted declaration can be seen.
  temp().setWaiwuCurTab(2);
  int done = 0;
  BangZhanManager::startBangZhan(44, [&] { ++done; });
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{44, 0, 0, 0}));
  SC_PACK_START_GUILD_COMBAT_RS rs;
  // Refused: the attempts stay at 3, the tab at 2, and done is not raised, which the later check
  // for exactly 1 also covers.
  rs.miResult = 0x80000007u;
  socket->answer(rs);
  EXPECT_EQ(BangZhanManager::bangzhanInfo()->miFightingCount, 3u);
  EXPECT_EQ(temp().waiwuCurTab(), 2u);
  BangZhanManager::startBangZhan(44, [&] { ++done; });
  socket->answer(SC_PACK_START_GUILD_COMBAT_RS());
  EXPECT_EQ(BangZhanManager::bangzhanInfo()->miFightingCount, 2u);
  EXPECT_EQ(temp().waiwuCurTab(), 1u);
  EXPECT_EQ(done, 1);

  // Without a held state only the tab changes.
  BangZhanManager::bangzhanInfo() = nullptr;
  // The accepted reply must cope with a null state: there is no count to lower, yet the completion
  // still runs and done reaches 2.
  BangZhanManager::startBangZhan(44, [&] { ++done; });
  socket->answer(SC_PACK_START_GUILD_COMBAT_RS());
  EXPECT_EQ(done, 2);
}

TEST_F(BangZhanManagerTest, NemesisListReplacesTheListAndFillsTheGuildCache) {
  auto enemies = all().info().allianceEnemy();
  // An entry from before the reply; the size of 1 afterwards shows that the list is replaced and
  // not added to.
  enemies.addItem(model::AllianceModel());
  SC_PACK_GUILD_NEMESIS_RS rs;
  auto guild = std::make_shared<Stru_CL_GUILD_DATA>();
  guild->miGuildid = 77;
  guild->miGuildName = "foe";
  guild->miGuildDissolutionTime = 12;
  // Present in the reply but left out of the conversion, so the model's vice leader name stays
  // empty.
  guild->miVicePresidentName = "not taken";
  rs.miNemesisList->push_back(guild);
  BangZhanManager::getSudiList([this] { ++calls; });
  socket->answer(rs);
  ASSERT_EQ(enemies.getAll().size(), 1u);
  EXPECT_EQ(enemies.getAll()[0].name(), "foe");
  EXPECT_EQ(enemies.getAll()[0].dismissTime(), 12u);
  EXPECT_EQ(enemies.getAll()[0].viceLeaderName(), "");
  EXPECT_EQ(AllianceManager::getBangPaiByID(77)->name(), "foe");

  BangZhanManager::getSudiList([this] { ++calls; });
  socket->answer(SC_PACK_GUILD_NEMESIS_RS());
  // An empty reply clears the list as well; it is not treated as nothing to do.
  EXPECT_TRUE(enemies.getAll().empty());
  EXPECT_EQ(calls, 2);
}

TEST_F(BangZhanManagerTest, EndOfWarAppliesItsAwardOverTheCallersContainer) {
  auto user = all().info().user();
  user.setGold(100);
  auto container = rt::Sprite::create();
  BangZhanManager::stopBangZhan([this] { ++calls; }, {.on = container});
  SC_PACK_END_GUILD_COMBAT_RS rs;
  auto gain = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
  gain->miChgPropertyType = 4;
  // Despite its name the value is added to the current gold: 100 + 250 = 350.
  gain->miTargetValue = 250;
  rs.moAward->moAwardValueList->push_back(gain);
  socket->answer(rs);
  EXPECT_EQ(user.gold(), 350u);
  ASSERT_EQ(plays.size(), 1u);
  // The panel holds the container weakly, so the local container has to stay alive until this
  // check.
  EXPECT_EQ(plays[0].panel.on.lock(), container);
  EXPECT_EQ(calls, 1);

  // A refused end applies nothing; a failed one calls nothing and keeps the login window closed.
  BangZhanManager::stopBangZhan([this] { ++calls; }, {.on = container});
  // The same reply still carries its award, so gold staying at 350 shows that the result is
  // checked before anything is applied.
  rs.miResult = 0x80000009u;
  socket->answer(rs);
  EXPECT_EQ(user.gold(), 350u);
  BangZhanManager::stopBangZhan([this] { ++calls; }, {.on = container});
  socket->fail();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(std::count(socket->windows.begin(), socket->windows.end(), "view_loginview"), 0);
}

TEST_F(BangZhanManagerTest, OnlyAWrongIdReopensTheLoginWindowAFinalFailureIsATransportMatter) {
  // The expected error line is announced before the reply that causes it. 199 is the id that
  // arrives and 197 the one the request waits for.
  expectErrorLine("SC_PACK_GUILD_FIGHTING_INFO_RS 199!=197");
  BangZhanManager::getBangZhanInfo([this] { ++calls; });
  socket->answer(warState(0, {}), 199);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));
  BangZhanManager::getSudiList([this] { ++calls; });
  socket->fail();
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));
  EXPECT_EQ(calls, 0);
  // The body under the wrong id was well formed, yet nothing of it was stored.
  EXPECT_FALSE(BangZhanManager::bangzhanInfo());
  // The slot was emptied: a later fetch calls only its own completion.
  BangZhanManager::getSudiList([this] { calls += 10; });
  socket->answer(SC_PACK_GUILD_NEMESIS_RS{});
  // The last completion adds 10 while the earlier ones add 1, so a leftover completion would show
  // up as a sum other than 10.
  EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace handle
