/*
 * Compile-time names that the friend screens hand to the rest of the game; nothing is looked up
 * here. Item names go to scene::openWindow, bridge keys to onBridge and runEventBridge, text ids
 * to kit labels or lang(), and log lines to the log. Some entries are aliases of constants owned
 * by other modules, so a change there reaches these screens too, while the others are literals
 * spelt here. A misspelt literal still compiles and shows up only when the lookup misses at run
 * time.
 */
#pragma once
// Item names, bridge keys, text ids, client variables, log lines and picture paths of the friend screens.
// They are data: other modules and the installed files name them, so they are spelt exactly as those do.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"

namespace view::friends::keys {

// Asset-list items.
inline constexpr std::string_view kItemFriendPanel = items::kFriendPanel;
inline constexpr std::string_view kItemFriendComponent = items::kFriendComponent;
// FriendSwapWin::back() opens this item after closing itself, so the swap window returns to the
// details by name and holds no pointer to them.
inline constexpr std::string_view kItemFriendInfoWin = items::kFriendInfoWin;
inline constexpr std::string_view kItemFriendSwapWin = items::kFriendSwapWin;
inline constexpr std::string_view kItemFriendAddPanel = ::items::kFriendAddPanel;
using view::components::keys::kItemAddFriends;
using view::cards::keys::kItemHeroCard;
using view::cards::keys::kItemSelfHeroCard;
using handle::keys::kLevelList;
using game::control::keys::kGameAlert;

// Bridges.
using view::components::keys::kAddFriendsEvent;
// FriendPanel binds this bridge to its removed() handler when its widgets are built, beside the
// AddFriends one. The string is the whole link between sender and listener, so both ends must use
// the same spelling.
inline constexpr std::string_view kDeleteFriendsEvent = "DeleteFriends_event";
using game::control::keys::kQuestGoodsChanged;
using game::control::keys::kQuestHandFinish;
using game::control::keys::kOpenWaiting;

// Quest conditions.
inline constexpr int32_t kQuestGift = 58;
// The argument FriendSwapWin::applySwapped passes with kQuestHandFinish, once for each swap the
// server accepts.
inline constexpr int32_t kQuestSwap = 59;

// Text ids of the friend list.
inline constexpr std::string_view kTextListTitle = "GZE00001";
// Caption of the button that FriendPanel enables or greys out in showCollection.
inline constexpr std::string_view kTextGetGoods = "GZE01003";
inline constexpr std::string_view kTextAddFriend = "GZE01001";
// Takes two values in a fixed order: the number of friends, then the limit. FriendPanel::showCount
// supplies both, so a reworded text must keep two places for them.
inline constexpr std::string_view kTextCount = "GVE01034";
// Takes one value, the hours that model::rules::hoursUp makes of the seconds left. It is shown
// only while the collection is closed.
inline constexpr std::string_view kTextCollectHours = "GVE01035";
inline constexpr std::string_view kTextRowLevel = "GVFBAR00001";
inline constexpr std::string_view kTextRowName = ::view::texts::kGZE00007;
inline constexpr std::string_view kTextRowPower = ::view::texts::kGZE00009;
inline constexpr std::string_view kTextCloseFriend = "GZE00010";
inline constexpr std::string_view kTextFollowed = "GZE00011";
inline constexpr std::string_view kTextOnline = ::view::texts::kGZE00012;
inline constexpr std::string_view kTextOffline = "GZE00013";
inline constexpr std::string_view kTextCooldownHours = "GVE10001";
inline constexpr std::string_view kTextClearPrice = ::view::texts::kGZA11007;
inline constexpr std::string_view kTextClearTitle = ::view::texts::kGZD00017;
// Takes the price as its one value. FriendPanel::askClearing picks this text for
// ClearingKind::Points and the next one for the other case, so the two must accept the same value.
inline constexpr std::string_view kTextClearByPoints = ::view::texts::kGVFTIP00004;
inline constexpr std::string_view kTextClearByPremium = ::view::texts::kGVFTIP10004;
// A frame with one place to fill: the translated kTextDontAsk is put into it, so two ids together
// make the label beside the tick box.
inline constexpr std::string_view kTextDontAskFormat = ::view::texts::kGZD10002;
inline constexpr std::string_view kTextDontAsk = ::view::texts::kGHZ00015;
// This id and the cancel one reach the alert's addButton as ids, wrapped in std::string but not
// run through lang(), unlike the alert's title and content.
inline constexpr std::string_view kTextConfirm = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextClearedByPoints = ::view::texts::kGVFTIP00010;
inline constexpr std::string_view kTextClearedByPremium = ::view::texts::kGVFTIP00011;
// The gains colours by quality and the fragment's name suffix.
using handle::keys::qualityColourId;
using handle::keys::kFragmentSuffix;

// Text ids of the friend details.
inline constexpr std::string_view kTextInfoTitle = "GZE00014";
inline constexpr std::string_view kTextInfoName = "GZE00015";
inline constexpr std::string_view kTextInfoId = "GZE00016";
inline constexpr std::string_view kTextDelete = "GZE00017";
inline constexpr std::string_view kTextGift = "GZE01010";
inline constexpr std::string_view kTextSend = "GZE01012";
inline constexpr std::string_view kTextClose = ::view::texts::kGWD004025;
inline constexpr std::string_view kTextGoodsTitle = "GZE01011";
inline constexpr std::string_view kTextSwapsLeft = "GVFTXT0001";
inline constexpr std::string_view kTextPlaceholder = ::view::texts::kGZE01013;
inline constexpr std::string_view kTextDeleteTitle = "GZE00023";
inline constexpr std::string_view kTextDeleteFollowed = "GZE00022";
inline constexpr std::string_view kTextDeleteClose = "GZE00021";
inline constexpr std::string_view kTextSwapRequest = "GVFTIP00012";
inline constexpr std::string_view kTextMessageSent = ::view::texts::kGGTIP0017;

// Text ids of the goods swap.
inline constexpr std::string_view kTextSwapTitle = "GVFTI0001";
// Takes one value, the swaps still left today, which FriendSwapWin::drawOffer works out as the
// limit less the swaps already made.
inline constexpr std::string_view kTextSwapsLeftShort = "GVFTXT0002";
inline constexpr std::string_view kTextGiveCount = "GVFBAR0001";
inline constexpr std::string_view kTextReceiveLabel = "GVFIN00001";
inline constexpr std::string_view kTextGiveLabel = "GVFIN00002";
inline constexpr std::string_view kTextSwapOk = "GVFIN00003";
inline constexpr std::string_view kTextGoodName = "GVFIN00004";

// Text ids of the befriending offer.
inline constexpr std::string_view kTextAddTitle = "GZE01031";
inline constexpr std::string_view kTextAddName = "GZE01033";
inline constexpr std::string_view kTextAddLine = "GZE01032";
inline constexpr std::string_view kTextAddYes = "GZE01029";
inline constexpr std::string_view kTextAddNo = "GZE01030";

// Waiting texts.
inline constexpr std::string_view kWaitingGift = "赠送礼物";

// Log lines.
inline constexpr std::string_view kLogNoFriend = "【错误】 没有找到好友信息，id=";
// Also logged by FriendSwapWin when the icon area of a goods tile is tapped, so this line in a log
// does not prove that a portrait in the friend list was touched.
inline constexpr std::string_view kLogPortraitTap = "弹出好友信息介绍框!";
inline constexpr std::string_view kLogRowTap = "点击了FriendComponent对象!";
inline constexpr std::string_view kLogSend = "向服务器端 发送消息";
inline constexpr std::string_view kLogCollectFailed = "请求交易物品失败啦！";
inline constexpr std::string_view kLogClearFailed = "请求清理好友CD失败啦！";
inline constexpr std::string_view kLogLineUpWrongId = "[通知:后端]玩家具体信息出错，包ID没有对应上";
inline constexpr std::string_view kLogGiftFailed = "请求赠送礼物失败啦！";
inline constexpr std::string_view kLogDeleted = "删除好友成功!";
inline constexpr std::string_view kLogDeleteFailed = "删除好友失败啦！";
inline constexpr std::string_view kLogMessageSent = "给好友留言成功!";
inline constexpr std::string_view kLogMessageFailed = "给好友留言失败!";
inline constexpr std::string_view kLogMessageWrongId = "给好友留言返回错误，包ID没有对应上";
// FriendSwapWin::sendSwap hands this to faults(), which returns the handler that is then run on
// the failed request.
inline constexpr std::string_view kLogSwapWrongId = "交换物品返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAddWrongId = "添加好友返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAdded = "添加好友成功!";

// Pictures.
inline constexpr std::string_view kPicRowBg = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicRowBgOff = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicRowEnd = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicRowEndOff = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicRowStrip = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicCloseBadge = ::view::components::keys::kPicCloseBadge;
inline constexpr std::string_view kPicFollowBadge = ::view::components::keys::kPicFollowBadge;
inline constexpr std::string_view kPicPower = ::view::components::keys::kPicPower;
inline constexpr std::string_view kPicFriendship = ::view::components::keys::kPicFriendship;
// Drawn by two screens: behind the count and time texts of FriendPanel, and along the bottom edge
// of the goods list in FriendSwapWin, where the swaps-left text takes its height from it. A
// picture of another size shifts the look of both.
inline constexpr std::string_view kPicDetailStrip = ::view::components::keys::kPicDetailBg;
inline constexpr std::string_view kPicInfoBg = "art/haoyou_bg.png";
inline constexpr std::string_view kPicInputBg = "art/haoyou_fasong1.png";
inline constexpr std::string_view kPicFrameLeft = "art/jiaohuan_bg_1.png";
inline constexpr std::string_view kPicFrameMiddle = "art/jiaohuan_bg_2.png";
// FriendSwapWin centres this on a 640 wide screen from the picture's own width, so it can be
// redrawn wider or narrower without touching the code.
inline constexpr std::string_view kPicChange = "art/change.png";
inline constexpr std::string_view kPicTileBg = ::view::components::looks::kRowBg;
inline constexpr std::string_view kPicTileEnd = ::view::components::looks::kRowEndBlue;
inline constexpr std::string_view kPicSelectOn = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicSelectOff = ::view::components::keys::kPicSelectFalse;
// "art/vocation1.png" to "art/vocation5.png" and the sect emblem image "img_mp_" + sect.
inline constexpr std::string_view kPicVocationPrefix = ::view::components::looks::kProfessionPrefix;
// Completed at run time by adding the sect. Unlike the vocation prefix it names an image and not a
// file path, so no ".png" is added.
inline constexpr std::string_view kImgSectPrefix = ::view::components::looks::kSectPrefix;
// The glow over the get-goods button, a data-pack movie.
inline constexpr std::string_view kMovieGlow = ::view::components::keys::kMovieButtonGlow;

}  // namespace view::friends::keys
