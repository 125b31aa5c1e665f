/*
 * Holds the names the quest screens look things up by: language text ids, picture paths, log
 * lines, module names and two hand-finish numbers, as compile-time constants. A name that another
 * part of the game defines is an alias of that constant or comes in through a using declaration,
 * so a change there reaches the quest screens too. The text ids are keys and not wording: a screen
 * hands them to the language layer, in places with values to fill in, whose number and order must
 * fit the text. Log lines stand whole or end where the caller appends a number.
 */
#pragma once
// Names of the quest screens: items, bridges, text ids, pictures and log lines.

#include <string_view>

#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/Looks.h"
#include "game/view/home/HomeKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/control/ControlKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::quest::keys {

using view::keys::kItemQuestPrize;
using view::cards::keys::kItemHeroCard;

// Tabs, buttons, rows.
inline constexpr std::string_view kTextTabFirst = "GGQ00001";
inline constexpr std::string_view kTextTabSecond = "GGQ00008";
inline constexpr std::string_view kTextTabExchange = "GGQ00009";
inline constexpr std::string_view kTextClaimAll = "GGQ00019";
inline constexpr std::string_view kTextTitleClaimable = "GGQ00003";
inline constexpr std::string_view kTextTitleOpen = "GGQ00004";
inline constexpr std::string_view kTextClaim = "GGQ00006";
inline constexpr std::string_view kTextContent = "GGQ00016";
inline constexpr std::string_view kTextDoneClaimable = "GGQ00018";
inline constexpr std::string_view kTextDoneOpen = "GGQ00017";
inline constexpr std::string_view kTextPaidTitle = ::view::texts::kGGI70009;
inline constexpr std::string_view kTextPaidAsk = "GGI70014";
inline constexpr std::string_view kTextPaidShort = "GGI70015";
inline constexpr std::string_view kTextConfirm = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;

inline constexpr std::string_view kPicTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kPicTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kPicBadge = "art/num_g.png";
inline constexpr std::string_view kPicRowClaimable = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kPicRowOpen = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kPicEndClaimable = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kPicEndOpen = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kPicGo = "art/go.png";

// Ends in a colon for a task id to follow; the claim-of-all line below names no single task and so
// ends without one.
inline constexpr std::string_view kLogSent = "已经发送领奖请求,任务ID为:";
inline constexpr std::string_view kLogSentAll = "已经发送一键快速领奖请求";
inline constexpr std::string_view kLogExcluded = "黑名单ID: ";
inline constexpr std::string_view kLogResult = "交任务回应, 结果码:";
inline constexpr std::string_view kLogRefused = "排除列表长度为: ";
inline constexpr std::string_view kLogDone = "任务领奖完毕 ID:";
// Two lines for a newly opened quest: this one says it was also set to the finished state, the
// next one that it was just opened.
inline constexpr std::string_view kLogOpenedDone = "新开启的任务,并且设置为完成状态 ID:";
inline constexpr std::string_view kLogOpened = "新开启的任务 ID:";
inline constexpr std::string_view kLogFailed = "交任务这事失败了！";
inline constexpr std::string_view kLogNoRow = "任务出严重BUG！条上没有QuestInfoModel";
inline constexpr std::string_view kLogSentExchange = "已经发送兑换领奖请求,任务ID为:";

// The ring and the picture banner.
inline constexpr std::string_view kTextPercent = "GGQ00026";
inline constexpr std::string_view kVarBanner = ::view::components::keys::kVarBillboardPrize;

// Exchange rows.
inline constexpr std::string_view kTextExchangeTitle = "GGQ00010";
inline constexpr std::string_view kTextExchangeDes = "GGQ00011";
inline constexpr std::string_view kTextExchangeShort = "GGQ00012";
inline constexpr std::string_view kTextExchangeReady = "GGQ00013";
inline constexpr std::string_view kTextCountMet = "GGQ00014";
inline constexpr std::string_view kTextCountShort = "GGQ00015";
inline constexpr std::string_view kPicExchangeBg = ::view::components::keys::kPicPrizeRowBg;

