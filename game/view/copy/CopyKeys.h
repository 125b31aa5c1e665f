/*
 * Gathers under one namespace the constants that the campaign screens pass to the asset, text,
 * picture, event and log calls. Some are literals defined here; others are aliases of constants
 * owned by control, items or shared view headers, so changing the owner's value changes it here
 * too. The values are string views of static text, and callers wrap them in std::string where an
 * owning string is needed. Text ids are keys for the language lookup, not words to show as they
 * stand.
 */
#pragma once
// Item names, text ids, pictures and log lines of the campaign screens: the chapter list, the stage list
// and its rows, the stage intro and the assist choice.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/ViewKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::copy::keys {

using view::keys::kPopWindow;
using view::keys::kSetGuideFlow;
using view::keys::kSwitchModule;
// CopySpriteStart runs this event when the second or third tab is tapped.
inline constexpr std::string_view kCloseGuide = game::control::keys::kCloseGuide;

// Asset-list items.
inline constexpr std::string_view kItemChapters = items::kCopyModule;
// CopySpriteStart switches to this module after it has stored the tapped chapter.
inline constexpr std::string_view kItemStages = items::kLevelListSprite;
inline constexpr std::string_view kItemIntro = "IntroductionPanel";
inline constexpr std::string_view kItemAssist = items::kFightingFriends;
// The leading :: starts the lookup at the global namespace, so a nested namespace of the same name
// cannot capture it.
inline constexpr std::string_view kItemFormation = ::items::kGameFormation;
inline constexpr std::string_view kItemTab = ::view::components::keys::kItemTabButton;

// Chapter list.
inline constexpr std::string_view kTextTabMain = "GZA00066";
// Captions are matched to chapter kinds by their place in CopySpriteStart's array: main is 1, this
// one 2, activity 3.
inline constexpr std::string_view kTextTabFengyao = "GZA00067";
inline constexpr std::string_view kTextTabActivity = "GZA00068";
inline constexpr std::string_view kTextNewChapter = "GZA01001";
inline constexpr std::string_view kTextChapter = "GZA01002";
inline constexpr std::string_view kTextLocked = "GZA01003";
inline constexpr std::string_view kTextStars = "GZA11101";
inline constexpr std::string_view kTextNotStarted = "GZA00096";
inline constexpr std::string_view kTextRunning = "GZA00097";
inline constexpr std::string_view kTextEnded = "GZA00098";
inline constexpr std::string_view kTextTimeLeft = "GZA00099";
inline constexpr std::string_view kTextDays = "GZA000991";
inline constexpr std::string_view kTextHours = "GZA000992";
inline constexpr std::string_view kTextMinutes = "GZA000993";
inline constexpr std::string_view kTextTabFormat = "GZA01168";

// Pictures.
inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
// Used for the selected tab, with kPicTabUp for the unselected one; the caption id is the same in
// both states.
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
// A chapter row passes this picture for all three skin arguments, so its skin is the same whether
// the chapter is open or locked.
inline constexpr std::string_view kPicChapterRow = "art/barbg_6.png";
inline constexpr std::string_view kPicStarLight = ::view::components::keys::kPicStarLit;
// Drawn on a chapter row while its isNewOpen is set.
inline constexpr std::string_view kPicNewChapter = "art/newchapter.png";
inline constexpr std::string_view kPicStageRow = "art/barbg_4.png";
inline constexpr std::string_view kPicStageRowOff = "art/barbg_5.png";
inline constexpr std::string_view kPicNewStage = "art/newopen.png";
inline constexpr std::string_view kPicNewStageOff = "art/newopen_gray.png";
inline constexpr std::string_view kPicSweep = "art/saodang.png";
inline constexpr std::string_view kPicSweepOff = "art/saodanggray.png";
inline constexpr std::string_view kPicStar = ::view::components::keys::kPicStar;

