// The guild event log's texts and lists by table.

#include <gtest/gtest.h>

#include "game/model/rules/GuildEventLog.h"
#include "tests/game/model/rules/progression/GuildEvents.h"

namespace model::rules::events {
namespace {

using model::test::guildEvent;

TEST(GuildEventLogTest, EventTextTableForEveryKind) {
  auto post = [](uint32_t code) { return code == 7 ? std::string("Boss") : code == 3 ? std::string("Elder") : ""; };
  const std::string boss = "<font color=\"#a2ff00\">Boss</font>", elder = "<font color=\"#a2ff00\">Elder</font>",
                    none = "<font color=\"#a2ff00\"></font>";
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
    const auto t = eventText(c.type, c.parts, post);
    EXPECT_EQ(t.id, c.id);
    if (!c.id.empty()) {
      EXPECT_EQ(t.fill, c.fill);
    }
  }
}

TEST(GuildEventLogTest, TheListNewestFirstAndTheLooks) {

  const std::vector<model::AllianceEvent> events = {guildEvent(2, 50), guildEvent(100, 10), guildEvent(103, 5),
                                                    guildEvent(1, 70)};
  auto ages = [&](Tab tab) {
    std::vector<uint32_t> out;
    for (const auto& e : listed(events, tab)) out.push_back(e.time());
    return out;
  };
  EXPECT_EQ(ages(Tab::All), (std::vector<uint32_t>{5, 10, 50, 70}));
  EXPECT_EQ(ages(Tab::Inner), (std::vector<uint32_t>{50, 70}));
  EXPECT_EQ(ages(Tab::Outer), (std::vector<uint32_t>{5, 10}));
  EXPECT_FALSE(outerLook(100));
  EXPECT_EQ(frameText(100), "GVABA0018");
  EXPECT_EQ(frameText(104), "GVABA0020");
  EXPECT_EQ(frameText(106), "GVABA0019");
  EXPECT_EQ(frameText(150), "GVABA0017");
}

}  // namespace
}  // namespace model::rules::events
