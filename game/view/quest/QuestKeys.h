#pragma once
// Names of the quest screens: items, bridges, text ids, pictures and log lines.

#include <string_view>

#include "game/view/ViewKeys.h"
#include "game/view/cards/CardKeys.h"

namespace view::quest::keys {

using view::keys::kItemQuestPrize;
using view::cards::keys::kItemHeroCard;
inline constexpr std::string_view kBridgeExchange = "send_exchange_task";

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
inline constexpr std::string_view kTextFailed = "GGTIP0008";
inline constexpr std::string_view kTextPaidTitle = "GGI70009";
inline constexpr std::string_view kTextPaidAsk = "GGI70014";
inline constexpr std::string_view kTextPaidShort = "GGI70015";
inline constexpr std::string_view kTextConfirm = "GZD00009";
inline constexpr std::string_view kTextCancel = "GZD00007";

inline constexpr std::string_view kPicTabUp = "art/yellowbtnup.png";
inline constexpr std::string_view kPicTabOn = "art/yellowbtnon.png";
inline constexpr std::string_view kPicBadge = "art/num_g.png";
inline constexpr std::string_view kPicRowClaimable = "art/barbg_3.png";
inline constexpr std::string_view kPicRowOpen = "art/barbg_2.png";
inline constexpr std::string_view kPicEndClaimable = "art/bar_yellow_end.png";
inline constexpr std::string_view kPicEndOpen = "art/bar_gray_end.png";
inline constexpr std::string_view kPicGo = "art/go.png";

inline constexpr std::string_view kLogSent = "已经发送领奖请求,任务ID为:";
inline constexpr std::string_view kLogSentAll = "已经发送一键快速领奖请求";
inline constexpr std::string_view kLogExcluded = "黑名单ID: ";
inline constexpr std::string_view kLogResult = "交任务回应, 结果码:";
inline constexpr std::string_view kLogRefused = "排除列表长度为: ";
inline constexpr std::string_view kLogDone = "任务领奖完毕 ID:";
inline constexpr std::string_view kLogOpenedDone = "新开启的任务,并且设置为完成状态 ID:";
inline constexpr std::string_view kLogOpened = "新开启的任务 ID:";
inline constexpr std::string_view kLogFailed = "交任务这事失败了！";
inline constexpr std::string_view kLogNoRow = "任务出严重BUG！条上没有QuestInfoModel";

}  // namespace view::quest::keys
