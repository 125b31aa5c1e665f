/*
 * Gathers the fixed names the arena code uses, partly as literals and partly as aliases of shared
 * constants, so a change to a shared constant also reaches its other users. The views point at
 * string literals, which last for the whole run; code that needs a std::string makes its own copy,
 * as PVPRoleComponents does for skins. A misspelt id still compiles, so check any edit against the
 * data that defines it.
 */
#pragma once
// Names of the arena screen: its item, texts, art, log lines and client variables.

#include <string_view>
#include "game/model/ItemNames.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::pvp::keys {

inline constexpr std::string_view kItemPvpPanel = ::items::kPvpPanel;
inline constexpr std::string_view kItemIndex = ::items::kIndex;
inline constexpr std::string_view kItemCompare = ::items::kZhenRongCompare;
inline constexpr std::string_view kItemFormation = ::items::kGameFormation;

// The tutorial anchor of the arena flow's second step.
inline constexpr std::string_view kGuideListStep = "12_2";

inline constexpr std::string_view kVarPkFailCD = ::model::progression::vars::kPkFailCD;

inline constexpr std::string_view kTextTab = "PVP00001";
inline constexpr std::string_view kTextGroup = "PVP00028";
// Not the rank line of a list row, which has its own id in kTextRowRank.
inline constexpr std::string_view kTextRank = "PVP00128";
inline constexpr std::string_view kTextStreak = "PVP00029";
inline constexpr std::string_view kTextRewardButton = "PVP00036";
inline constexpr std::string_view kTextRewardEnd = "PVP00038";
inline constexpr std::string_view kTextReward = "PVP00039";
inline constexpr std::string_view kTextFirstNotice = "PVP00041";
inline constexpr std::string_view kTextNoticeTitle = ::view::texts::kGZF00013;
inline constexpr std::string_view kTextNoticeOk = ::view::texts::kGZD00009;
// PVPRoleComponents fills this text and the next two with one value each: the name, the rank and
// the level.
inline constexpr std::string_view kTextRowName = ::view::texts::kGZE00007;
inline constexpr std::string_view kTextRowRank = "PVP00031";
inline constexpr std::string_view kTextRowLevel = ::view::texts::kPVP00040;
// The action text follows the row's kind: this one for a challenger, the next for a top player,
// the last for the player's own entry.
inline constexpr std::string_view kTextActFight = "PVP00033";
inline constexpr std::string_view kTextActCompare = "PVP00037";
inline constexpr std::string_view kTextActSelf = "PVP00035";

inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kPicRewardStrip = ::view::components::keys::kPicDetailBg;
// This picture and the grey one form a single skin, used for challengers and for the player's own
// row; top players use kPicTopRow in all three places.
inline constexpr std::string_view kPicFightRow = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicFightRowGrey = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicTopRow = ::view::components::looks::kRowBg;
// One band per kind of row. PVPRoleComponents sets them all to the same width, so the pictures may
// differ in size.
inline constexpr std::string_view kPicFightBar = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicTopBar = ::view::components::looks::kRowBandPlain;
inline constexpr std::string_view kPicSelfBar = ::view::components::looks::kRowBandGrey;
inline constexpr std::string_view kImgSectPrefix = ::view::components::looks::kSectPrefix;

// The WrongId lines report a reply whose packet id does not match the request: here for the arena
// list, next for the award, and further down for a player's details.
inline constexpr std::string_view kLogListWrongId = "[通知:后端]获得武神坛数据出错，包ID没有对应上";
inline constexpr std::string_view kLogAwardWrongId = "[通知:后端]获得武神坛奖励出错，包ID没有对应上";
// The line-up comparison.
inline constexpr std::string_view kTextCompareTitle = "PVP00004";
// Names and ids come in pairs whose numbers lie 100 apart: 00026 and 00126 for the player, 00027
// and 00127 for the other side.
inline constexpr std::string_view kTextOwnName = "PVP00026";
inline constexpr std::string_view kTextOwnId = "PVP00126";
inline constexpr std::string_view kTextOtherName = "PVP00027";
inline constexpr std::string_view kTextOtherId = "PVP00127";
inline constexpr std::string_view kTextNoFormationSkill = ::view::texts::kGHZ00009;
inline constexpr std::string_view kPicVersus = "art/zrdb_tt.png";
inline constexpr std::string_view kPicFormation = ::view::components::keys::kPicFormation;
inline constexpr std::string_view kLogDetailWrongId = "[通知:后端]玩家具体信息出错，包ID没有对应上";

// Spells the variable's name inside its own text, so it does not follow a change to kVarPkFailCD.
inline constexpr std::string_view kLogNoCoolDownVar = "[武神坛]缺少客户端变量pkFailCD，不计冷却";

}  // namespace view::pvp::keys
