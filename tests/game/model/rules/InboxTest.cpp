// The inbox: caps, order, ages counted from each row's arrival, and the age texts.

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

TEST_F(InboxTest, EveryRowAgesFromItsArrival) {
  storeMessages(info, {message(1, 2, 0), message(2, 2, 100)}, 10'000);
  storeMessages(info, {message(3, 2, 7)}, 70'000);
  auto rows = info.friMessageList().getAll();
  ASSERT_EQ(rows.size(), 3u);
  // At 70 s: the first batch has aged 60 s, the new row keeps the server's age.
  EXPECT_EQ(messageAge(rows[0], 70'000), 160u);
  EXPECT_EQ(messageAge(rows[1], 70'000), 60u);  // arrived with age 0
  EXPECT_EQ(messageAge(rows[2], 70'000), 7u);
  EXPECT_EQ(messageAge(rows[2], 70'500), 7u);
  EXPECT_EQ(messageAge(rows[2], 71'000), 8u);
  EXPECT_EQ(messageAge(rows[2], 0), 7u);  // a clock behind the arrival adds nothing
}

TEST_F(InboxTest, AgeTexts) {
  struct Case {
    uint32_t seconds;
    const char* id;
    uint32_t value;
  } cases[] = {{0, "GGM20004", 0},      {59, "GGM20004", 0},      {60, "GGM20003", 1},
               {3599, "GGM20003", 59},  {3600, "GGM20002", 1},    {86399, "GGM20002", 23},
               {86400, "GGM20001", 1},  {200000, "GGM20001", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const AgeText t = ageText(c.seconds);
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.value, c.value);
  }
}

}  // namespace
}  // namespace model::rules
