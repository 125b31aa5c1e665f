/*
 * Shared vocabulary of the guild-war screens: constants only, with no state and no logic. Text
 * constants hold ids, not wording; the screens pass them to labels, buttons, alerts or lang(),
 * along with fill values where a text takes them. Several entries are aliases of constants
 * declared elsewhere and follow any change made there. Being inline constexpr, they can be
 * included by many sources without clashing definitions.
 */
#pragma once
// Item names, bridge keys, prompts, text ids and pictures of the guild-war screens.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/ViewKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"

namespace view::bangzhan::keys {

using game::control::keys::kJuDianView;
// The module that the target list, the defender choice and the stop request switch to when they
// are done.
inline constexpr std::string_view kItemHub = game::control::keys::kBangZhanView;
inline constexpr std::string_view kItemTargets = items::kBangpailist;
inline constexpr std::string_view kItemDefenderChoice = items::kFangshouPlayer;
inline constexpr std::string_view kItemGuildHub = ::items::kMyAllianceMainPanel;
inline constexpr std::string_view kItemFormation = ::items::kGameFormation;

// The hub's bridges: a target row asks for a declaration, the enemy view reports the war's end.
inline constexpr std::string_view kBridgeDeclare = "帮战.发起帮战";
// FightJudianListView runs this bridge at once when no result came, and otherwise after the result
// alert is confirmed. Use the constant on both sides: a mistyped literal would still compile.
inline constexpr std::string_view kBridgeWarOver = "帮战.结束帮战";

// Numbers from 1, stored with setWaiwuCurTab before switching to the hub: the defender choice
// stores 2, the stop request stores 1.
inline constexpr uint32_t kTabWar = 1, kTabDefence = 2, kTabNemesis = 3;
// Handed to setFightType before the formation window opens.
inline constexpr uint32_t kGuildWarFight = 2;
inline constexpr uint32_t kTicketMax = 3;

// The hub and the war tab.
inline constexpr std::string_view kTextTabWar = "BZ000001";
inline constexpr std::string_view kTextTabDefence = "BZ000002";
inline constexpr std::string_view kTextTabNemesis = "BZ000003";
// The size is fixed at 5 here and in the array below: a shorter list would compile and leave empty
// ids at its end, so change size and entries together.
inline constexpr std::string_view kTextRuleTitles[5] = {"BZ000004", "BZ000005", "BZ000006", "BZ000007", "BZ000008"};
inline constexpr std::string_view kTextRuleTexts[5] = {"BZ000009", "BZ000010", "BZ000011", "BZ000012", "BZ000013"};
inline constexpr std::string_view kTextStart = "BZ000014";
inline constexpr std::string_view kTextTickets = "BZ000015";
inline constexpr std::string_view kTextScore = "BZ000016";
inline constexpr std::string_view kTextRules = "BZ000017";
inline constexpr std::string_view kTextOk = ::view::texts::kBZ000031;
inline constexpr std::string_view kTextCancel = "BZ000032";
inline constexpr std::string_view kTextNotLeaderTitle = "BZ000035";
inline constexpr std::string_view kTextNotLeader = "BZ000036";
inline constexpr std::string_view kTextNoticeTitle = "BZ000047";
inline constexpr std::string_view kTextNoMoreBuys = "BZ000130";

// Strongholds.
inline constexpr std::string_view kTextStrongholdName = "BZ000018";
inline constexpr std::string_view kTextChooseTitle = "BZ000026";
// Takes two values in this order: strongholds captured, then the size of the capture list.
inline constexpr std::string_view kTextCaptured = "BZ000027";
inline constexpr std::string_view kTextStop = "BZ000034";
inline constexpr std::string_view kTextEnemy = "BZ000037";
inline constexpr std::string_view kTextStopAsk = "BZ000038";
inline constexpr std::string_view kTextStopTitle = "BZ000039";
// Filled with the stronghold's name. The member row passes its value to kTextFree as well, where
// it is an empty string.
inline constexpr std::string_view kTextDefends = "BZ000040";
inline constexpr std::string_view kTextFree = "BZ000041";
inline constexpr std::string_view kTextAlreadyCaptured = "BZ000048";
inline constexpr std::string_view kTextCurrentDefender = "BZ000055";
// Takes a single string in which post and name are already joined.
inline constexpr std::string_view kTextMemberName = ::view::texts::kGWD006016;
inline constexpr std::string_view kTextMemberLevel = ::view::texts::kPVP00040;
inline constexpr std::string_view kTextMemberPower = ::view::texts::kGVABA0009;
inline constexpr std::string_view kArtCapturedStamp = "art/yigongzhan.png";
inline constexpr std::string_view kArtRowBg = ::view::components::looks::kRowBgLit;

// Targets and nemeses.
inline constexpr std::string_view kTextTargetsTitle = "GZF00037";
inline constexpr std::string_view kTextPrevious = "BZ000052";
inline constexpr std::string_view kTextNext = "BZ000053";
inline constexpr std::string_view kTextSearchHint = ::view::texts::kGVATXT0005;
inline constexpr std::string_view kTextGuildLevel = "BZ000019";
inline constexpr std::string_view kTextGuildLeader = "BZ000020";
inline constexpr std::string_view kTextGuildMembers = "BZ000021";
inline constexpr std::string_view kTextLoot = "BZ000022";
inline constexpr std::string_view kTextAttackTitle = "BZ000049";
inline constexpr std::string_view kTextAttackLoot = "BZ000050";
inline constexpr std::string_view kTextAttackAsk = "BZ000044";
inline constexpr std::string_view kTextAttack = "BZ000051";
inline constexpr std::string_view kTextOwnGuild = "BZ000054";
inline constexpr std::string_view kTextWarRunning = "BZ000056";
inline constexpr std::string_view kArtGuildBanner = "art/bangpai_qizhi.png";
// Compared with a difference of two frame-loop times. It is a double like them, so no conversion
// is needed.
inline constexpr double kPageThrottleMs = 2000;

}  // namespace view::bangzhan::keys
