/*
 * Holds nothing but inline constexpr constants, so it can be included in many sources without
 * running code or duplicating definitions. Names taken over from other headers are aliases: their
 * values are changed where they are declared, and that reaches the other users too. The text
 * constants are ids, which have to go through lang or a label to become words.
 */
#pragma once
// The item names, text ids, client variables, log lines and pictures of formation skills: the card list and
// the detail screen. Keys other layers declare are brought in by name.

#include <string_view>

#include "game/model/ItemNames.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/TextIds.h"
#include "game/control/ControlKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::zhenfa::keys {

using view::addpoint::keys::kItemHome;
using view::addpoint::keys::kItemSelfCard;
using view::addpoint::keys::kPicLowerBar;
using view::addpoint::keys::kPicRmbIcon;
using view::addpoint::keys::kPicRowGrey;
using view::addpoint::keys::kPicRowUp;
using view::addpoint::keys::kQuestHandFinish;
using view::addpoint::keys::kRoleCardChanged;
using view::addpoint::keys::kTextPower;

// Items.
inline constexpr std::string_view kItemList = ::items::kZhenfaList;
inline constexpr std::string_view kItemInfo = items::kZhenfaInfo;

inline constexpr std::string_view kPromptTopUp = ::game::control::keys::kPromptTopUp;
// Sent with kQuestHandFinish once a re-roll reply has been applied; learning does not send it.
inline constexpr int kQuestReroll = 57;

// These two names are looked up at run time and are spelled out again in kLogNoPrice, so a rename
// has to cover both places.
inline constexpr std::string_view kVarPointUse = "ResetArmySkillPointUse";
inline constexpr std::string_view kVarMoneyUse = "ResetArmySkillMoneyUse";

inline constexpr std::string_view kLogFailed = "发送阵法学习/重置请求失败";
inline constexpr std::string_view kLogWrongId = "阵法学习/重置返回错误，包ID没有对应上";
inline constexpr std::string_view kLogNoPrice = "[通知:策划]客户端变量缺少 ResetArmySkillPointUse 或 ResetArmySkillMoneyUse, 不提供付费重置";

// Texts.
inline constexpr std::string_view kTextListTitle = "GHZ00001";
inline constexpr std::string_view kTextInfoTitle = "GHZ00002";
inline constexpr std::string_view kTextNoSkillRow = ::view::texts::kGVSBA0006;
// The label pattern for a side without a skill; kTextNoSkillWord is translated and filled into it.
inline constexpr std::string_view kTextNoSkillName = "GHZ00005";
inline constexpr std::string_view kTextNoSkillWord = ::view::texts::kGHZ00009;
// Also used with an empty value on the offered side when there is no offer; kTextDescribeNext
// needs a row.
inline constexpr std::string_view kTextDescribe = "GHZ00006";
inline constexpr std::string_view kTextDescribeNext = "GHZ00116";
inline constexpr std::string_view kTextLevel = "GHZ00007";
inline constexpr std::string_view kTextReroll = "GHZ00010";
inline constexpr std::string_view kTextLearn = "GHZ00011";
inline constexpr std::string_view kTextPointCost = "GHZ00012";
inline constexpr std::string_view kTextShortTitle = "GHZ00013";
inline constexpr std::string_view kTextShortText = "GHZ00014";
// Filled as a value into the addpoint text of the same name, not shown by itself.
inline constexpr std::string_view kTextDontAsk = ::view::texts::kGHZ00015;
// Confirms both the payment question and the valuable-offer question, so the second shows it even
// for a free re-roll.
inline constexpr std::string_view kTextPay = "GHZ00016";
inline constexpr std::string_view kTextCancel = "GHZ00017";
inline constexpr std::string_view kTextLowerTitle = "GHZ00018";
inline constexpr std::string_view kTextLowerText = "GHZ00019";
// Also the small text of the disabled button when the re-roll has no price.
inline constexpr std::string_view kTextFree = "GHZ00020";
inline constexpr std::string_view kTextMoneyCost = ::view::texts::kGHZ00021;
inline constexpr std::string_view kTextFreeNote = "GHZ00022";
inline constexpr std::string_view kTextValuableText = "GHZ00023";
inline constexpr std::string_view kTextValuableTitle = "GHZ00024";

// Pictures.
inline constexpr std::string_view kPicNowBg = "art/zhenfa_bg1.png";
inline constexpr std::string_view kPicNextBg = "art/zhenfa_bg2.png";
inline constexpr std::string_view kPicNow = "art/zhenfa_now.png";
inline constexpr std::string_view kPicNext = "art/zhenfa_kexue.png";
// The icon for a skill-point charge, and the one set on entry before the charge is known.
inline constexpr std::string_view kPicTaiji = "art/taiji.png";
inline constexpr std::string_view kPicBackdrop = ::view::components::keys::kPicPlaza;

}  // namespace view::zhenfa::keys
