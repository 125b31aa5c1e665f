/*
 * Gives the sale screen one place for the names it passes to other systems: windows to open,
 * bridges to run or serve, text ids, log lines and pictures. It holds no state and runs no code.
 * Names shared with other screens are brought in by using-declarations or aliased to a constant of
 * a shared header, so a change there is followed here; the rest are literals of this header. They
 * are string views, so a caller that needs a std::string builds one, as SaleRoleCard does for its
 * tabs.
 */
#pragma once
// The item names, bridges, text ids, log lines and pictures of the sale screen, its rows and its strips.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::sale::keys {

using game::control::keys::kGameAlert;
using game::control::keys::kQuestGoodsChanged;
using game::control::keys::kQuestHandFinish;
using handle::keys::kCardCountChanged;
using view::cards::keys::kEquipCardChanged;
using view::cards::keys::kItemPropsCard;
using view::cards::keys::kItemSelfHeroCard;
using view::cards::keys::kRoleCardChanged;

inline constexpr std::string_view kItemSale = ::items::kSaleRoleCard;
// Opened by a tap on the icon of a material row, after the material's plan id has been stored in
// the temp settings.
inline constexpr std::string_view kItemMaterialTip = ::items::kMaterialTip;

// The bridge the window runs when it closes, the gold it watches, the quest step of a sale.
// Bridges the window serves: the sale and the four quick-selects, for whoever runs them (its own strips
// call the window directly).
inline constexpr std::string_view kClickSale = "ClickSaleBtn_event";
// White and green act on the role-card tab, the two equip names on the equipment tab.
// SaleRoleCard::quick ignores a button that does not belong to the open tab.
inline constexpr std::string_view kClickWhite = "ClickSelectWhiteBtn_event";
inline constexpr std::string_view kClickGreen = "ClickSelectGreenBtn_event";
inline constexpr std::string_view kClickEquipGreen = "ClickSelectEquipGreenBtn_event";
inline constexpr std::string_view kClickEquipBlue = "ClickSelectEquipBlueBtn_event";
// Run by doClose before the window is closed, so its listeners are called while the window is
// still open.
inline constexpr std::string_view kSaleClosed = "SaleAlertPanelClose_event";
inline constexpr std::string_view kGoldPath = "user.gold";
// Passed with kQuestHandFinish once for a whole answered sale, not once for each item in it.
inline constexpr int kQuestSell = 45;

// Texts.
inline constexpr std::string_view kTextTabRoles = "GZB00001";
// The three tab texts also serve as the display names of the tab buttons, in the order of the
// types 1, 2 and 3.
inline constexpr std::string_view kTextTabEquips = "GZB00002";
inline constexpr std::string_view kTextTabMaterials = "GZB00020";
inline constexpr std::string_view kTextConfirmTitle = "GZB00003";
inline constexpr std::string_view kTextSell = "GZB00005";
inline constexpr std::string_view kTextKeep = "GZB00006";
inline constexpr std::string_view kTextSellButton = "GZB00009";
inline constexpr std::string_view kTextPowerLabel = "GZB00012";
inline constexpr std::string_view kTextValue = "GZB00013";
inline constexpr std::string_view kTextPrice = "GZB00014";
inline constexpr std::string_view kTextEquipLabel = "GZB00015";
inline constexpr std::string_view kTextTotal = "GZB00021";
inline constexpr std::string_view kTextCount = "GZB00022";
inline constexpr std::string_view kTextMaterialTotalLabel = "GZB00008";
inline constexpr std::string_view kTextMaterialCountLabel = "GZB10001";
inline constexpr std::string_view kTextInTeam = ::view::texts::kGGS00002;
inline constexpr std::string_view kTextWorn = "GGS00003";
// One text with one value, used both for the bag count, such as "12/50", and for the silver; a
// change to it shows in both labels.
inline constexpr std::string_view kTextCounter = "GGS00001";
inline constexpr std::string_view kTextSold = "GGTIP0005";
// Takes the sale limit as its value.
inline constexpr std::string_view kTextFull = "GZB00030";

// Log lines.
inline constexpr std::string_view kLogRoleWrongId = "出售角色卡牌返回错误，包ID没有对应上";
inline constexpr std::string_view kLogEquipWrongId = "出售装备卡牌返回错误，包ID没有对应上";
inline constexpr std::string_view kLogRoleSold = "出售角色卡牌成功!";
inline constexpr std::string_view kLogEquipSold = "出售装备卡牌成功!";
inline constexpr std::string_view kLogMaterialSold = "出售材料!";
// Followed by the number picked and one of the next two endings, so a quick-select of 12 role
// cards logs "选中了:12张卡".
inline constexpr std::string_view kLogPicked = "选中了:";
inline constexpr std::string_view kLogPickedCards = "张卡";
inline constexpr std::string_view kLogPickedEquips = "个装备";
inline constexpr std::string_view kLogNoRecord = "出售条子没找到数据引用,跳出";
inline constexpr std::string_view kLogNoMaterial = "策划表中 没找到材料ID";
inline constexpr std::string_view kLogTabRoles = "点击了出售 角色卡牌按钮";
inline constexpr std::string_view kLogTabEquips = "点击出售 装备卡牌按钮";
inline constexpr std::string_view kLogTabMaterials = "点击出售 材料按钮";

// Pictures.
inline constexpr std::string_view kPicRow = ::view::components::looks::kRowBg;
inline constexpr std::string_view kPicRowGrey = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicEndBlue = ::view::components::looks::kRowEndBlue;
inline constexpr std::string_view kPicEndGrey = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicStrip = ::view::components::looks::kRowBandPlain;
inline constexpr std::string_view kPicCoin = ::view::components::keys::kPicSilver;
inline constexpr std::string_view kPicTicked = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicClear = ::view::components::keys::kPicSelectFalse;
inline constexpr std::string_view kPicLock = ::view::components::keys::kPicLock;
inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
// The silver and its coin are placed from the right edge of this picture, so a picture of another
// width moves them.
inline constexpr std::string_view kPicCounter = ::view::components::keys::kPicDetailBg;

}  // namespace view::sale::keys
