// The inbox: caps, order, ageing kept rows in place at each batch, and the age texts.

#include "game/model/rules/Inbox.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class InboxTest : public testing::PlayerFixture {
 protected:
  static ServerMessage message(uint32_t id, uint32_t type, uint32_t age = 0) {
    ServerMessage m;
    m.messageId = id;
    m.type = type;
    m.sendTime = age;
    return m;
  }
};

TEST_F(InboxTest, ABatchKeepsTheNewestUpToEachCap) {
  std::vector<ServerMessage> batch;
  for (uint32_t i = 1; i <= 25; ++i) batch.push_back(message(i, 1));  // 1 is the newest
  batch.push_back(message(90, 6));
  batch.push_back(message(91, 5));
  const StoreResult r = storeMessages(info, batch, 1000);
  EXPECT_EQ(r.firstId, 1u);
  EXPECT_TRUE(r.arenaStale);
  auto rows = info.sysMessageList().getAll();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows.front().message_id(), 20u);
  EXPECT_EQ(rows.back().message_id(), 1u);
  EXPECT_EQ(info.pvpMessageList().getAll().size(), 1u);
  EXPECT_EQ(info.indexTemp().last_message_time(), 1000);

  const StoreResult none = storeMessages(info, {message(92, 13)}, 2000);
  EXPECT_EQ(none.stored, 0u);
  EXPECT_FALSE(none.arenaStale);
  EXPECT_EQ(none.firstId, 92u);
  EXPECT_EQ(info.indexTemp().last_message_time(), 2000);
}

TEST_F(InboxTest, EachBatchAgesTheKeptRowsInPlace) {
  storeMessages(info, {message(1, 2, 0), message(2, 2, 100)}, 10'000);
  // 30,000 ms later a batch with messages: the kept row of age 100 is 130, one of age 0 stays 0, and the
  // new row keeps the server's age.
  storeMessages(info, {message(3, 2, 7)}, 40'000);
  auto rows = info.friMessageList().getAll();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].send_time(), 130);
  EXPECT_EQ(rows[1].send_time(), 0);
  EXPECT_EQ(rows[2].send_time(), 7);
  EXPECT_EQ(info.indexTemp().last_message_time(), 40'000);

  // An empty batch ages nothing and leaves the time alone; the next batch ages by the time since the last
  // one that brought messages, with its fraction.
  storeMessages(info, {}, 50'000);
  EXPECT_EQ(info.indexTemp().last_message_time(), 40'000);
  EXPECT_EQ(info.friMessageList().getAll()[2].send_time(), 7);
  storeMessages(info, {message(4, 13)}, 42'500);  // a kind that is not kept still ages the lists
  rows = info.friMessageList().getAll();
  EXPECT_DOUBLE_EQ(rows[0].send_time(), 132.5);
  EXPECT_DOUBLE_EQ(rows[2].send_time(), 9.5);
  // A clock behind the last batch adds nothing.
  storeMessages(info, {message(5, 13)}, 1'000);
  EXPECT_DOUBLE_EQ(info.friMessageList().getAll()[0].send_time(), 132.5);
  EXPECT_EQ(info.indexTemp().last_message_time(), 1'000);
}

TEST_F(InboxTest, RowsPushedOutByTheBatchAreNotAgedAndTheBatchsOwnKeepTheirAge) {
  std::vector<ServerMessage> first;
  for (uint32_t i = 1; i <= 20; ++i) first.push_back(message(i, 1, 50));
  storeMessages(info, first, 1'000);
  // Five new ones push out the five oldest kept rows; the fifteen left age by 10 s, the new five do not.
  std::vector<ServerMessage> next;
  for (uint32_t i = 21; i <= 25; ++i) next.push_back(message(i, 1, 3));
  storeMessages(info, next, 11'000);
  auto rows = info.sysMessageList().getAll();
  ASSERT_EQ(rows.size(), 20u);
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(rows[i].send_time(), 60) << i;
  for (size_t i = 15; i < 20; ++i) EXPECT_EQ(rows[i].send_time(), 3) << i;
}

TEST_F(InboxTest, AgeTexts) {
  struct Case {
    uint32_t seconds;
    const char* id;
    uint32_t value;
  } cases[] = {{0, "GGM20004", 0},      {59, "GGM20004", 0},      {60, "GGM20003", 1},
               {3599, "GGM20003", 59},  {3600, "GGM20002", 1},    {86399, "GGM20002", 23},
               {86400, "GGM20001", 1},  {200000, "GGM20001", 2}, {4294967295u, "GGM20001", 49710}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const AgeText t = ageText(c.seconds);
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.value, c.value);
  }
}

}  // namespace
}  // namespace model::rules