// The sect and guild task screen.
using view::home::keys::kItemSectTasks;
inline constexpr std::string_view kItemGuildHub = ::items::kMyAllianceMainPanel;
using handle::keys::kLevelList;
inline constexpr std::string_view kBridgeHandFinish = ::game::control::keys::kQuestHandFinish;
inline constexpr int32_t kHandFinishSect = 53, kHandFinishGuild = 161;
// SectTaskPanel gives its figure this picture in the sect view and the next one in the guild view,
// each time it enters the stage.
inline constexpr std::string_view kPicSectGuide = "art/guanyinjiejie.png";
inline constexpr std::string_view kPicGuildGuide = ::view::components::keys::kPicGuide;
inline constexpr std::string_view kPicSectBg = "art/sect_bg.png";
inline constexpr std::string_view kPicGuildCoin = ::view::components::keys::kPicGuildCoin;
// The two looks of an answer marker. The first marker starts with this one and the others with the
// next; a pick sets the pictures again so that one marker is chosen at a time.
inline constexpr std::string_view kPicChosen = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kPicNotChosen = ::view::components::keys::kPicSelectFalse;
// The two pictures of a wrong answer, shown one after the other. They are fetched and released by
// these names, so both uses must keep to the same constant.
inline constexpr std::string_view kPicWrong1 = ::view::components::keys::kPicWrong1;
inline constexpr std::string_view kPicWrong2 = ::view::components::keys::kPicWrong2;
inline constexpr std::string_view kPicRewardClose = ::view::components::keys::kPicItems;
inline constexpr std::string_view kTextSectTitle = "GGQ51008";
// Takes two values, the running number of the task and the allowance: with 2 tasks ended of 10 it
// gets 3 and 10. The view for a finished chain passes the allowance twice.
inline constexpr std::string_view kTextChainCount = "GGQ51009";
inline constexpr std::string_view kTextGuildTitle = "GGQ51010";
// Chosen for the purchase bar while fewer tasks have ended than the allowance: 3 of 5 picks this
// id, 5 of 5 picks kTextQuotaUsed.
inline constexpr std::string_view kTextQuotaLeft = "GGQ51011";
inline constexpr std::string_view kTextNoneLeftToday = "GGQ51012";
// Takes three values in this order: the price with its unit, the guild row's renwu_max, and the
// purchases left. A text with another order would show the wrong figures.
inline constexpr std::string_view kTextBuyAsk = "GGQ51013";
inline constexpr std::string_view kTextPostMayNot = "GGQ51014";
inline constexpr std::string_view kTextQuotaUsed = "GGQ51015";
// A unit that goes straight after the amount, as does the next one for ingots; any space between
// number and unit has to come from the text itself.
inline constexpr std::string_view kTextPriceSilver = "GGQ51016";
inline constexpr std::string_view kTextPriceIngots = "GGQ51017";
inline constexpr std::string_view kTextShortSilver = "GGQ51018";
// Not placed on the screen by itself: its text is looked up and filled into kTextTaskContent, the
// format that also carries ordinary task and question texts.
inline constexpr std::string_view kTextAllDone = "GGQ51019";
inline constexpr std::string_view kTextTaskContent = "GGQ50001";
inline constexpr std::string_view kTextGo = "GGQ50002";
inline constexpr std::string_view kTextGiveUp = "GGQ50003";
inline constexpr std::string_view kTextOk = ::view::texts::kGGQ50004;
inline constexpr std::string_view kTextAnswer = "GGQ50005";
// The silver pair is picked by the silver held at that moment, unlike the gate and strengthen
// pairs below, which follow the stored state of the task.
inline constexpr std::string_view kTextSilverShort = "GGQ50009";
inline constexpr std::string_view kTextSilverMet = "GGQ50010";
inline constexpr std::string_view kTextGateOpen = "GGQ50011";
inline constexpr std::string_view kTextGateMet = "GGQ50012";
inline constexpr std::string_view kTextStrengthenOpen = "GGQ50013";
inline constexpr std::string_view kTextStrengthenMet = "GGQ50014";
inline constexpr std::string_view kTextBackToGuild = "GGQ50019";
// Shares one button with kTextGo: this label when the task's state is 1 and a tap claims it, the
// other while a tap leads to where the task is done.
inline constexpr std::string_view kTextClaimTask = "GGQ50022";
// Its one value is a number for ordinary rewards, but the name of the card or equipment for award
// types 1 and 2.
inline constexpr std::string_view kTextRewardValue = "GGQ60001";
inline constexpr std::string_view kTextRewardClose = "GGQ20019";
inline constexpr std::string_view kTextPowerTitle = "GZA000641";
inline constexpr std::string_view kTextPowerCap = "GZA000642";
inline constexpr std::string_view kTextGateClosed = "GGTIP0019";
inline constexpr std::string_view kTextBought = "GGTIP0022";
inline constexpr std::string_view kPromptRmbShort = ::game::control::keys::kPromptIngotsShort;
inline constexpr std::string_view kLogTaskFailed = "提交师门或者帮派任务失败";
inline constexpr std::string_view kLogBuyFailed = "购买帮派任务失败";
inline constexpr std::string_view kLogBadView = "出错了,既不是师门任务也不是帮派任务,不做任何操作";
inline constexpr std::string_view kLogSectAllDone = "今日师门任务已经全部做完";
inline constexpr std::string_view kLogGuildAllDone = "帮派任务已经全部做完";
inline constexpr std::string_view kLogGuildNoTask = "帮派任务ID为0,显示购买菜单";
inline constexpr std::string_view kLogNoQuestion = "题库中没找到相应题目";
inline constexpr std::string_view kLogNoSectRow = "出错了,数据表找不到任务,可能是服务器跟本地数据不统一";
// Ends in a space because the task id is appended; it is logged right after kLogNoSectRow and at
// the same level.
inline constexpr std::string_view kLogSectId = "师门任务ID为 ";
inline constexpr std::string_view kLogPowerCap = "师门任务领取体力超过上限啦！";
inline constexpr std::string_view kLogSentBuy = "已经向服务器发送购买帮派任务次数的请求";
// For a purchase the server refused, with the result code appended. A reply that is short or
// missing logs kLogBuyFailed instead, and the line below goes to the general fault handler in both
// cases.
inline constexpr std::string_view kLogBuyRefused = "帮派任务已经被别人购买过了,结果码:";
inline constexpr std::string_view kLogBuyWrongId = "购买帮派任务次数返回失败";
inline constexpr std::string_view kLogFetchAfterBuy = "发送购买新任务后刷新任务";
// Followed by the task id and then by the id of the chosen answer, while the give-up and claim
// lines below carry just the task id.
inline constexpr std::string_view kLogSentAnswer = "已经发送[完成]答题帮派/师门任务请求,任务ID为:";
inline constexpr std::string_view kLogSentGiveUp = "已经发送[放弃]普通帮派/师门任务请求,任务ID为:";
inline constexpr std::string_view kLogSentClaim = "已经发送[完成]普通帮派/师门任务请求,任务ID为:";