// Assist choice.
inline constexpr std::string_view kTextAssistTitle = "GZA11006";
// Used with no values; the candidate's name is handed to the label as a separate argument.
inline constexpr std::string_view kTextAssistName = "GZA11001";
// Takes one value, the points the friend brings.
inline constexpr std::string_view kTextAssistPoints = "GZA11003";
// Takes one value, the hours that coolDownHours makes of the remaining time.
inline constexpr std::string_view kTextAssistHours = ::view::texts::kGZA11005;
// Takes one value, the clear price read from a client variable.
inline constexpr std::string_view kTextAssistPrice = ::view::texts::kGZA11007;
inline constexpr std::string_view kTextAssistSkip = "GZA11008";
inline constexpr std::string_view kTextClearTitle = ::view::texts::kGZD00017;
inline constexpr std::string_view kTextClearPoints = ::view::texts::kGVFTIP00004;
inline constexpr std::string_view kTextClearPremium = ::view::texts::kGVFTIP10004;
inline constexpr std::string_view kTextConfirm = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextDontAskFormat = ::view::texts::kGZD10002;
inline constexpr std::string_view kTextDontAsk = ::view::texts::kGHZ00015;
inline constexpr std::string_view kPromptClose = ::game::control::keys::kPromptCancel;
inline constexpr std::string_view kItemHeroCard = ::items::kDisplayHeroCard;
inline constexpr std::string_view kItemSelfHeroCard = ::view::cards::keys::kItemSelfHeroCard;
inline constexpr std::string_view kPromptPointsShort = ::game::control::keys::kPromptFriendPointsShort;
inline constexpr std::string_view kPromptRmbShort = ::game::control::keys::kPromptIngotsShort;
// A candidate who is ready uses this for the first two skin states and kPicAssistRowOff for the
// third; a resting friend uses the off picture for all three.
inline constexpr std::string_view kPicAssistRow = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicAssistRowOff = ::view::components::looks::kRowBgGrey;
// A friend gets this badge unless the relation is 1, which gets kPicClose.
inline constexpr std::string_view kPicFollow = ::view::components::keys::kPicFollowBadge;
inline constexpr std::string_view kPicClose = ::view::components::keys::kPicCloseBadge;
inline constexpr std::string_view kPicStranger = "art/zz_moshengren.png";
inline constexpr std::string_view kPicFriendship = ::view::components::keys::kPicFriendship;
// The end piece is set flush with the row's right edge by its own width, so a picture of another
// width still fits.
inline constexpr std::string_view kPicAssistEnd = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicAssistEndOff = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicAssistBar = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kPicAssistBarOff = ::view::components::looks::kRowBandGrey;
// The captain card's emblems: "art/vocation1.png" to "art/vocation5.png" by profession, the language image
// "img_mp_" + sect, and the formation skill's mark.
inline constexpr std::string_view kPicVocationPrefix = ::view::components::looks::kProfessionPrefix;
// Unlike the profession prefix, which is completed to a file name such as prefix + "3.png", this
// one takes only the number, since the result names a language image.
inline constexpr std::string_view kImgSectPrefix = ::view::components::looks::kSectPrefix;
inline constexpr std::string_view kPicFormationSkill = ::view::components::keys::kPicFormation;
// Says that the player's detailed info is wrong because the package id did not match, and marks it
// as a notice for the backend.
inline constexpr std::string_view kLogDetailWrongId = "[通知:后端]玩家具体信息出错，包ID没有对应上";
// Says that the request to clear a friend's cool-down failed.
inline constexpr std::string_view kLogClearFailed = "请求清理好友CD失败啦！";

// Story scenes: the movie that invites the tap on to the next line.
inline constexpr std::string_view kMovieStoryNext = "assets/movie/view.story.nextEff.as3Movie";

// Log lines.
inline constexpr std::string_view kLogActivityError = "获取活动信息错误";
// Says that a tap on the stage icon does not enter the stage.
inline constexpr std::string_view kLogIconTap = "点击了关卡图标不能进入关卡";
// Says that the list was dragged, so the stage intro stays closed; the next line says the same of
// the stage itself.
inline constexpr std::string_view kLogDraggedTap = "已经拖动了,不打开关卡介绍";
inline constexpr std::string_view kLogDraggedPress = "已经拖动了,不打开关卡！";

}  // namespace view::copy::keys
