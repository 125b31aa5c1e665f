// The home screen's rules by tables: polls, the new-mail badge, the badges, the level gates and the sect
// task's tap, the world-boss text and the strip's slots.

#include "game/model/rules/HomeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace model::rules::home {
namespace {

TEST(HomeRulesTest, PeriodicPollWaitsMoreThanTheGapAndAlternatesInAGuild) {
  struct Case {
    double now, last;
    bool isChat, inGuild;
    Poll poll;
    double newLast;
    bool newChat;
  };
  for (const auto& c : {
           Case{300000, 0, false, true, Poll::None, 0, false},      // exactly the gap: nothing
           Case{300001, 0, false, true, Poll::Mail, 300001, true},  // one more: the mail poll
           Case{300001, 0, true, true, Poll::News, 300001, false},  // then the news check
           Case{300001, 0, true, false, Poll::Mail, 300001, false}, // no guild: mail stands in, the flag flips
           Case{1000, 5000, false, false, Poll::None, 1000, false}, // a clock behind the last poll counts from now
           Case{300000, -300000, false, false, Poll::Mail, 300000, true},  // after "stop_new_icon"
       }) {
    SCOPED_TRACE(::testing::Message() << c.now << " " << c.last << " " << c.isChat << c.inGuild);
    const PollStep s = periodicPoll(c.now, c.last, c.isChat, c.inGuild);
    EXPECT_EQ(s.poll, c.poll);
    EXPECT_EQ(s.lastTime, c.newLast);
    EXPECT_EQ(s.isChat, c.newChat);
  }
}

TEST(HomeRulesTest, ReturnVisitsInAGuildAlternateMailAndNews) {
  double last = 0;
  bool chat = false;
  std::vector<Poll> asked;
  for (double now = 300001; now < 5 * 300001; now += 300001) {
    const PollStep s = periodicPoll(now, last, chat, true);
    asked.push_back(s.poll);
    last = s.lastTime;
    chat = s.isChat;
  }
  EXPECT_EQ(asked, (std::vector<Poll>{Poll::Mail, Poll::News, Poll::Mail, Poll::News}));
  EXPECT_FALSE(newsOnEntry(true, 14, 15));  // below the guild level: no news at entry
  EXPECT_TRUE(newsOnEntry(true, 15, 15));
  EXPECT_FALSE(newsOnEntry(false, 60, 15));
}

TEST(HomeRulesTest, NewMailAlwaysStoresTheNewestIdAndRaisesOnlyWhenNonePending) {
  struct Case {
    uint32_t id;
    std::optional<uint32_t> stored;
    bool pending;
    bool store, raise;
  };
  for (const auto& c : {
           Case{0, std::nullopt, false, false, false},  // id 0 is ignored
           Case{7, std::nullopt, false, true, true},    // the first id ever seen
           Case{7, std::nullopt, true, true, false},
           Case{7, 7u, false, false, false},            // the stored id: nothing
           Case{8, 7u, false, true, true},
           Case{9, 8u, true, true, false},              // a second new id while pending is stored, not raised
       }) {
    SCOPED_TRACE(::testing::Message() << c.id << " pending " << c.pending);
    const MailNote n = noteNewMail(c.id, c.stored, c.pending);
    EXPECT_EQ(n.store, c.store);
    EXPECT_EQ(n.raise, c.raise);
  }
  // A mail read after the second id arrived does not raise the badge again.
  EXPECT_FALSE(noteNewMail(9, 9u, false).raise);
}

TEST(HomeRulesTest, BadgeSums) {
  EXPECT_EQ(sectBadge(17, 18, 20, 0), 0);   // below the sect level
  EXPECT_EQ(sectBadge(18, 18, 20, 5), 15);
  EXPECT_EQ(sectBadge(30, 18, 20, 20), 0);  // all done
  EXPECT_EQ(sectBadge(30, 18, 20, 25), 0);
  struct Case {
    ActivityFacts f;
    int32_t sum;
  };
  for (const auto& c : {
           Case{{}, 0},
           Case{{.shareAdapter = true, .shareRows = true, .shareState = 1}, 1},
           Case{{.shareAdapter = true, .shareRows = true, .shareState = 3}, 0},   // claimed
           Case{{.shareAdapter = false, .shareRows = true, .shareState = 2}, 0},  // no adapter answered
           Case{{.shareAdapter = true, .shareRows = false, .shareState = 2}, 0},
           Case{{.level = 25, .imperialLevel = 25, .examFinished = true}, 1},
           Case{{.level = 24, .imperialLevel = 25, .examRewarded = true}, 0},
           Case{{.shareAdapter = true, .shareRows = true, .shareState = 2, .level = 40, .examRewarded = true}, 2},
       }) {
    EXPECT_EQ(activitiesBadge(c.f), c.sum);
  }
}

TEST(HomeRulesTest, LevelGatesHopsAndSectTaps) {
  EXPECT_TRUE(buildingOpen(15, 15));   // exactly at the open level
  EXPECT_FALSE(buildingOpen(14, 15));  // one below
  EXPECT_TRUE(buildingOpen(1, std::nullopt));  // a missing row opens at any level
  EXPECT_TRUE(addPointHops(1000, 15, 15));
  EXPECT_FALSE(addPointHops(999, 15, 15));
  EXPECT_FALSE(addPointHops(1000, 14, 15));
  EXPECT_TRUE(formationsHop(10, 1));
  EXPECT_FALSE(formationsHop(10, 2));
  EXPECT_FALSE(formationsHop(9, 0));
  EXPECT_EQ(sectTap(17, 18, 0, 20), SectTap::Locked);
  EXPECT_EQ(sectTap(18, 18, 19, 20), SectTap::Open);
  EXPECT_EQ(sectTap(18, 18, 20, 20), SectTap::Done);
}

TEST(HomeRulesTest, WorldBossTextByHourAndItsGate) {
  EXPECT_EQ(worldBossText(0), "WBS00027");
  EXPECT_EQ(worldBossText(14), "WBS00027");  // 14:59
  EXPECT_EQ(worldBossText(15), "WBS00028");  // 15:00
  EXPECT_EQ(worldBossText(23), "WBS00028");
  // The server's list, when it holds the boss, over the hour either way.
  EXPECT_EQ(worldBossText(13, true), "WBS00028");
  EXPECT_EQ(worldBossText(16, false), "WBS00027");
  EXPECT_TRUE(worldBossShown(30, 30));
  EXPECT_FALSE(worldBossShown(29, 30));
  EXPECT_FALSE(worldBossShown(99, std::nullopt));  // a missing row keeps the entrance hidden
}

TEST(HomeRulesTest, StripSlotsOpenByTheLevelCaps) {
  auto opens = [](bool main, int32_t b, int32_t s) {
    std::string out;
    for (int slot = 1; slot <= kStripSlots; ++slot) out += stripSlot(slot, main, b, s).open ? 'o' : 'x';
    return out;
  };
  EXPECT_EQ(opens(true, 3, 0), "oooxx");
  EXPECT_EQ(opens(true, 5, 0), "ooooo");
  EXPECT_EQ(opens(true, 1, 4), "oxxxx");
  EXPECT_EQ(opens(false, 5, 0), "oxxxx");  // the captain only
  EXPECT_EQ(opens(false, 1, 2), "oooxx");
  EXPECT_EQ(opens(false, 1, 4), "ooooo");
  const int places[] = {1, 6, 7, 8, 9};
  for (int slot = 1; slot <= kStripSlots; ++slot) {
    EXPECT_EQ(stripSlot(slot, true, 5, 4).place, slot);
    EXPECT_EQ(stripSlot(slot, false, 5, 4).place, places[slot - 1]);
  }
  EXPECT_EQ(changeTeamNum(1, false), 1u);
  EXPECT_EQ(changeTeamNum(2, true), 2u);
  EXPECT_EQ(changeTeamNum(5, true), 2u);
  EXPECT_EQ(changeTeamNum(4, false), 6u);
  EXPECT_EQ(changeTeamNum(2, false), 6u);
  EXPECT_TRUE(benchAllowed(16, 16));
  EXPECT_FALSE(benchAllowed(15, 16));
}

}  // namespace
}  // namespace model::rules::home
