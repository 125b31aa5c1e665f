/*
 * Gathers the string and number constants that the equipment change screens share, so that both
 * panels and their row cells name items, texts and pictures the same way. Keys owned by other
 * layers come in through using-declarations and keep a single definition there; the rest are
 * defined here as inline constants, which lets many sources include the header without duplicate
 * symbols.
 */
#pragma once
// The item names, text ids, log lines and pictures of the equipment change: the card list, the slots window
// and their rows. Keys other layers declare are brought in by name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/strengthen/StrengthenKeys.h"

namespace view::changeEquip::keys {

using game::control::keys::kQuestHandFinish;
using view::addpoint::keys::kPicLeader;
using view::addpoint::keys::kPicMember;
using view::addpoint::keys::kPicReserve;
using view::addpoint::keys::kPicRowGrey;
using view::addpoint::keys::kPicRowUp;
using view::cards::keys::kEquipCardChanged;
using view::cards::keys::kItemChangeEquipPanel;
using view::cards::keys::kItemEquipSelectPanel;
using view::cards::keys::kRoleCardChanged;
using view::strengthen::keys::kItemHome;
using view::strengthen::keys::kItemPropsCard;
using view::strengthen::keys::kItemSelfCard;
using view::strengthen::keys::kLogMissingSkill;
using view::strengthen::keys::kPicEndBlue;
using view::strengthen::keys::kPicEndGrey;
using view::strengthen::keys::kPicEndYellow;
using view::strengthen::keys::kPicLowerBarMaterial;
using view::strengthen::keys::kPicMaterialRowUp;
using view::strengthen::keys::kTextAttributeLine;

// Items.
inline constexpr std::string_view kItemRoleRow = "changeEquipRoleCard";
inline constexpr std::string_view kItemEquipRow = "changeEquipEquipCard";
// The leading colons start the lookup at the global namespace. The jump buttons of the card list
// and of the slots window both switch to this item.
inline constexpr std::string_view kItemLottery = ::items::kGetRewardPanel;

// The quest condition of a sent equipment change.
inline constexpr int kQuestChange = 46;

// Log lines.
inline constexpr std::string_view kLogStart = "开始换装";
inline constexpr std::string_view kLogEnd = "结束换装";
// Goes to the fault handler of the change request, ahead of the decision to roll back.
inline constexpr std::string_view kLogWrongId = "换装返回错误，包ID没有对应上";
// The first half of one message: the plan id is written between this and the tail, so edit the two
// together.
inline constexpr std::string_view kLogNoEquip = "没有取到装备";
inline constexpr std::string_view kLogNoEquipTail = "的配置文件";

// Texts.
inline constexpr std::string_view kTextListTitle = "GVCTI0001";
inline constexpr std::string_view kTextSlotsTitle = "GVCTI0002";
inline constexpr std::string_view kTextJump = "GVCBN0001";
inline constexpr std::string_view kTextEquipLabel = "GVCBA0001";
inline constexpr std::string_view kTextPower = "GVCBA0002";
// Takes the wearer's translated name as its one value.
inline constexpr std::string_view kTextWornBy = "GVCTIP0001";
inline constexpr std::string_view kTextRage = "GVCBA0013";
inline constexpr std::string_view kTextSkill = "GVCBA0014";

// Pictures.
inline constexpr std::string_view kPicTakeOff = "art/changeEquip_takeoff.png";
// A selected tile shows this picture when its item is not on the edited card, and the take-off
// picture when it is.
inline constexpr std::string_view kPicPutOn = "art/changeEquip_puton.png";
inline constexpr std::string_view kPicWhiteFrame = "art/changeEquip_whiteFrame.png";

}  // namespace view::changeEquip::keys