// The daily panel and its login strip.
using view::home::keys::kItemEveryday;
// Shares its id with the content text of the task rows, so a new value for kTextContent changes
// this tab as well.
inline constexpr std::string_view kTextEverydayTab = kTextContent;
inline constexpr std::string_view kTextEverydayTabOn = "GGQ00020";
// The tab's label, filled into the two formats above.
inline constexpr std::string_view kTextEverydayTabLabel = "GGQ00027";
inline constexpr std::string_view kTextGoButton = "GZA99999";
inline constexpr std::string_view kPicFlagOpen = "art/flag_1.png";
inline constexpr std::string_view kPicFlagDone = "art/flag_2.png";
inline constexpr std::string_view kLogBadKind = "每日任务传进来的参数不匹配,没找到对应的条";
inline constexpr std::string_view kLogBadShowcase = "策划数据错误";
inline constexpr std::string_view kTextStripTitle = "GGQ00022";
inline constexpr std::string_view kTextStripDay = "GGQ00021";
inline constexpr std::string_view kTextStripSpecial = "GGQ00023";
inline constexpr std::string_view kTextStripDetail = "GGQ00024";
inline constexpr std::string_view kTextStripGo = "GGQ00025";
inline constexpr std::string_view kTextNotToday = "16900001";
inline constexpr std::string_view kPicStripBox = "art/jiugongtiao_01.png";
inline constexpr std::string_view kPicStripPlate = ::view::components::keys::kPicRankTitle;
inline constexpr std::string_view kPicTileReached = "art/mrrw_bg_1.png";
inline constexpr std::string_view kPicTileCurrent = "art/mrrw_bg_2.png";

}  // namespace view::quest::keys
