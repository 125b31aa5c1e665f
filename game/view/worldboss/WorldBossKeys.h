/*
 * Holds the names through which the world-boss panel and its ranking rows find items, texts,
 * pictures and client variables. Names shared with other screens are aliases of those screens'
 * constants; the boss's own are literals. Several texts take values by position, so a text and the
 * call that fills it have to change together.
 */
#pragma once
// Names of the world-boss screen: its item, texts, art and client variables.

#include <string_view>

#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/WorldBossRules.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::worldboss::keys {

inline constexpr std::string_view kItemWorldBoss = ::items::kWorldboss;
inline constexpr std::string_view kItemIndex = ::items::kIndex;
inline constexpr std::string_view kItemFormation = ::items::kGameFormation;

// The activity table's play kind of the boss activities.
inline constexpr int32_t kBossPlayId = model::rules::kBossPlayId;

// The encourage label reads this one alone, while encourageVars reads all four and logs a warning
// for each that is unset.
inline constexpr std::string_view kVarPercent = "encouragepercent";
inline constexpr std::string_view kVarHonourCost = "encouragecost";
inline constexpr std::string_view kVarGoldCost = "encouragecostgold";
inline constexpr std::string_view kVarBigGoldCost = "encouragecostgoldbig";

inline constexpr std::string_view kTextTitle = "WBS00001";
// Takes the name first and the user id second; the player's own line below takes the same two.
inline constexpr std::string_view kTextRankEntry = "WBS00002";
inline constexpr std::string_view kTextRankOwn = "WBS00003";
inline constexpr std::string_view kTextDamage = "WBS00004";
inline constexpr std::string_view kTextPower = "WBS00007";
inline constexpr std::string_view kTextPercent = "WBS00008";
inline constexpr std::string_view kTextRankTitle = "WBS00010";
inline constexpr std::string_view kTextFight = "WBS00011";
inline constexpr std::string_view kTextEncourage = "WBS00012";
// Takes the damage done first and the boss's total second, both already shortened into texts by
// hpValue.
inline constexpr std::string_view kTextHp = "WBS00013";
inline constexpr std::string_view kTextAlertTitle = ::handle::keys::kWorldBossAlertTitle;
inline constexpr std::string_view kTextOk = ::handle::keys::kWorldBossAlertOk;
inline constexpr std::string_view kTextCancel = "WBS00018";
inline constexpr std::string_view kTextCoolDown = "WBS00020";
// Used twice with the same value: as the label beside the boss and as the tip on the greyed fight
// button.
inline constexpr std::string_view kTextOpensIn = "WBS00021";
// The three unit words are handed together to the countdown formatter, in the order days, hours,
// minutes.
inline constexpr std::string_view kTextDays = "WBS000211";
inline constexpr std::string_view kTextHours = "WBS000212";
inline constexpr std::string_view kTextMinutes = "WBS000213";
// Takes the ingot price of skipping the cool-down; kTextSkipShort is shown when the player has
// less than that.
inline constexpr std::string_view kTextSkip = "WBS00022";
inline constexpr std::string_view kTextReward = "WBS00023";
inline constexpr std::string_view kTextSkipShort = "WBS00029";
inline constexpr std::string_view kTextRewardInfo = "WBS00126";
inline constexpr std::string_view kTextBadgeTop = ::view::texts::kGGI10010;
inline constexpr std::string_view kTextBadgeOther = ::view::texts::kGGI10011;

inline constexpr std::string_view kPicBorder = "art/worldbossborder.png";
inline constexpr std::string_view kPicRankTitle = ::view::components::keys::kPicRankTitle;
inline constexpr std::string_view kPicRewardSpot = "art/bp_bpxx.png";
inline constexpr std::string_view kPicKilled = "art/bosskill.png";
inline constexpr std::string_view kPicOver = "art/bossover.png";
inline constexpr std::string_view kPicNoRank = "art/ranknone.png";
inline constexpr std::string_view kPicBadgeTop = ::view::components::keys::kPicRankTop;
inline constexpr std::string_view kPicBadgeOther = ::view::components::keys::kPicRankOther;
inline constexpr std::string_view kPicRankRow = ::view::components::looks::kRowBgLit;

// encourageVars joins the variable's name straight after the colon.
inline constexpr std::string_view kLogNoEncourageVar = "[世界BOSS]缺少鼓舞客户端变量:";
inline constexpr std::string_view kLogNoBossData = "[世界BOSS]尚无BOSS数据,鼓舞不可用";

}  // namespace view::worldboss::keys
