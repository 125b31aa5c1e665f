/*
 * Compile-time constants in a single namespace, so that views which lead to each other name the
 * same items and texts. MyAllianceBuilding takes its title, its return target and its two building
 * ids from here, and compares those ids with the tapped row. Constants defined through another
 * name follow their source when it changes, while the quoted ones are set here.
 */
#pragma once
// Item names, prompts, text ids and pictures of the guild blessing and the buildings that lead to it.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/TextIds.h"

namespace view::alliance::blesskeys {

// Without a leading :: the lookup runs from the inside out, so a namespace items nested in view
// would be found before the global one that the next lines name outright.
inline constexpr std::string_view kItemBless = items::kAllianceBless;
inline constexpr std::string_view kItemBuilding = ::items::kMyAllianceBuilding;
inline constexpr std::string_view kItemLottery = ::items::kShowBangPaiRewardPanel;
inline constexpr std::string_view kItemHub = ::items::kMyAllianceMainPanel;
inline constexpr std::string_view kItemBuildingBar = "allianceBuildingBar";
using game::control::keys::kNewsPoll;

// Buildings.
inline constexpr std::string_view kTextBuildingTitle = "GVATI0009";
inline constexpr std::string_view kTextBuildingName = "GVABA0011";
inline constexpr std::string_view kTextBuildingLevel = "GVABA0012";
inline constexpr std::string_view kTextBuildingLine = "GVABA0013";
inline constexpr std::string_view kArtBuildingFrame = "art/yellowrect.png";
inline constexpr std::string_view kArtBuildingBanner = "art/bangpai_title.png";
// MyAllianceBuilding::onRow compares these with the id of the tapped row: 1 opens kItemLottery, 2
// opens kItemBless, and a row with another id, say 3, opens nothing.
inline constexpr uint32_t kBuildingLottery = 1, kBuildingBless = 2;

// Blessing.
inline constexpr std::string_view kTextBlessTitle = "GVATI0021";
inline constexpr std::string_view kTextCall = "GVABT0040";
inline constexpr std::string_view kTextPray = "GVABT0041";
inline constexpr std::string_view kTextPrayed = "GVABT0042";
inline constexpr std::string_view kTextMemberHint = "GVATXT0088";
inline constexpr std::string_view kTextBlessedHint = "GVATXT0089";
inline constexpr std::string_view kTextRobotHint = "GVATXT0087";
inline constexpr std::string_view kTextHintBox = ::view::texts::kGVD004070;
inline constexpr std::string_view kTipPrayFirst = "GVATIP00036";
inline constexpr std::string_view kTipCalled = "GVATIP00041";
inline constexpr std::string_view kTipCooling = "GVATIP00042";
inline constexpr std::string_view kTextRobotTitle = ::view::texts::kGZD00017;
inline constexpr std::string_view kTextRobotAsk = "GVATIP10037";
inline constexpr std::string_view kTextRobotNoMore = ::view::texts::kGHZ00015;
inline constexpr std::string_view kTextConfirm = ::view::texts::kGZD00009;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
// The three log texts share one ending, "returned an error, the packet id did not match", and
// differ in the request they name: the blessing list, the prayer or the call.
inline constexpr std::string_view kLogListReply = "请求祈福列表返回错误，包ID没有对应上";
inline constexpr std::string_view kLogPrayReply = "祈福返回错误，包ID没有对应上";
inline constexpr std::string_view kLogCallReply = "祈福召唤返回错误，包ID没有对应上";
inline constexpr int32_t kRobotPlanId = 25124;
// In milliseconds: 180000 / 1000 = 180 s, or three minutes.
inline constexpr double kCallCoolDownMs = 180000;
inline constexpr std::string_view kArtBlessBg = "art/qifu_bg.jpg";
inline constexpr std::string_view kArtBlessRing = "art/qifu_ring.png";
inline constexpr std::string_view kArtCallPlace = "art/qifu_call.png";
inline constexpr std::string_view kArtHintBox = "art/tips_bg.png";

}  // namespace view::alliance::blesskeys
