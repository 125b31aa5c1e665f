// The guild activities' and guild war's decisions by table: the attack tests, the stronghold rows, the
// defender choice and its diff, the war result among events and the event texts and ages.

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "game/net/guild.h"
#include "game/view/alliance/MyAllianceEventText.h"
#include "game/view/bangzhan/BangZhanRules.h"

namespace view {
namespace {

namespace net = game::net;
using bangzhan::rules::Attack;

// Builds a war state from the three fields the attack test depends on. An enemy id of 0 means no
// war is running.
net::SC_PACK_GUILD_FIGHTING_INFO_RS war(uint8_t tickets, uint8_t bought, uint32_t enemy) {
  net::SC_PACK_GUILD_FIGHTING_INFO_RS rs;
  rs.miFightingCount = tickets;
  rs.miBuyFightingCount = bought;
  rs.miAttackGuildId = enemy;
  return rs;
}

// The post is tested before the state is read, so post 5 with a null state gives NotLeader, while
// post 7 with a null state gives FetchState. Posts 6 and 7 pass the first test; 0 and 5 do not.
TEST(GuildWarRulesTest, AttackTestsRunInOrderAndNeverReadAMissingState) {
  // With the limit of 3 passed below, no tickets and 1 bought still allows a purchase, whereas no
  // tickets and 3 bought does not. The running war blocks an attack only when warCounts is true.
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
    EXPECT_EQ(bangzhan::rules::attackTest(c.post, c.state, 3, c.warCounts), c.want);
  }
}

TEST(GuildWarRulesTest, StrongholdRowsByCaptureAndDefender) {
  using bangzhan::rules::Capture;
  using bangzhan::rules::RowButton;
  // A capture with a non-zero id supplies both name and post, so "Me" and 2 win over the
  // defender's "Foe" and 3. With id 0 the defender's name is shown instead.
  const auto taken = bangzhan::rules::strongholdStatus(Capture{5, 2, "Me"}, "Foe", 3, false);
  EXPECT_EQ(taken.outer + taken.inner + taken.name, "BZ000025BZ000127Me");
  EXPECT_EQ(taken.post, 2u);
  const auto guarded = bangzhan::rules::strongholdStatus(Capture{0, 0, ""}, "Foe", 3, false);
  EXPECT_EQ(guarded.outer + guarded.inner + guarded.name, "BZ000023BZ000125Foe");
  const auto own = bangzhan::rules::strongholdStatus(std::nullopt, "Ally", 3, true);
  EXPECT_EQ(own.outer, "BZ000025");
  const auto empty = bangzhan::rules::strongholdStatus(Capture{}, "", 0, false);
  EXPECT_EQ(empty.outer + empty.inner, "BZ000024BZ000126");
  EXPECT_FALSE(empty.tagged);
  // The button follows the capture alone: id 0 can be attacked, any other id is captured, and no
  // capture record at all means the row offers a change of defender.
  EXPECT_EQ(bangzhan::rules::strongholdButton(Capture{}), RowButton::Attack);
  EXPECT_EQ(bangzhan::rules::strongholdButton(Capture{9}), RowButton::Captured);
  EXPECT_EQ(bangzhan::rules::strongholdButton(std::nullopt), RowButton::Change);

  auto state = war(1, 0, 7);
  // The two lists are matched by position: three strongholds, with captures 0, 42 and 0. Id 0
  // marks a stronghold not taken, so the count is 1.
  for (uint32_t id : {0u, 42u, 0u}) {
    auto d = std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>();
    d->miUserID = id;
    state.miHitDefensiveList->push_back(std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>());
    state.miHitAttackDefensiveList->push_back(d);
  }
  EXPECT_TRUE(bangzhan::rules::capturedAlready(42, state));
  EXPECT_FALSE(bangzhan::rules::capturedAlready(41, state));
  EXPECT_EQ(bangzhan::rules::capturedCount(state), 1u);
  // One stronghold remains, and its capture slot holds 0; 42 sits in the second slot and drops out
  // of the count.
  state.miHitDefensiveList->pop_back();
  state.miHitDefensiveList->pop_back();  // a capture list longer than the strongholds counts only theirs
  EXPECT_EQ(bangzhan::rules::capturedCount(state), 0u);
}

// Strongholds are numbered from 1 while the list is indexed from 0, and a slot of 0 has no
// defender. Putting member 20 in stronghold 3 therefore empties the second slot and fills the
// third.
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
  // Taken by value because chooseDefender edits the list in place.
  for (auto c : cases) {
    bangzhan::rules::chooseDefender(c.before, c.stronghold, c.current, c.member);
    EXPECT_EQ(c.before, c.after);
  }
  // Position counts as well as membership: the same ids in other slots differ, and so does a list
  // that is longer only by an empty slot.
  EXPECT_FALSE(bangzhan::rules::defendersDiffer({1, 0, 2}, {1, 0, 2}));
  EXPECT_TRUE(bangzhan::rules::defendersDiffer({1, 0, 2}, {1, 2, 0}));
  EXPECT_TRUE(bangzhan::rules::defendersDiffer({1, 0}, {1}));
  EXPECT_FALSE(bangzhan::rules::defendersDiffer({}, {}));

