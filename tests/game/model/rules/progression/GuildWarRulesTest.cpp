// The guild war's decisions by table: the attack tests, the stronghold rows, the defender choice and its
// diff, and the war result among events.

#include "game/model/rules/progression/GuildWarRules.h"

#include <gtest/gtest.h>

#include "game/net/guild.h"
#include "tests/game/model/rules/progression/GuildEvents.h"

namespace model::progression {
namespace {

namespace net = game::net;
using guildwar::Attack;
using model::test::guildEvent;

// Fills the three fields the attack tests vary and leaves the rest of the packet at its defaults.
// An enemy of 0 stands for no war running.
net::SC_PACK_GUILD_FIGHTING_INFO_RS war(uint8_t tickets, uint8_t bought, uint32_t enemy) {
  net::SC_PACK_GUILD_FIGHTING_INFO_RS rs;
  rs.miFightingCount = tickets;
  rs.miBuyFightingCount = bought;
  rs.miAttackGuildId = enemy;
  return rs;
}

TEST(GuildWarRulesTest, AttackTestsRunInOrderAndNeverReadAMissingState) {
  // Each state is built to reach one answer: ready has 2 tickets and no enemy, none and spent have
  // no tickets but 1 and 3 purchases, and running has a ticket together with enemy 77.
  const auto ready = war(2, 0, 0), none = war(0, 1, 0), spent = war(0, 3, 0), running = war(1, 0, 77);
  struct Case {
    uint32_t post;
    const net::SC_PACK_GUILD_FIGHTING_INFO_RS* state;
    bool warCounts;
    Attack want;
  } cases[] = {
      {5, &ready, true, Attack::NotLeader},  {5, nullptr, true, Attack::NotLeader},
      {7, nullptr, true, Attack::FetchState}, {6, &none, true, Attack::BuyTicket},
      {7, &spent, true, Attack::NoMoreBuys},  {7, &running, true, Attack::WarRunning},
      {7, &running, false, Attack::Go},       {6, &ready, true, Attack::Go},
      {0, &ready, false, Attack::NotLeader},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.post);
    // The post is judged before the state, so post 5 with a null state still gives NotLeader,
    // while post 7 goes on to FetchState. Against the limit of 3 purchases, 1 bought leads to
    // BuyTicket and 3 to NoMoreBuys. The running war blocks the attack when warCounts is true and
    // lets it through when false.
    EXPECT_EQ(guildwar::attackTest(c.post, c.state, 3, c.warCounts), c.want);
  }
}

TEST(GuildWarRulesTest, StrongholdRowsByCaptureAndDefender) {
  using guildwar::Capture;
  using guildwar::RowButton;
  // A nonzero id in the capture wins over the defender: the name Me and post 2 come from the
  // captor, not Foe and 3.
  const auto taken = guildwar::strongholdStatus(Capture{5, 2, "Me"}, "Foe", 3, false);
  EXPECT_EQ(taken.outer + taken.inner + taken.name, "BZ000025BZ000127Me");
  EXPECT_EQ(taken.post, 2u);
  // A capture that is present but has id 0 means nobody took the stronghold, so the defender's
  // name shows instead.
  const auto guarded = guildwar::strongholdStatus(Capture{0, 0, ""}, "Foe", 3, false);
  EXPECT_EQ(guarded.outer + guarded.inner + guarded.name, "BZ000023BZ000125Foe");
  // An absent capture is a different case from one with id 0: the row's button becomes Change
  // rather than Attack.
  const auto own = guildwar::strongholdStatus(std::nullopt, "Ally", 3, true);
  EXPECT_EQ(own.outer, "BZ000025");
  const auto empty = guildwar::strongholdStatus(Capture{}, "", 0, false);
  EXPECT_EQ(empty.outer + empty.inner, "BZ000024BZ000126");
  EXPECT_FALSE(empty.tagged);
  EXPECT_EQ(guildwar::strongholdButton(Capture{}), RowButton::Attack);
  EXPECT_EQ(guildwar::strongholdButton(Capture{9}), RowButton::Captured);
  EXPECT_EQ(guildwar::strongholdButton(std::nullopt), RowButton::Change);

  auto state = war(1, 0, 7);
  for (uint32_t id : {0u, 42u, 0u}) {
    // The two lists run in parallel, the stronghold at index i with its captor at index i. The
    // captor ids end up as 0, 42, 0.
    auto d = std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>();
    d->miUserID = id;
    state.miHitDefensiveList->push_back(std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>());
    state.miHitAttackDefensiveList->push_back(d);
  }
  EXPECT_TRUE(guildwar::capturedAlready(42, state));
  EXPECT_FALSE(guildwar::capturedAlready(41, state));
  EXPECT_EQ(guildwar::capturedCount(state), 1u);
  // With one stronghold left, index 0 is compared and its captor id is 0. Captor 42 still sits at
  // index 1 but no longer has a stronghold to count for.
  state.miHitDefensiveList->pop_back();
  state.miHitDefensiveList->pop_back();  // a capture list longer than the strongholds counts only theirs
  EXPECT_EQ(guildwar::capturedCount(state), 0u);
}

TEST(GuildWarRulesTest, ChoosingADefenderMovesClearsOrReplaces) {
  struct Case {
    std::vector<uint32_t> before;
    uint32_t stronghold, current, member;
    std::vector<uint32_t> after;
  } cases[] = {
      {{10, 20, 0}, 1, 10, 10, {0, 20, 0}},   // the current defender tapped: none
      {{10, 20, 0}, 3, 0, 20, {10, 0, 20}},   // a defender elsewhere moves
      {{10, 20, 0}, 1, 10, 30, {30, 20, 0}},  // the former defender is left without a stronghold
      {{10}, 5, 0, 30, {10}},                 // a stronghold past the list changes nothing
  };
  // The case is copied because chooseDefender edits the list in place.
  for (auto c : cases) {
    // Strongholds count from 1. For stronghold 3 and member 20, {10, 20, 0} loses the 20 at index
    // 1 and gains it at index 2, so a member holds one stronghold at most.
    guildwar::chooseDefender(c.before, c.stronghold, c.current, c.member);
    EXPECT_EQ(c.before, c.after);
  }
  // The comparison goes slot by slot: the same members in other slots differ, and so do lists of
  // unequal length.
  EXPECT_FALSE(guildwar::defendersDiffer({1, 0, 2}, {1, 0, 2}));
  EXPECT_TRUE(guildwar::defendersDiffer({1, 0, 2}, {1, 2, 0}));
  EXPECT_TRUE(guildwar::defendersDiffer({1, 0}, {1}));
  EXPECT_FALSE(guildwar::defendersDiffer({}, {}));

  std::vector<model::AllianceMemModel> members;
  for (uint32_t id : {1u, 2u, 3u, 4u}) {
    model::AllianceMemModel m;
    m.setId(id);
    members.push_back(m);
  }
  std::vector<uint32_t> order;
  // The current defender 1 comes first, then the free members 2 and 4 in list order, then 3, who
  // already holds another stronghold.
  for (const auto& m : guildwar::choiceOrder(members, {3, 1, 0}, 1)) order.push_back(m.id());
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 4, 3}));
}


