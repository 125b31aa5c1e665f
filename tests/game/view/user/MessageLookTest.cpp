// What each message kind shows: the claims carry awards, only the action kinds have buttons.

#include "game/view/user/MessageLook.h"

#include <gtest/gtest.h>

namespace view::user {
namespace {

TEST(MessageKinds, ClaimsCarryAwardsAndOnlyActionKindsHaveButtons) {
  for (uint32_t kind : {1u, 7u, 8u, 9u, 10u, 11u, 12u}) EXPECT_TRUE(lookOf(kind)->award) << kind;
  for (uint32_t kind : {0u, 2u, 3u, 4u, 5u}) EXPECT_FALSE(lookOf(kind)->award) << kind;
  EXPECT_TRUE(lookOf(0)->button.empty());
  EXPECT_TRUE(lookOf(4)->button.empty());
  EXPECT_EQ(lookOf(5)->button, "GGM30004");
  EXPECT_FALSE(lookOf(6).has_value());
}

}  // namespace
}  // namespace view::user
