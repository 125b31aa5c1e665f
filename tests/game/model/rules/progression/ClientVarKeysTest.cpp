// The table of integer client variables: one entry a name, and each name reads as its own default.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::progression {
namespace {

TEST(ClientVarKeysTest, EachNameStandsOnceAndReadsAsItsDefault) {
  std::set<std::string_view> names;
  for (const auto& var : vars::kKnown) {
    SCOPED_TRACE(var.name);
    // A second entry of a name would leave one of its two defaults unread.
    EXPECT_TRUE(names.insert(var.name).second) << "named twice";
    EXPECT_EQ(integerDefault(var), var.missing);
    EXPECT_EQ(orDefault(var, std::nullopt), var.missing);
  }
  EXPECT_EQ(integerDefault("mainBtOpen2"), std::nullopt) << "a numbered key without an entry has no default";
}

}  // namespace
}  // namespace model::progression
