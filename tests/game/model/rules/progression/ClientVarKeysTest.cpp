// The table of integer client variables: one entry a name, and each name reads as the default the game's
// tables give it when its row is missing.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::progression {
namespace {

// Written out by hand from the tables, not from the keys: a default changed by mistake fails here.
struct Missing {
  std::string_view name;
  int64_t reads;
};
constexpr Missing kMissing[] = {
    {"mainBtOpen0", 15}, {"mainBtOpen1", 28}, {"endBtOpen3", 18}, {"otherBtOpen1", 20}, {"otherBtOpen3", 0},
    {"otherBtOpen4", 0}, {"SectOpenLevel", 18}, {"ImperialOpenLevel", 25}, {"addPointLv", 15},
    {"battleHintLv", 10}, {"viewTuiguangyuan", 0}, {"changeWindowDelay", 10}, {"turntableenable", 0},
    {"powerMax", 240}, {"energyMax", 40}, {"changeNameRmb", 288}, {"clrFriendCDPoint", 2000},
    {"clrFriendCDGold", 20}, {"getFriendListSpace", 0}, {"swapGoodCount", 5}, {"sendGiftRewardPrestige", 40},
    {"sendGiftRewardFrdPoint", 100}, {"washponitcostnormal", 5}, {"washponitcostspecial", 100},
    {"washponitmax", 10}, {"wCardupgradeFactor", 2}, {"gCardupgradeFactor", 3}, {"bCardupgradeFactor", 8},
    {"pCardupgradeFactor", 10}, {"oCardupgradeFactor", 10}, {"AllianceCreateLv", 15},
    {"AllianceCreateSilver", 5000000}, {"AllianceCreateGold", 400}, {"AllianceGoldReward", 1000},
    {"AllianceJionCD", 28800}, {"AllianceDismissTime", 259200}, {"AllianceSendGoldCD", 259200},
    {"AllianceFightRecover", 300}, {"AllianceFightMax", 3}, {"blessRoborCost", 5}, {"pkFailCD", 0},
    {"sectCount", 20}, {"ImperialFree", 1}, {"ImperialRmb", 2}, {"ImperialRmbNum", 100},
    {"ImperialRmbAnswer", 5}, {"ImperialRmbVipLevel", 3}, {"ImperialTime", 7200}, {"ImperialMaxTitles", 12},
    {"ImperialPrizeID", 3},
};

TEST(ClientVarKeysTest, EachNameStandsOnceAndReadsAsTheTablesDefault) {
  std::map<std::string_view, int64_t> written;
  for (const auto& m : kMissing) written.emplace(m.name, m.reads);
  const ClientVarsConfigModel_ArrayLib noRows;
  const ClientVars vars(noRows);
  std::set<std::string_view> names;
  for (const auto& var : vars::kKnown) {
    SCOPED_TRACE(var.name);
    // A second entry of a name would leave one of its two defaults unread.
    EXPECT_TRUE(names.insert(var.name).second) << "named twice";
    const auto line = written.find(var.name);
    ASSERT_NE(line, written.end()) << "a key without its line above";
    EXPECT_EQ(var.missing, line->second);
    EXPECT_EQ(vars.integer(var.name), line->second) << "the reading of a missing row";
    EXPECT_EQ(orDefault(var.name, std::nullopt), line->second);
  }
  EXPECT_EQ(names.size(), written.size()) << "a line above without its key";
  for (const auto& m : kMissing) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(integerDefault(m.name), m.reads);
  }
  EXPECT_EQ(integerDefault("mainBtOpen2"), std::nullopt) << "a numbered key without an entry has no default";
}

}  // namespace
}  // namespace model::progression