  std::vector<model::AllianceMemModel> members;
  for (uint32_t id : {1u, 2u, 3u, 4u}) {
    model::AllianceMemModel m;
    m.setId(id);
    members.push_back(m);
  }
  std::vector<uint32_t> order;
  // The current defender, 1, comes first, then the members without a stronghold, 2 and 4, in
  // member order, and last 3, who defends elsewhere.
  for (const auto& m : bangzhan::rules::choiceOrder(members, {3, 1, 0}, 1)) order.push_back(m.id());
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 4, 3}));
}

// The time field carries an age, so a smaller number is a newer event.
model::AllianceEvent event(uint32_t type, uint32_t age, std::vector<std::string> parts = {}) {
  model::AllianceEvent e;
  e.setType(type);
  e.setTime(age);
  auto arr = rt::Array::create();
  for (auto& p : parts) arr->push(rt::Value(p));
  e.setArr(arr);
  return e;
}

TEST(GuildWarRulesTest, TheLatestWarResultAndItsAlertWithMissingParts) {
  // The events aged 1 and 5 are newer but are not war results. Among types 103 and 104, age 30
  // beats 90, and the tie at 30 goes to the earlier entry, which has no parts.
  const std::vector<model::AllianceEvent> events = {event(2, 5), event(104, 90, {"A"}), event(103, 30),
                                                    event(103, 30, {"B"}), event(101, 1)};
  auto latest = bangzhan::rules::latestWarResult(events);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->type(), 103u);
  EXPECT_EQ(latest->arr()->size(), 0u);  // the first of equal ages
  auto won = bangzhan::rules::resultAlert(*latest);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->title + won->text, "BZ000042BZ000046");
  // Missing parts are padded, an empty name and "0", so the text still gets both of its values.
  EXPECT_EQ(won->fill, (std::vector<std::string>{"", "0"}));
  auto lost = bangzhan::rules::resultAlert(events[1]);
  EXPECT_EQ(lost->title + lost->text, "BZ000043BZ000045");
  EXPECT_EQ(lost->fill, (std::vector<std::string>{"A"}));
  EXPECT_FALSE(bangzhan::rules::latestWarResult({event(2, 1)}));
}

