// The lobby's lists: which list a picked guild stands in, what a listing reply keeps, the listing requests.

#include <gtest/gtest.h>

#include "game/model/rules/GuildLobby.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules::testing {
namespace {

AllianceModel guild(uint32_t id) {
  AllianceModel g;
  g.setId(id);
  return g;
}

std::vector<uint32_t> guildIds(AllianceModel_ArrayLib list) {
  std::vector<uint32_t> out;
  for (const auto& g : list.getAll()) out.push_back(g.id());
  return out;
}

class GuildLobbyListsTest : public PlayerFixture {};

TEST_F(GuildLobbyListsTest, ABatchAndAFirstPageReplaceTheirListAndALaterPageAppends) {
  keepJoinBatch(info, {guild(1), guild(2)});
  keepJoinBatch(info, {guild(3)});
  EXPECT_EQ(guildIds(info.allianceJoins()), (std::vector<uint32_t>{3}));
  keepFirstRankPage(info, {guild(5), guild(4)});
  appendRankPage(info, {guild(7)});
  EXPECT_EQ(guildIds(info.allianceRanks()), (std::vector<uint32_t>{5, 4, 7}));
  keepFirstRankPage(info, {guild(9)});
  EXPECT_EQ(guildIds(info.allianceRanks()), (std::vector<uint32_t>{9}));
  EXPECT_EQ(guildIds(info.allianceJoins()), (std::vector<uint32_t>{3})) << "each reply keeps its own list";

  // The picked guild is looked up in the list its type names; the search record stands for itself.
  info.allianceApplys().addItem(guild(11));
  info.setAllianceSearch(guild(12));
  EXPECT_EQ(selectedGuild(info, kSelectRanks, 9)->id(), 9u);
  EXPECT_EQ(selectedGuild(info, kSelectJoins, 3)->id(), 3u);
  EXPECT_EQ(selectedGuild(info, kSelectApplys, 11)->id(), 11u);
  EXPECT_EQ(selectedGuild(info, kSelectSearch, 0)->id(), 12u);
  EXPECT_FALSE(selectedGuild(info, kSelectJoins, 9)) << "a ranked guild is not in the batch";
  EXPECT_FALSE(selectedGuild(info, 4, 9));
}

TEST(GuildLobbyRequestsTest, TheBatchAndTheRankingAskByTypeAndPage) {
  const auto batch = joinBatchRequest(4999);
  EXPECT_EQ(batch->miType, 1);
  EXPECT_EQ(batch->miPag, 4999);
  EXPECT_EQ(joinBatchRequest(70000)->miPag, kJoinBatchDraws - 1) << "a draw past the pages asks the last";
  const auto page = rankPageRequest(3);
  EXPECT_EQ(page->miType, 0);
  EXPECT_EQ(page->miPag, 3);
}

}  // namespace
}  // namespace model::rules::testing
