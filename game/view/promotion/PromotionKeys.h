#pragma once
// Items, bridges, client variables, text ids, pictures and log lines of the activities panel. They are data:
// the installed files, the share adapter and the activity server name them, so they are spelt as those do.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/progression/PromotionRules.h"
#include "game/view/ViewKeys.h"
#include "game/view/home/HomeKeys.h"

namespace view::promotion::keys {

// --- Items ---
using view::home::keys::kItemPromotion;  // "view_PromotionPanel"
using game::control::keys::kHomeModule;
inline constexpr std::string_view kItemImperial = ::items::kImperialPanel;

// --- Bridges ---
using view::home::keys::kShareAdapter;  // "友盟.isSuper"
inline constexpr std::string_view kShareUrlPicture = "友盟.分享URL图片";
using game::control::keys::kQuestGoodsChanged;  // "数据.背包材料数量变化"
using handle::keys::kCardCountChanged;          // "数据.人物卡牌数量变化"

// --- Row ids ---
using ::model::progression::promotion::COMMENT_ID;

// --- Client variables ---
inline constexpr std::string_view kVarMainUrl = "promotionRqMainUrl";
inline constexpr std::string_view kVarListPath = "promotionRqUrl";
inline constexpr std::string_view kDefaultListPath = "client/activity/gid/";

// --- Texts ---
inline constexpr std::string_view kTextTitle = "GVPTI0001";
inline constexpr std::string_view kTextExam = "GVPBT0001";
inline constexpr std::string_view kTextOpen = "GVPBT0002";
inline constexpr std::string_view kTextShare = "GVPBT0003";
inline constexpr std::string_view kTextShared = "GVPBT0004";
inline constexpr std::string_view kTextReview = "GVPBT0005";
inline constexpr std::string_view kTextReviewed = "GVPBT0006";
inline constexpr std::string_view kTipExamLocked = "GGTIP0013";
inline constexpr std::string_view kTipShareCounted = "GGTIP1002";

// --- Sounds ---
using view::keys::kSoundTap;
using view::keys::kSoundTeamEffects;

// --- Pictures ---
inline constexpr std::string_view kPicReview = "art/huodong_pinglun.jpg";
inline constexpr std::string_view kPicShare = "art/huodong_fenxiang.jpg";
inline constexpr std::string_view kPicExam = "art/huodong_keju.jpg";

// --- Log lines ---
inline constexpr std::string_view kLogShareOff = "ANE没有初始化，不显示分享！";
inline constexpr std::string_view kLogNoActivities = "[通知平台]没有获取到活动!";
inline constexpr std::string_view kLogBadActivities = "[通知平台]活动数据无法解析: ";
inline constexpr std::string_view kLogNoServer = "[通知平台]没有活动服务器地址";
inline constexpr std::string_view kLogAne = "友盟.isSuper : ane=";
inline constexpr std::string_view kLogClaimSent = "已经发送领奖请求,";
inline constexpr std::string_view kLogClaimTask = "任务ID为:";
inline constexpr std::string_view kLogClaimReply = "交任务回应, 结果码:";
inline constexpr std::string_view kLogClaimWrongId = "交任务回应ID错误";
inline constexpr std::string_view kLogBadBanner = "[通知平台]活动图片地址不可用: ";

}  // namespace view::promotion::keys
