#pragma once
// The client variables read as whole numbers, each named once beside the value it reads as when the
// client-variables table has no row of it. Every reader (`ClientVars::integer`, the screens' services) falls
// back to this value; a reader that must know whether the row is there at all asks for the row itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace model::progression::vars {

// A variable's name in the table and what a missing row reads as. It stands wherever a key's name is asked.
struct Integer {
  std::string_view name;
  int64_t missing = 0;
  constexpr operator std::string_view() const { return name; }  // NOLINT: a key is its name
};

// A numbered unlock level: the prefix followed by a building's id or a tab's number.
struct Numbered {
  std::string_view prefix;
  int64_t missing = 0;
  std::string name(uint32_t n) const { return std::string(prefix) + std::to_string(n); }
};

// Unlock levels. The home buildings and the bottom tabs have no gate without their row; the guild fetch and
// guild news, the daily panel's formation row and its arena row read three of the same rows with a default.
inline constexpr Numbered kMainBtOpen{"mainBtOpen", 0}, kEndBtOpen{"endBtOpen", 0};
inline constexpr Integer kMainBtOpen0{"mainBtOpen0", 15};  // the guild fetch and guild news
inline constexpr Integer kMainBtOpen1{"mainBtOpen1", 28};  // the daily panel's formation row
inline constexpr Integer kEndBtOpen3{"endBtOpen3", 18};    // the daily panel's arena row
inline constexpr Integer kOtherBtOpen1{"otherBtOpen1", 20};
inline constexpr Integer kOtherBtOpen3{"otherBtOpen3", 0};  // the bench
inline constexpr Integer kOtherBtOpen4{"otherBtOpen4", 0};  // the world boss
inline constexpr Integer kSectOpenLevel{"SectOpenLevel", 18};
inline constexpr Integer kImperialOpenLevel{"ImperialOpenLevel", 25};
inline constexpr Integer kAddPointLevel{"addPointLv", 15};
inline constexpr Integer kBattleHintLevel{"battleHintLv", 10};

// Home and shell.
inline constexpr Integer kInvitationShown{"viewTuiguangyuan", 0};
inline constexpr Integer kBillboardDelay{"changeWindowDelay", 10};  // seconds
inline constexpr Integer kTurnTable{"turntableenable", 0};
inline constexpr Integer kPowerMax{"powerMax", 240};
inline constexpr Integer kEnergyMax{"energyMax", 40};
inline constexpr Integer kRenameCost{"changeNameRmb", 288};

// Friends: clearing a friend's cool-down, swaps and gifts.
inline constexpr Integer kClearCdPoint{"clrFriendCDPoint", 2000};
inline constexpr Integer kClearCdGold{"clrFriendCDGold", 20};
inline constexpr Integer kFriendListSpace{"getFriendListSpace", 0};  // seconds a fetched friend army stays fresh
inline constexpr Integer kSwapGoodCount{"swapGoodCount", 5};
inline constexpr Integer kGiftPrestige{"sendGiftRewardPrestige", 40};
inline constexpr Integer kGiftFriendPoints{"sendGiftRewardFrdPoint", 100};

// Point washing and card upgrades.
inline constexpr Integer kWashCostNormal{"washponitcostnormal", 5};
inline constexpr Integer kWashCostSpecial{"washponitcostspecial", 100};
inline constexpr Integer kWashMax{"washponitmax", 10};
inline constexpr Integer kUpgradeFactorW{"wCardupgradeFactor", 2};
inline constexpr Integer kUpgradeFactorG{"gCardupgradeFactor", 3};
inline constexpr Integer kUpgradeFactorB{"bCardupgradeFactor", 8};
inline constexpr Integer kUpgradeFactorP{"pCardupgradeFactor", 10};
inline constexpr Integer kUpgradeFactorO{"oCardupgradeFactor", 10};

// Guilds (periods in seconds).
inline constexpr Integer kAllianceCreateLevel{"AllianceCreateLv", 15};
inline constexpr Integer kAllianceCreateSilver{"AllianceCreateSilver", 5000000};
inline constexpr Integer kAllianceCreateGold{"AllianceCreateGold", 400};
inline constexpr Integer kAllianceGoldReward{"AllianceGoldReward", 1000};
inline constexpr Integer kAllianceJoinCd{"AllianceJionCD", 28800};
inline constexpr Integer kAllianceDismissTime{"AllianceDismissTime", 259200};
inline constexpr Integer kAllianceSendGoldCd{"AllianceSendGoldCD", 259200};
inline constexpr Integer kAllianceFightRecover{"AllianceFightRecover", 300};
inline constexpr Integer kAllianceFightMax{"AllianceFightMax", 3};
inline constexpr Integer kBlessRobotCost{"blessRoborCost", 5};

// The arena: the seconds before the next duel after a lost one (no row: none).
inline constexpr Integer kPkFailCD{"pkFailCD", 0};

// Sect tasks and the exam.
inline constexpr Integer kSectCount{"sectCount", 20};
inline constexpr Integer kImperialFree{"ImperialFree", 1};
inline constexpr Integer kImperialRmb{"ImperialRmb", 2};
inline constexpr Integer kImperialRmbNum{"ImperialRmbNum", 100};
inline constexpr Integer kImperialRmbAnswer{"ImperialRmbAnswer", 5};
inline constexpr Integer kImperialRmbVipLevel{"ImperialRmbVipLevel", 3};
inline constexpr Integer kImperialTime{"ImperialTime", 7200};
inline constexpr Integer kImperialMaxTitles{"ImperialMaxTitles", 12};
inline constexpr Integer kImperialPrizeId{"ImperialPrizeID", 3};

// Every variable above, for the readers that look a name up.
inline constexpr Integer kKnown[] = {
    kMainBtOpen0, kMainBtOpen1, kEndBtOpen3, kOtherBtOpen1, kOtherBtOpen3, kOtherBtOpen4, kSectOpenLevel,
    kImperialOpenLevel, kAddPointLevel, kBattleHintLevel, kInvitationShown, kBillboardDelay, kTurnTable, kPowerMax,
    kEnergyMax, kRenameCost, kClearCdPoint, kClearCdGold, kFriendListSpace, kSwapGoodCount, kGiftPrestige,
    kGiftFriendPoints, kWashCostNormal, kWashCostSpecial, kWashMax, kUpgradeFactorW, kUpgradeFactorG,
    kUpgradeFactorB, kUpgradeFactorP, kUpgradeFactorO, kAllianceCreateLevel, kAllianceCreateSilver,
    kAllianceCreateGold, kAllianceGoldReward, kAllianceJoinCd, kAllianceDismissTime, kAllianceSendGoldCd,
    kAllianceFightRecover, kAllianceFightMax, kBlessRobotCost, kPkFailCD, kSectCount, kImperialFree, kImperialRmb,
    kImperialRmbNum, kImperialRmbAnswer, kImperialRmbVipLevel, kImperialTime, kImperialMaxTitles, kImperialPrizeId,
};

}  // namespace model::progression::vars
