// The arena's list order and duel cool-down, as tables of cases.

#include "game/model/rules/ArenaRules.h"

#include <gtest/gtest.h>

namespace model::rules {
namespace {

InfoPlayerPVPModel entry(uint32_t id, uint32_t rank) {
  InfoPlayerPVPModel e;
  e.setUserID(id);
  e.setRank(rank);
  return e;
}

TEST(ArenaRules, TopPlayersByRankThenChallengersWithTheOwnEntryAsSelf) {
  struct Case {
    const char* name;
    std::vector<InfoPlayerPVPModel> top, fight;
    std::vector<ArenaRow> rows;
  };
  const Case cases[] = {
      {"empty lists", {}, {}, {}},
      {"both lists sorted, own entry a SELF row",
       {entry(3, 3), entry(1, 1), entry(2, 2)},
       {entry(9, 12), entry(7, 10), entry(8, 11)},
       {{kArenaTop, 1}, {kArenaTop, 2}, {kArenaTop, 3}, {kArenaFight, 7}, {kArenaSelf, 8}, {kArenaFight, 9}}},
      {"user 0 left out of both lists", {entry(0, 1), entry(5, 2)}, {entry(0, 4), entry(6, 5)},
       {{kArenaTop, 5}, {kArenaFight, 6}}},
      // The player among the top players is a top row, not a SELF row: only the duel list marks it.
      {"own entry in the top list stays a top row", {entry(8, 1)}, {}, {{kArenaTop, 8}}},
  };
  for (const auto& c : cases) EXPECT_EQ(arenaRows(c.top, c.fight, 8), c.rows) << c.name;
}

TEST(ArenaRules, CoolDownEndsTheLengthAfterItBegan) {
  constexpr double now = 1'000'000'000;
  struct Case {
    const char* name;
    double elapsed;
    std::optional<int64_t> length;
    double end;
  };
  const Case cases[] = {
      {"just lost", 0, 600, now + 600'000},
      {"part gone", 100, 600, now + 500'000},
      {"all gone: ends now", 600, 600, now},
      {"long ago: ended before now", 5000, 600, now - 4'400'000},
      {"no length known: none", 10, std::nullopt, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(arenaCoolDownEnd(now, c.elapsed, c.length), c.end) << c.name;
}

}  // namespace
}  // namespace model::rules
