/*
 * Gives the fragment screen one namespace through which it reaches its strings and one number at
 * compile time; nothing here runs or holds state. Some names come in unchanged by
 * using-declarations, some are new names for constants owned elsewhere, and the rest are literals
 * written here. The panel turns text ids into words through lang() or a label's text field, passes
 * bridge names to onBridge and runEventBridge, and gives the log lines to faults or logError.
 */
#pragma once
// The item names, bridges, text ids, log lines and pictures of the fragment screen and its rows. Keys
// other layers declare are brought in by name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::fragment::keys {

using game::control::keys::kGameAlert;
using game::control::keys::kHomeModule;
using game::control::keys::kQuestHandFinish;
using handle::keys::kCardBagFull;
using handle::keys::kCardCountChanged;
using view::cards::keys::kEquipCardChanged;
using view::cards::keys::kItemHeroCard;
using view::cards::keys::kItemPropsCard;
using view::cards::keys::kItemSelfHeroCard;
using view::cards::keys::kRoleCardChanged;

// Items.
inline constexpr std::string_view kItemPanel = ::items::kFragmentPanel;
// Without leading colons, items is looked up from keys outwards through view before the global
// namespace is reached, while ::items starts at the global one. An items namespace declared nearer
// by would change what these three row names mean.
inline constexpr std::string_view kItemRoleRow = items::kFragmentComponent;
inline constexpr std::string_view kItemEquipRow = items::kFragmentEquipComponent;
inline constexpr std::string_view kItemDecomposeRow = items::kDecomposeComponent;
inline constexpr std::string_view kItemStrengthen = ::items::kStrengthenPanel;
inline constexpr std::string_view kItemSale = ::items::kSaleRoleCard;

// Bridges and prompts.
inline constexpr std::string_view kBuyBagEvent = ::view::components::keys::kBuyRoleCardBagEvent;
inline constexpr std::string_view kPromptDecompose = ::game::control::keys::kPromptDecompose;
// Goes with the kQuestHandFinish bridge, which the panel runs once a role composition is accepted;
// its equipment composition does not run it.
inline constexpr int kQuestCompose = 50;

// Texts.
inline constexpr std::string_view kTextTabRoles = "GZC00001";
// makeTabs uses a tab's id as the tab's name, its text and the text id of both its states, so a
// changed id renames the tab as well.
inline constexpr std::string_view kTextTabEquips = "GZC00002";
inline constexpr std::string_view kTextTabDecompose = "GZC10002";
inline constexpr std::string_view kTextProgress = "GZC00003";
inline constexpr std::string_view kTextCountFull = "GZC00004";
inline constexpr std::string_view kTextCanCompose = "GZC00005";
inline constexpr std::string_view kTextCannotCompose = "GZC00006";
inline constexpr std::string_view kTextCount = "GZC00007";
inline constexpr std::string_view kTextComposeTitle = "GZC00008";
// Belongs to the alert for a full equipment bag; a full card bag opens the kCardBagFull window
// instead.
inline constexpr std::string_view kTextBagFullTitle = "GZC00020";
inline constexpr std::string_view kTextBagFull = "GZC00021";
inline constexpr std::string_view kTextEquipComposeTitle = "GZC00022";
inline constexpr std::string_view kTextComposedTitle = "GZC00028";
inline constexpr std::string_view kTextDecomposeable = "GVD00001";
// Takes one value, the universal fragments held, on the decompose tab; kTextUniversalCount takes
// the same number on the role tab. showBottom drops both labels before making either, so the two
// do not stand together.
inline constexpr std::string_view kTextUniversalStrip = ::view::texts::kGVD00002;
inline constexpr std::string_view kTextMaxUniversal = "GVD00004";
inline constexpr std::string_view kTextUniversalCount = "GVD00005";
inline constexpr std::string_view kTextUseUniversal = "GVD00006";
inline constexpr std::string_view kTextCompose = "GVD00008";
inline constexpr std::string_view kTextInTeam = ::view::texts::kGGS00002;
inline constexpr std::string_view kTextNoFormation = ::view::texts::kGVSBA0006;
// Heads the notice of a finished bag purchase; the compose alerts have titles of their own.
inline constexpr std::string_view kTextAlertTitle = ::view::texts::kGZD00017;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextOk = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextToStrengthen = "GZD00005";
inline constexpr std::string_view kTextToSale = "GZD00006";
inline constexpr std::string_view kTextBagBought = "GZD00018";

// Log lines.
inline constexpr std::string_view kLogRoleWrongId = "角色卡牌碎片合成服务器返回错误，包ID没有对应上";
inline constexpr std::string_view kLogEquipWrongId = "装备碎片碎片合成服务器返回错误，包ID没有对应上";
// The panel logs this in two cases: an accepted reply whose miType is not 2, and a refused
// request.
inline constexpr std::string_view kLogEquipFailed = "装备碎片合成失败啦！";
inline constexpr std::string_view kLogDecomposeWrongId = "分解卡牌服务器返回错误，包ID没有对应上";
inline constexpr std::string_view kLogDecomposeFailed = "分解卡牌失败啦！";
inline constexpr std::string_view kLogBagWrongId = "购买卡牌上限个数服务器返回错误，包ID没有对应上";
// The panel writes this when the purchase's answer is lost, not when the server refuses it.
inline constexpr std::string_view kLogBagFailed = "购买卡牌上限个数错误，请重试！";
inline constexpr std::string_view kLogMissingCard = "没有找到卡牌：planId=";
inline constexpr std::string_view kLogServerIdPart = ", serverID为";

// Pictures.
inline constexpr std::string_view kPicRow = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicRowGrey = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicEndYellow = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicEndGrey = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicStrip = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicStripGrey = ::view::components::looks::kRowBandGrey;
inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kPicBottom = ::view::components::keys::kPicDetailBg;
// toggleBox drops one box picture and draws the other in the same holder, at the same place.
inline constexpr std::string_view kPicBoxOn = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicBoxOff = ::view::components::keys::kPicSelectFalse;
inline constexpr std::string_view kPicLock = ::view::components::keys::kPicLock;
inline constexpr std::string_view kPicLeader = ::view::components::looks::kLineUpLeader;
inline constexpr std::string_view kPicMember = ::view::components::looks::kLineUpMember;
inline constexpr std::string_view kPicReserve = ::view::components::looks::kLineUpBench;
inline constexpr std::string_view kPicFormation = ::view::components::keys::kPicFormation;

}  // namespace view::fragment::keys
