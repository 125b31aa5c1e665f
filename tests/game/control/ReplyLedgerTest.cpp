// Telling a stray message from the awaited answer: late answers of earlier writes within their window,
// copies of the last replies taken by id and body, and the order the reasons are weighed in.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/control/ReplyLedger.h"

namespace game::control {
namespace {

using Drop = ReplyLedger::Drop;

TEST(ReplyLedger, AnEarlierWritesAnswerIsLateWithinItsWindowAndEachAnswerPaysOneWrite) {
  ReplyLedger ledger;
  ledger.owe(7, 1000);
  ledger.owe(7, 2000);  // sent again
  EXPECT_TRUE(ledger.stillOwed(7, 1000 + ReplyLedger::kLateReplyMs));
  EXPECT_FALSE(ledger.stillOwed(8, 1000));
  ledger.answered(7);
  EXPECT_TRUE(ledger.stillOwed(7, 2000)) << "one answer pays one write";
  ledger.answered(7);
  EXPECT_FALSE(ledger.stillOwed(7, 2000));

  ledger.owe(9, 0);
  EXPECT_FALSE(ledger.stillOwed(9, ReplyLedger::kLateReplyMs + 1)) << "past its window";
  EXPECT_EQ(ledger.owed(), 0u) << "and forgotten";
  ledger.owe(9, 0);
  ledger.forgetOwed();
  EXPECT_FALSE(ledger.stillOwed(9, 0));
}

TEST(ReplyLedger, ACopyRepeatsIdAndBodyOfOneOfTheLastRepliesTaken) {
  ReplyLedger ledger;
  const std::vector<uint8_t> body{1, 2, 3};
  ledger.take(5, body);
  EXPECT_TRUE(ledger.repeatsTaken(5, body));
  EXPECT_FALSE(ledger.repeatsTaken(6, body));
  EXPECT_FALSE(ledger.repeatsTaken(5, std::vector<uint8_t>{1, 2, 4}));
  EXPECT_FALSE(ledger.repeatsTaken(5, std::vector<uint8_t>{1, 2}));
  for (uint16_t id = 10; id < 10 + ReplyLedger::kTakenKept; ++id) ledger.take(id, body);
  EXPECT_FALSE(ledger.repeatsTaken(5, body)) << "only the last ones are kept";
  EXPECT_TRUE(ledger.repeatsTaken(10, body));
}

TEST(ReplyLedger, TheReasonsAreWeighedInTurnAndTheAwaitedAnswerIsNeverDropped) {
  const std::vector<uint8_t> body{4};
  ReplyLedger ledger;
  ledger.owe(3, 0);
  ledger.take(3, body);
  ledger.take(4, body);
  struct Case {
    uint16_t id;
    std::optional<uint16_t> awaited;
    bool beganBefore;
    Drop want;
  } cases[] = {
      {3, std::nullopt, false, Drop::NothingAwaited},
      {3, 3, true, Drop::BeganBeforeWrite},
      {3, 3, false, Drop::None},     // owed and taken before, yet the answer awaited now
      {3, 8, false, Drop::LateAnswer},
      {4, 8, false, Drop::CopyOfTaken},
      {5, 8, false, Drop::None},     // another id: the handler's id check decides
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ledger.dropReason(c.id, body, c.awaited, c.beganBefore, 0), c.want) << c.id;
    EXPECT_EQ(ReplyLedger::dropText(c.want).empty(), c.want == Drop::None);
  }
}

}  // namespace
}  // namespace game::control
