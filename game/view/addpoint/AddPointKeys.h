/*
 * Collects the strings and numbers by which the training views address windows, bridges, client
 * variables, texts, pictures and log lines. Everything is a compile-time constant; inline gives
 * the including sources one shared object, and callers that need an owning string wrap the view in
 * std::string themselves. Names owned by other layers are imported with using or aliased under a
 * local name, so their values are changed where they are declared, not here. The text arrays are
 * indexed by attribute number minus one.
 */
#pragma once
// The item names, bridge keys, text ids, client variables and pictures of attribute training: the card
// list, the adding and washing windows and the blessing friend picker. Keys other layers declare are
// brought in by name.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/ComponentKeys.h"

namespace view::addpoint::keys {

using game::control::keys::kQuestHandFinish;
using view::cards::keys::kRoleCardChanged;
using view::strengthen::keys::kItemHome;
using view::strengthen::keys::kItemSelfCard;
using view::strengthen::keys::kPicEndGrey;
using view::strengthen::keys::kPicEndYellow;
using view::strengthen::keys::kPicLeader;
using view::strengthen::keys::kPicLowerBar;
using view::strengthen::keys::kPicLowerBarMaterialGrey;
using view::strengthen::keys::kPicMember;
using view::strengthen::keys::kPicReserve;
using view::strengthen::keys::kPicRowGrey;
using view::strengthen::keys::kPicRowUp;
using view::strengthen::keys::kPicTabOn;
using view::strengthen::keys::kPicTabUp;
using view::strengthen::keys::kPicWindowBg;
using view::strengthen::keys::kTextPower;

// Items.
inline constexpr std::string_view kItemCardList = ::items::kAddpointCardList;
// AddPointPanel reads AddPointServerID when it is shown, so the card id must be stored before this
// item is opened.
inline constexpr std::string_view kItemAddPoint = items::kAddpoint;
// The picker and the adding window open each other, and the one being left closes itself first.
inline constexpr std::string_view kItemFriendList = items::kAddpointFriendList;
// Opened by the second tab of the card list, after AddPointServerID has been set.
inline constexpr std::string_view kItemWashPoint = items::kWashpoint;

// The bridge the adding window answers while active.
inline constexpr std::string_view kRefreshFriend = "加点.刷新好友";

// Prompts of the shared catalogue.
inline constexpr std::string_view kPromptRmbShort = ::game::control::keys::kPromptIngotsShort;
inline constexpr std::string_view kPromptFriendPointShort = ::game::control::keys::kPromptFriendPointsShort;
inline constexpr std::string_view kPromptCancel = ::game::control::keys::kPromptCancel;

// The quest condition of an added point.
inline constexpr int kQuestAddPoint = 49;

// Client variables.
inline constexpr std::string_view kVarCostRmb = "addPointCostRmb";

// Log lines.
inline constexpr std::string_view kLogMissingCard = "没有找到卡牌：planId=";
// Begins with its own comma so that it can follow a plan id written after kLogMissingCard.
inline constexpr std::string_view kLogServerIdPart = ", serverID为";
// Logged when the price is not set; the adding window then offers no premium toggle at all.
inline constexpr std::string_view kLogNoCostRmb = "[通知:策划]客户端变量缺少 addPointCostRmb, 不提供元宝祝福";
// Logged when the blessing hours are not set; training still works, and sendAdd counts the hours
// as 0.
inline constexpr std::string_view kLogNoBlessingHours = "[通知:策划]客户端变量缺少 friendBlessing";
inline constexpr std::string_view kLogSend = "向服务器端 发送消息";
inline constexpr std::string_view kLogClearWrongId = "请求好友列表返回错误，包ID没有对应上";
// Written for a refused clearance, ahead of the handler built from kLogClearWrongId.
inline constexpr std::string_view kLogClearFailed = "请求清理好友CD失败啦！";
inline constexpr std::string_view kLogAddWrongId = "加点返回错误，包ID没有对应上";
inline constexpr std::string_view kLogWashWrongId = "洗点返回错误，包ID没有对应上";

// Texts: the card list.
inline constexpr std::string_view kTextTabAdd = "GHX00001";
inline constexpr std::string_view kTextTabWash = "GHX00101";
inline constexpr std::string_view kTextPotentialRow = "GHX00028";
// Texts: the adding window.
inline constexpr std::string_view kTextAddTitle = "GHX00002";
// Attribute 3 reads entry 2, "GHX00006". The adding window walks indices 0 to 3, so this array and
// kTextAttrButtons need four entries in the same order.
inline constexpr std::string_view kTextAttrTitles[] = {"GHX00004", "GHX00005", "GHX00006", "GHX00007"};
inline constexpr std::string_view kTextPotential = "GHX00008";
inline constexpr std::string_view kTextHonour = "GHX00009";
// The plain style of a number. kTextChanged takes its place for the attribute a reply has just
// raised.
inline constexpr std::string_view kTextValue = "GHX00010";
inline constexpr std::string_view kTextAttrButtons[] = {"GHX00011", "GHX00012", "GHX00013", "GHX00014"};
inline constexpr std::string_view kTextCost = "GHX00015";
// Takes two values, the least gain and then the most; swapping them would turn the range round.
inline constexpr std::string_view kTextRange = "GHX00016";
inline constexpr std::string_view kTextFriendTitle = "GHX00017";
inline constexpr std::string_view kTextPremiumToggle = "GHX00018";
inline constexpr std::string_view kTextFriendToggle = "GHX00019";
inline constexpr std::string_view kTextAlertTitle = "GHX00020";
inline constexpr std::string_view kTextAlertOk = "GHX00023";
inline constexpr std::string_view kTextPrice = "GHX00024";
inline constexpr std::string_view kTextNoPotential = "GHX00025";
inline constexpr std::string_view kTextChanged = "GHX00026";
inline constexpr std::string_view kTextShortHonour = "GHX00027";
// The honour figure as drawn on opening; after a successful add it is redrawn with kTextValue.
inline constexpr std::string_view kTextHonourValue = "GHX00109";
// Texts: the washing window.
inline constexpr std::string_view kTextWashTitle = "GHX00102";
// These three arrays run in step, one per button state: entry 2 is GHX00013, GHX00113 or GHX00213.
// A reordering has to be made in all three.
inline constexpr std::string_view kTextWashNormal[] = {"GHX00011", "GHX00012", "GHX00013", "GHX00014"};
inline constexpr std::string_view kTextWashSpecial[] = {"GHX00111", "GHX00112", "GHX00113", "GHX00114"};
inline constexpr std::string_view kTextWashNone[] = {"GHX00211", "GHX00212", "GHX00213", "GHX00214"};
inline constexpr std::string_view kTextWashPrice = "GHX00115";
inline constexpr std::string_view kTextWashPriceShort = "GHX00215";
inline constexpr std::string_view kTextWashNoPrice = "GHX00029";
inline constexpr std::string_view kTextWashShort = "GHX00030";
inline constexpr std::string_view kTextWashCaption = "GHX00031";
inline constexpr std::string_view kTextWashConfirm = "GHX00032";
inline constexpr std::string_view kTextWashCancel = "GHX00123";
inline constexpr std::string_view kTextWashOne = "GHX00118";
inline constexpr std::string_view kTextWashTen = "GHX00119";
// Texts: the blessing friend picker.
inline constexpr std::string_view kTextFriendName = ::view::texts::kGZE00007;
// Its value is a name typed by a player, so it must be escaped before it is filled in.
inline constexpr std::string_view kTextFriendLevel = ::view::texts::kPVP00040;
// Label and number are separate texts, which lets the number start at its own column.
inline constexpr std::string_view kTextFriendPowerLabel = "GZE00008";
inline constexpr std::string_view kTextFriendPower = ::view::texts::kGZE00009;
inline constexpr std::string_view kTextFriendOnline = ::view::texts::kGZE00012;
inline constexpr std::string_view kTextCoolHours = ::view::texts::kGZA11005;
inline constexpr std::string_view kTextClearCost = ::view::texts::kGZA11007;
inline constexpr std::string_view kTextClearTitle = ::view::texts::kGZD00017;
// Used for clearance kind 0 with the point price; kTextClearRmb serves the other kind with the
// premium price.
inline constexpr std::string_view kTextClearPoint = ::view::texts::kGVFTIP00004;
inline constexpr std::string_view kTextClearRmb = ::view::texts::kGVFTIP10004;
// Takes the looked-up text of kTextDontAskWord as its value, so the two ids belong together.
inline constexpr std::string_view kTextDontAsk = ::view::texts::kGZD10002;
inline constexpr std::string_view kTextDontAskWord = ::view::texts::kGHZ00015;
inline constexpr std::string_view kTextConfirm = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextClearedPoint = ::view::texts::kGVFTIP00010;
inline constexpr std::string_view kTextClearedRmb = ::view::texts::kGVFTIP00011;

// Pictures.
inline constexpr std::string_view kPicAddIcon = "art/addico.png";
// Stretched as a nine-part picture with the border numbers registered in
// AddPointPanel::moduleInit; a picture with other borders needs other numbers there.
inline constexpr std::string_view kPicBlessingBg = "art/addpointbg.png";
inline constexpr std::string_view kPicFriendUp = ::view::components::keys::kPicFriendButtonUp;
inline constexpr std::string_view kPicFriendOn = ::view::components::keys::kPicFriendButtonOn;
inline constexpr std::string_view kPicFriend = "art/addpointfriend.png";
inline constexpr std::string_view kPicRmbUp = ::view::components::keys::kPicRmbButtonUp;
inline constexpr std::string_view kPicRmbOn = ::view::components::keys::kPicRmbButtonOn;
inline constexpr std::string_view kPicRmb = "art/addpointrmb.png";
inline constexpr std::string_view kPicRmbIcon = ::view::components::keys::kPicIngots;
// Fills the place of the premium toggle while that is not offered.
inline constexpr std::string_view kPicTaiji = "art/jiadian_taiji.png";
inline constexpr std::string_view kPicSubIcon = "art/subico.png";
inline constexpr std::string_view kPicSubGreen = "art/subicogreen.png";
inline constexpr std::string_view kPicSubGray = "art/subgray.png";
inline constexpr std::string_view kPicBurner = "art/main_c_bt2.png";
inline constexpr std::string_view kPicFriendship = ::view::components::keys::kPicFriendship;
inline constexpr std::string_view kMovieSmoke = "assets/movie/view.addPoint.smoke.as3Movie";

}  // namespace view::addpoint::keys