TEST(GuildWarRulesTest, EventTextTableForEveryKind) {
  // Codes other than 7 and 3 give an empty name, which leaves an empty font tag in the fill rather
  // than dropping the entry.
  auto post = [](uint32_t code) { return code == 7 ? std::string("Boss") : code == 3 ? std::string("Elder") : ""; };
  const std::string boss = "<font color=\"#a2ff00\">Boss</font>", elder = "<font color=\"#a2ff00\">Elder</font>",
                    none = "<font color=\"#a2ff00\"></font>";
  // Parts are not always filled in the order they arrive. Type 0 swaps its two; type 1 uses the
  // first only to choose the text; type 2 puts the fifth part's post before B and the fourth
  // part's post last; type 5 skips the fourth part and lists the remaining seven backwards.
  struct Case {
    uint32_t type;
    std::vector<std::string> parts;
    std::string id;
    std::vector<std::string> fill;
  } cases[] = {
      {0, {"a", "b"}, "GVATXT0068", {"b", "a"}},
      {1, {"0", "x"}, "GVATXT0070", {"x"}},
      {1, {"1", "x"}, "GVATXT0069", {"x"}},
      {1, {"2", "x"}, "", {}},
      {2, {"A", "7", "B", "3", "3"}, "GVATXT0072", {boss + "A", elder + "B", elder}},
      {2, {"A", "7", "B", "2", "3"}, "GVATXT0073", {boss + "A", elder + "B", none}},
      {3, {"a"}, "", {}},
      {4, {"A", "7", "x"}, "GVATXT0071", {boss + "A", "x"}},
      {5, {"A", "7", "x", "", "4", "5", "6", "7", "8", "9", "10"}, "GVATXT0074",
       {boss + "A", "x", "10", "9", "8", "7", "6", "5", "4"}},
      {101, {"G"}, "GVATXT0077", {"G"}},
      {102, {"G"}, "GVATXT0080", {"G"}},
      {103, {"G", "5"}, "GVATXT0078", {"G", "5"}},
      {104, {"G"}, "GVATXT0079", {"G"}},
      {105, {"G"}, "GVATXT0081", {"G"}},
      {106, {"G", "2"}, "GVATXT0082", {"G", "2"}},
      {107, {"G"}, "", {}},
      {101, {"<b>x</b>"}, "GVATXT0077", {"&lt;b&gt;x&lt;/b&gt;"}},  // another player's text is no markup
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto t = alliance::events::eventText(c.type, c.parts, post);
    EXPECT_EQ(t.id, c.id);
    // An empty id means the event has no text, so its fill is left unchecked.
    if (!c.id.empty()) {
      EXPECT_EQ(t.fill, c.fill);
    }
  }
}

// Each unit starts exactly at its boundary and the value is rounded down: 3599 seconds is 59
// minutes, 3600 is 1 hour, and the largest 32-bit age is 49710 whole days. Below one minute the
// value is -1.
TEST(GuildWarRulesTest, AgesInHoursOfSixtyMinutesAndTheListNewestFirst) {
  struct Case {
    uint32_t seconds;
    std::string id;
    int64_t value;
  } cases[] = {{0, "GGM20004", -1},          {59, "GGM20004", -1},          {60, "GGM20003", 1},
               {3599, "GGM20003", 59},       {3600, "GGM20002", 1},         {86399, "GGM20002", 23},
               {86400, "GGM20001", 1},       {4294967295u, "GGM20001", 49710}};
  for (const auto& c : cases) {
    const auto a = alliance::events::ageOf(c.seconds);
    EXPECT_EQ(a.id, c.id) << c.seconds;
    EXPECT_EQ(a.value, c.value) << c.seconds;
  }
  using alliance::events::Tab;
  // Ages are all different, so they identify the events after sorting. Types 1 and 2 fall under
  // Inner, 100 and 103 under Outer.
  const std::vector<model::AllianceEvent> events = {event(2, 50), event(100, 10), event(103, 5), event(1, 70)};
  auto ages = [&](Tab tab) {
    std::vector<uint32_t> out;
    for (const auto& e : alliance::events::listed(events, tab)) out.push_back(e.time());
    return out;
  };
  EXPECT_EQ(ages(Tab::All), (std::vector<uint32_t>{5, 10, 50, 70}));
  EXPECT_EQ(ages(Tab::Inner), (std::vector<uint32_t>{50, 70}));
  EXPECT_EQ(ages(Tab::Outer), (std::vector<uint32_t>{5, 10}));
  // Type 100 is listed under the Outer tab yet does not have the outer look, so the two tests must
  // not be merged.
  EXPECT_FALSE(alliance::events::outerLook(100));
  EXPECT_EQ(alliance::events::frameText(100), "GVABA0018");
  EXPECT_EQ(alliance::events::frameText(104), "GVABA0020");
  EXPECT_EQ(alliance::events::frameText(106), "GVABA0019");
  EXPECT_EQ(alliance::events::frameText(150), "GVABA0017");
}

}  // namespace
}  // namespace view