TEST(GuildWarRulesTest, TheLatestWarResultAndItsAlertWithMissingParts) {
  // Ages count back from now, so the smallest is the latest. Types 2 and 101 are younger than the
  // rest but are no war result, which leaves 103 at age 30 ahead of 104 at age 90.
  const std::vector<model::AllianceEvent> events = {guildEvent(2, 5), guildEvent(104, 90, {"A"}), guildEvent(103, 30),
                                                    guildEvent(103, 30, {"B"}), guildEvent(101, 1)};
  auto latest = guildwar::latestWarResult(events);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->type(), 103u);
  EXPECT_EQ(latest->arr()->size(), 0u);  // the first of equal ages
  auto won = guildwar::resultAlert(*latest);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->title + won->text, "BZ000042BZ000046");
  // The event brought no parts, yet both slots of the text are filled, so a short event can't
  // leave a placeholder open.
  EXPECT_EQ(won->fill, (std::vector<std::string>{"", "0"}));
  auto lost = guildwar::resultAlert(events[1]);
  EXPECT_EQ(lost->title + lost->text, "BZ000043BZ000045");
  EXPECT_EQ(lost->fill, (std::vector<std::string>{"A"}));
  EXPECT_FALSE(guildwar::latestWarResult({guildEvent(2, 1)}));
}

}  // namespace
}  // namespace model::progression
