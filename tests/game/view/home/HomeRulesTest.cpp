// The home screen's rules by tables: polls, the new-mail badge, the plaza fit, the badges, the tap routing
// and its level gates, the world-boss text, the building anchors and the strip's slots.

#include <gtest/gtest.h>

#include "game/view/home/HomeRules.h"

namespace view::home {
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
    SCOPED_TRACE(testing::Message() << c.now << " " << c.last << " " << c.isChat << c.inGuild);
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
    SCOPED_TRACE(testing::Message() << c.id << " pending " << c.pending);
    const MailNote n = noteNewMail(c.id, c.stored, c.pending);
    EXPECT_EQ(n.store, c.store);
    EXPECT_EQ(n.raise, c.raise);
  }
  // A mail read after the second id arrived does not raise the badge again.
  EXPECT_FALSE(noteNewMail(9, 9u, false).raise);
}

TEST(HomeRulesTest, BadgeBouncesHalveInHeightAndTime) {
  EXPECT_EQ(bounceHeight(3), 24);
  EXPECT_EQ(bounceHeight(2), 12);
  EXPECT_EQ(bounceHeight(1), 6);
  EXPECT_DOUBLE_EQ(bounceSeconds(3), 0.15);
  EXPECT_DOUBLE_EQ(bounceSeconds(2), 0.075);
  EXPECT_DOUBLE_EQ(bounceSeconds(1), 0.0375);
}

TEST(HomeRulesTest, PlazaScalesOutsideThirtyAndCapsAtOnePointTwo) {
  // A 600 x 500 picture under a strip whose bottom is at 100: top at 180.
  struct Case {
    double centre;
    int64_t free;
    double scale, y;
  };
  for (const auto& c : {
           Case{710, 30, 1, 180},                                 // exactly 30: unscaled
           Case{650, -30, 1, 180},                                // exactly -30: unscaled
           Case{649, -31, 1 - 31.0 / 500, 180},                   // -31 shrinks, y unchanged
           Case{780, 100, 1.14, 180 + 100 - 105},                 // 1 + 70/500; y + 100 - int(500*0.14*1.5)
           Case{2000, 1320, 1.2, 180 + 1320 - 150},               // the cap, 500 x 0.2 x 1.5 = 150
       }) {
    SCOPED_TRACE(c.centre);
    const PlazaFit f = fitPlaza(600, 500, 100, c.centre);
    EXPECT_EQ(f.x, 20);
    EXPECT_EQ(f.freeHeight, c.free);
    EXPECT_NEAR(f.scale, c.scale, 1e-12);
    EXPECT_EQ(f.y, c.y);
  }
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

TEST(HomeRulesTest, BuildingRoutesAndLevelGates) {
  struct Case {
    int id;
    std::string_view log, item;
    Opening how;
  };
  for (const auto& c : {
           Case{0, "帮派", "view_AllianceMainPanel", Opening::Guild},
           Case{1, "阵法", "view_zhenfa_list", Opening::Module},
           Case{2, "加点", "view_addpoint_card_list", Opening::Module},
           Case{3, "换装", "view_changeEquipPanel", Opening::Module},
           Case{4, "进阶", "view_evolutionPanel", Opening::Module},
           Case{5, "升级", "view_strengthenPanel", Opening::Module},
           Case{6, "背包", "view_saleRoleCard", Opening::Window},
           Case{7, "碎片", "view_fragmentPanel", Opening::Module},
           Case{8, "图鉴", "view_home", Opening::Window},
       }) {
    const BuildingRoute r = buildingRoute(c.id);
    EXPECT_EQ(r.log, c.log) << c.id;
    EXPECT_EQ(r.item, c.item) << c.id;
    EXPECT_EQ(r.how, c.how) << c.id;
  }
  EXPECT_EQ(buildingIdOf("bt0"), 0);
  EXPECT_EQ(buildingIdOf("bt8"), 8);
  EXPECT_EQ(buildingIdOf("bt9"), std::nullopt);
  EXPECT_EQ(buildingIdOf("bt"), std::nullopt);
  EXPECT_EQ(buildingIdOf("bt10"), std::nullopt);
  EXPECT_EQ(buildingIdOf("top"), std::nullopt);
  EXPECT_TRUE(buildingOpen(15, 15));   // exactly at the open level
  EXPECT_FALSE(buildingOpen(14, 15));  // one below
  EXPECT_TRUE(buildingOpen(1, std::nullopt));  // a missing row opens at any level
  EXPECT_TRUE(addPointHops(1000, 15, 15));
  EXPECT_FALSE(addPointHops(999, 15, 15));
  EXPECT_FALSE(addPointHops(1000, 14, 15));
  EXPECT_TRUE(formationsHop(10, 1));
  EXPECT_FALSE(formationsHop(10, 2));
  EXPECT_FALSE(formationsHop(9, 0));
}

TEST(HomeRulesTest, TopButtonRectanglesAndSectTaps) {
  EXPECT_EQ(topButtonAt(126, -60), 1);
  EXPECT_EQ(topButtonAt(213.9, 27.9), 1);
  EXPECT_EQ(topButtonAt(214, 0), std::nullopt);  // between 1 and 2
  EXPECT_EQ(topButtonAt(220, 0), 2);
  EXPECT_EQ(topButtonAt(317, 0), 3);
  EXPECT_EQ(topButtonAt(502, 27), 4);
  EXPECT_EQ(topButtonAt(503, 0), std::nullopt);
  EXPECT_EQ(topButtonAt(300, 28), std::nullopt);  // below the row
  EXPECT_EQ(sectTap(17, 18, 0, 20), SectTap::Locked);
  EXPECT_EQ(sectTap(18, 18, 19, 20), SectTap::Open);
  EXPECT_EQ(sectTap(18, 18, 20, 20), SectTap::Done);
}

TEST(HomeRulesTest, WorldBossTextByHourAndItsGate) {
  EXPECT_EQ(worldBossText(0), "WBS00027");
  EXPECT_EQ(worldBossText(14), "WBS00027");  // 14:59
  EXPECT_EQ(worldBossText(15), "WBS00028");  // 15:00
  EXPECT_EQ(worldBossText(23), "WBS00028");
  EXPECT_TRUE(worldBossShown(30, 30));
  EXPECT_FALSE(worldBossShown(29, 30));
  EXPECT_FALSE(worldBossShown(99, std::nullopt));  // a missing row keeps the entrance hidden
}

TEST(HomeRulesTest, AnchorsFollowThePlazaScale) {
  EXPECT_EQ(anchorY(4, 1.2), 374);  // 312 x 1.2, truncated
  EXPECT_EQ(anchorY(4, 1), 312);
  EXPECT_EQ(anchorY(1, 0.95), 19);
  EXPECT_EQ(anchorY(0, 1.13), 178);  // 178.54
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
}  // namespace view::home
