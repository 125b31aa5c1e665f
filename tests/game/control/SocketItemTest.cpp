// A request ends once: whichever ending comes first runs its handler, any later one is logged and ignored.

#include <gtest/gtest.h>

#include "game/control/SocketItem.h"
#include "game/net/task.h"
#include "tests/support/FrameTest.h"

namespace game::control {
namespace {

using SocketItemTest = frame::testing::FrameTest;

// Sent and Drop end a request as finally as Reply and Fail do but run no handler, which is why
// both counters stay at 0 in those rows.
TEST_F(SocketItemTest, OnlyTheFirstEndingRunsAHandler) {
  enum class End { Reply, Sent, Fail, Drop };
  struct Case {
    const char* name;
    End first;
    End second;
    int replies;
    int failures;
  };
  const Case cases[] = {
      {"reply then failure", End::Reply, End::Fail, 1, 0},
      {"failure then reply", End::Fail, End::Reply, 0, 1},
      {"failure twice", End::Fail, End::Fail, 0, 1},
      {"sent then failure", End::Sent, End::Fail, 0, 0},
      {"dropped with its session, then its reply", End::Drop, End::Reply, 0, 0},
      {"dropped with its session, then a failure", End::Drop, End::Fail, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh counters, record and item for each row, since an ended item can't be used again.
    int replies = 0, failures = 0;
    SocketPacket record(std::make_shared<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ>());
    record.onReply = [&](uint32_t, auto) { ++replies; };
    record.onFail = [&](bool) { ++failures; };
    SocketItem item(std::move(record));
    auto end = [&](End e) {
      switch (e) {
        case End::Reply: return item.reply(100, lib::CustomByteArray::create());
        case End::Sent: return item.sent();
        case End::Fail: return item.fail("test");
        case End::Drop: return item.drop("test");
      }
      return false;
    };
    // Taken before both endings, so the growth of exactly one entry covers the pair: the accepted
    // ending logs nothing and the ignored one logs a single line.
    const size_t logBefore = frame::g::log().entries().size();
    EXPECT_TRUE(end(c.first));
    EXPECT_FALSE(end(c.second));
    EXPECT_EQ(replies, c.replies);
    EXPECT_EQ(failures, c.failures);
    EXPECT_TRUE(item.ended());
    // The ignored ending names itself: fail passes its own text, here "test", while a late reply
    // is logged as "reply".
    EXPECT_TRUE(logged("Socket 请求已结束,忽略 : ID : 99 , test") || logged("Socket 请求已结束,忽略 : ID : 99 , reply"));
    EXPECT_EQ(frame::g::log().entries().size(), logBefore + 1);
  }
}

TEST_F(SocketItemTest, AHandlerThatEndsItsOwnRequestAgainIsIgnored) {
  int failures = 0;
  // Declared before the record because onReply captures it by reference; it is null until the item
  // is built, and the handler runs only after that.
  std::shared_ptr<SocketItem> item;
  SocketPacket record(std::make_shared<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ>());
  // fail returns false here only if the item already counts as ended when its handler starts.
  // Marking it ended after the handler would let onFail run inside onReply and overwrite the
  // Replied outcome.
  record.onReply = [&](uint32_t, auto) { EXPECT_FALSE(item->fail("from inside")); };
  record.onFail = [&](bool) { ++failures; };
  item = std::make_shared<SocketItem>(std::move(record));
  EXPECT_TRUE(item->reply(100, lib::CustomByteArray::create()));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(item->outcome(), SocketOutcome::Replied);
}

}  // namespace
}  // namespace game::control
