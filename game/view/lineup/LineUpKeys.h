#pragma once
// Item names, text ids, pictures, bridge keys and log lines of the line-up editor, its rows and panel, and
// the card album. They are data: the asset list, the language and data packs and the openers spell them so.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/LineUpEditor.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::lineup::keys {

// Asset-list items. The home strip opens the editor, the home screen and the player hub the album.
inline constexpr std::string_view kItemChangeTeam = ::items::kChangeTeam;
inline constexpr std::string_view kItemCardHome = ::items::kHome;
using view::cards::keys::kItemEquipReviewer;
using view::cards::keys::kItemRoleReviewer;
using view::cards::keys::kItemSelfHeroCard;

// Bridges.
using game::control::keys::kCloseGuide;
using game::control::keys::kCloseWindow;
using game::control::keys::kPopWindow;
using game::control::keys::kQuestHandFinish;
using view::cards::keys::kRoleCardChanged;
// The quest condition a line-up change meets.
inline constexpr int32_t kQuestLineUpChanged = 43;

// Texts of the editor.
inline constexpr std::string_view kTitleCaptain = "GWB02001";
inline constexpr std::string_view kTitleMembers = "GWB02002";
inline constexpr std::string_view kTitleBench = "GWB02003";
inline constexpr std::string_view kBenchLocked = ::view::texts::kGGTIP0030;  // with the level the bench opens at
// Texts of the bottom panel; its fields are named after them.
inline constexpr std::string_view kSubmit = ::view::texts::kGWB02004;
inline constexpr std::string_view kPanelLabel = "GWB02005";
inline constexpr std::string_view kLeadLabel = ::model::rules::lineup::kLeadLabel;
inline constexpr std::string_view kBenchLeadLabel = ::model::rules::lineup::kBenchLeadLabel;
inline constexpr std::string_view kPower = "GWB02007";
inline constexpr std::string_view kLeadUsed = ::model::rules::lineup::kLeadUsed;
inline constexpr std::string_view kLeadOver = ::model::rules::lineup::kLeadOver;
// Texts of the rows.
inline constexpr std::string_view kMsgUnique = ::model::rules::lineup::kMsgUnique;
inline constexpr std::string_view kMsgLeadership = ::model::rules::lineup::kMsgLeadership;
inline constexpr std::string_view kRowPower = "GWD006003";
inline constexpr std::string_view kRowLead = "GWD006004";
inline constexpr std::string_view kNoFormationSkill = ::view::texts::kGVSBA0006;
// Texts of the album.
inline constexpr std::string_view kTabRoles = "GZE00028";
inline constexpr std::string_view kTabEquips = "GZE00027";

// Language-pack images of the view switch.
inline constexpr std::string_view kImgSwitchToBench = "img_home_team_zl2";
inline constexpr std::string_view kImgSwitchToMembers = "img_home_team_tb2";

// Data-pack pictures of the rows.
inline constexpr std::string_view kArtRowBg = ::view::components::looks::kRowBg;
inline constexpr std::string_view kArtRowBgDisabled = ::view::components::looks::kRowBgGrey;
inline constexpr std::string_view kArtRowEnd = ::view::components::looks::kRowEndBlue;
inline constexpr std::string_view kArtRowEndDisabled = ::view::components::looks::kRowEndGrey;
inline constexpr std::string_view kArtStripOn = ::view::components::looks::kRowBandPlain;
inline constexpr std::string_view kArtStripOff = ::view::components::looks::kRowBandGrey;
inline constexpr std::string_view kArtBadgeCaptain = ::view::components::looks::kLineUpLeader;
inline constexpr std::string_view kArtBadgeMember = ::view::components::looks::kLineUpMember;
inline constexpr std::string_view kArtBadgeBench = ::view::components::looks::kLineUpBench;
inline constexpr std::string_view kArtSelectOn = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kArtSelectOff = ::view::components::keys::kPicSelectFalse;
inline constexpr std::string_view kArtIconPower = ::view::components::keys::kPicPower;
inline constexpr std::string_view kArtIconLead = "art/icon_s_lead.png";
inline constexpr std::string_view kArtIconSkill = ::view::components::keys::kPicFormation;
// Data-pack pictures of the album's tabs.
inline constexpr std::string_view kArtTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kArtTabOn = ::view::components::looks::kTabOn;
// The shared button glow of the data pack.
inline constexpr std::string_view kMovieButtonGlow = ::view::components::keys::kMovieButtonGlow;

// Log lines.
inline constexpr std::string_view kLogArmyWrongId = "包ID没有对应上";
inline constexpr std::string_view kLogCaptainWrongId = "设置队长返回错误，包ID没有对应上";
inline constexpr std::string_view kLogNoTypeRow = "没有取到头像的配置文件";
inline constexpr std::string_view kLogNoOwnedCard = "阵容卡牌未找到 ";
inline constexpr std::string_view kLogAlbumTap = "点击查看图鉴ID : ";

}  // namespace view::lineup::keys
