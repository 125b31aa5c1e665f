// The id rules over every generated message class.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/net/MessageTable.h"

namespace game::net {
namespace {

// Checks the message table for its numbering and naming rules, using a helper that turns a request
// name into its reply name by swapping the three-letter prefix and the ending, with the _RQ1 form
// giving _RS1. The helper needs a name ending in _RQ or _RQ1, so CS_PACK_GM_CMD, which has no
// reply, is skipped before it is called.
std::string replyNameOf(std::string request) {
  request.replace(0, 3, "SC_");
  if (request.ends_with("_RQ1")) return request.substr(0, request.size() - 4) + "_RS1";
  return request.substr(0, request.size() - 3) + "_RS";
}

TEST(MessageIds, EveryReplyIsItsRequestPlusOneAndNoIdRepeats) {
  std::map<uint32_t, std::string> byId;
  std::map<std::string, uint32_t> requests, replies;
  for (size_t k = 0; k < kMessageCount; ++k) {
    const MessageInfo& m = kMessages[k];
    EXPECT_TRUE(byId.emplace(m.id, m.name).second) << "id " << m.id << " used twice";
    (m.kind == MessageKind::Request ? requests : replies)[m.name] = m.id;
  }
  EXPECT_EQ(requests.size(), 114u);
  EXPECT_EQ(replies.size(), 113u);
  for (uint32_t unused : {13u, 14u, 23u, 24u}) EXPECT_FALSE(byId.count(unused)) << unused;
  for (const auto& [name, id] : requests) {
    SCOPED_TRACE(name);
    // Requests up to 103 are odd and those from 106 to 230 even, with 105 the exception; the
    // replies take the next number, as with 204 and 205.
    EXPECT_TRUE(id <= 103 ? id % 2 == 1 : (id == 105 || (id >= 106 && id <= 230 && id % 2 == 0)));
    if (name == "CS_PACK_GM_CMD") {
      EXPECT_EQ(id, 105u);
      EXPECT_FALSE(byId.count(106) && byId[106].starts_with("SC_"));
      continue;
    }
    // Tested with count first, because indexing the map would insert a missing reply with id 0.
    ASSERT_TRUE(replies.count(replyNameOf(name))) << replyNameOf(name);
    EXPECT_EQ(replies[replyNameOf(name)], id + 1);
  }
}

TEST(MessageIds, SevenCommandsHaveASecondPair) {
  const std::pair<const char*, uint32_t> second[] = {
      {"CS_PACK_PLAYER_LOTTERY_RQ1", 204}, {"CS_PACK_PLAYER_PATCH_COMBINING_RQ1", 210},
      {"CS_PACK_PLAYER_START_COMBAT_RQ1", 218}, {"CS_PACK_PLAYER_PVP_DUEL_RQ1", 220},
      {"CS_PACK_PLAYER_COMPLETE_TASK_RQ1", 222}, {"CS_PACK_PLAYER_PROGRESS_DATA_RQ1", 224},
      {"CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ1", 226}};
  std::map<std::string, uint32_t> ids;
  int rq1 = 0;
  for (size_t k = 0; k < kMessageCount; ++k) {
    ids[kMessages[k].name] = kMessages[k].id;
    if (std::string(kMessages[k].name).ends_with("_RQ1")) ++rq1;
  }
  EXPECT_EQ(rq1, 7);
  for (const auto& [name, id] : second) {
    SCOPED_TRACE(name);
    // A name missing from the table reads as 0 here and so fails the comparison. Dropping the
    // final 1 then gives the first pair's request, which must exist too.
    EXPECT_EQ(ids[name], id);
    std::string first = std::string(name).substr(0, std::string(name).size() - 1);
    EXPECT_TRUE(ids.count(first));
    EXPECT_EQ(ids[replyNameOf(name)], id + 1);
  }
}

}  // namespace
}  // namespace game::net
