// The guild chat's clock: the send refusals by time and text, and the growing poll delay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/rules/progression/GuildChat.h"

namespace model::progression {
namespace {

TEST(GuildChatTest, ThrottlesAndThePollDelay) {
  chat::ChatClock clock;
  clock.arrived(100000);
  EXPECT_EQ(clock.refusal(104000, "hi", "ph"), "GGTIP0025");  // within 4 s of lines, however long since a send
  EXPECT_EQ(clock.refusal(104001, "ph", "ph"), "GGTIP0024");
  EXPECT_EQ(clock.refusal(104001, "", "ph"), "GGTIP0024");
  EXPECT_EQ(clock.refusal(104001, "hi", "ph"), "");
  clock.sent(104001);
  EXPECT_EQ(clock.refusal(119001, "hi", "ph"), "GGTIP0023");
  EXPECT_EQ(clock.refusal(119002, "hi", "ph"), "");  // 15 s from the accepted send; the refusal moved nothing

  std::vector<double> gaps = {clock.delay()};
  for (int i = 0; i < 11; ++i) gaps.push_back(clock.polled());
  EXPECT_EQ(gaps, (std::vector<double>{30000, 90000, 150000, 210000, 270000, 330000, 390000, 450000, 510000, 570000,
                                       630000, 630000}));
  clock.sent(200000);
  EXPECT_EQ(clock.delay(), 30000);
}

}  // namespace
}  // namespace model::progression
