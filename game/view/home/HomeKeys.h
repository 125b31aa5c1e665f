/*
 * Gathers the names the home view uses into one namespace. Names that already exist elsewhere are
 * passed on from the control, view, card and component keys or from the item list, which keeps a
 * single spelling of each; the others are written out here. Some values are whole names and others
 * are only beginnings, to which the caller adds a number and sometimes an extension, so check how
 * a constant is used before changing its ending.
 */
#pragma once
// Bridge keys, asset-list items, client variables, text ids, pictures, movies and log lines of the home
// screen, its buildings and its line-up strip. They are data: other modules and the installed files name
// them, so they are spelt exactly as those do.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/ViewKeys.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::home::keys {

// --- Bridges ---
using game::control::keys::kCloseGuide;
using game::control::keys::kHomeModule;
using game::control::keys::kNewMessage;
using game::control::keys::kNewsPoll;
using game::control::keys::kQuestHandFinish;
using game::control::keys::kQuestRepeatRun;
using game::control::keys::kStopNewIcon;
using view::cards::keys::kRoleCardChanged;
using view::keys::kGuideStart;
// Bridge keys are matched as text at run time, so the compiler does not notice a misspelling.
inline constexpr std::string_view kShareAdapter = "友盟.isSuper";
// The quest condition of entering the own guild.
inline constexpr int kEnterOwnGuildCondition = 162;

// --- Sounds ---
using view::keys::kSoundTap;
using view::keys::kSoundTeamEffects;

// --- Items ---
using view::keys::kItemTipNumber;
// The item constants give the item list's names a name for their use on this screen; the text
// itself is changed in the item list. The leading :: picks the global items namespace even if a
// nearer one has the same name.
inline constexpr std::string_view kItemChangeTeam = ::items::kChangeTeam;
inline constexpr std::string_view kItemNoGuild = ::items::kAllianceMainPanel;
inline constexpr std::string_view kItemOwnGuild = ::items::kMyAllianceMainPanel;
inline constexpr std::string_view kItemFormations = ::items::kZhenfaList;
inline constexpr std::string_view kItemAddPoint = ::items::kAddpointCardList;
inline constexpr std::string_view kItemEquipment = ::items::kChangeEquipPanel;
inline constexpr std::string_view kItemEvolution = ::items::kEvolutionPanel;
inline constexpr std::string_view kItemStrengthen = ::items::kStrengthenPanel;
// The two names differ: a search for the bag's uses must also look for kSaleRoleCard.
inline constexpr std::string_view kItemBag = ::items::kSaleRoleCard;
inline constexpr std::string_view kItemFragments = ::items::kFragmentPanel;
// The item list calls this one kHome, although it stands for the album here. kHomeModule above is
// a separate constant.
inline constexpr std::string_view kItemAlbum = ::items::kHome;
inline constexpr std::string_view kItemPromotion = items::kPromotionPanel;
inline constexpr std::string_view kItemEveryday = items::kEverydayPanel;
inline constexpr std::string_view kItemSectTasks = ::items::kSectTaskPanel;
inline constexpr std::string_view kItemMessages = items::kMessagePanel;
inline constexpr std::string_view kItemTurnTable = ::items::kShowTurnTable;
inline constexpr std::string_view kItemWorldBoss = ::items::kWorldboss;

// --- Texts ---
using view::keys::kTextTabLocked;  // "GGTIP0030": open from level %s
inline constexpr std::string_view kTextSectLocked = "GGTIP0016";
inline constexpr std::string_view kTextSectDone = "GGTIP0015";
inline constexpr std::string_view kTextLeadership = "GWB01002";
inline constexpr std::string_view kTextBenchLeadership = "GWB01003";
inline constexpr std::string_view kTextCombatPower = "GWB01004";
// An id for the language pack, not a file path, hence no folder or extension. ButtonZR sets it
// while TeamChangeMode is true and the bench image otherwise.
inline constexpr std::string_view kImageMainHalf = "img_home_team_zl";
inline constexpr std::string_view kImageBenchHalf = "img_home_team_tb";

// --- Pictures and movies ---
inline constexpr std::string_view kPicPlaza = ::view::components::keys::kPicPlaza;
inline constexpr std::string_view kPicTopButton = "art/main_topBt";  // + 1..4 + ".png"
inline constexpr std::string_view kPicMailBadge = "art/num_n.png";
inline constexpr std::string_view kPicWheel = "art/index_btn_zp1.png";
inline constexpr std::string_view kPicWheelPointer = "art/index_btn_zp2.png";
inline constexpr std::string_view kPicWorldBossStill = "art/worldboss_still.png";
// A complete path, because the buildings share one plate picture. HomeBt takes this one from the
// open level on and the dark one before.
inline constexpr std::string_view kPicPlate = "art/main_quanbtbg.png";
inline constexpr std::string_view kPicPlateDark = "art/main_quanbtbg2.png";
// HomeBt adds the id and the extension to this and the next three: building 3 takes
// "art/main_c_bt3.png" when open and "art/main_d_bt3.png" when closed. A new id therefore needs
// its pictures under these beginnings.
inline constexpr std::string_view kPicIcon = "art/main_c_bt";  // + id + ".png"
inline constexpr std::string_view kPicIconDark = "art/main_d_bt";
// Also read when a building opens while shown, to replace its dark label on the spot.
inline constexpr std::string_view kPicLabel = "art/main_c_tx";
inline constexpr std::string_view kPicLabelDark = "art/main_d_tx";
inline constexpr std::string_view kPicStripBg = "art/mainStartTopBg.png";
inline constexpr std::string_view kPicStripOrnament = "art/mainStartTopBt.png";
inline constexpr std::string_view kMovieFolder = "assets/movie/";
// A dotted movie name rather than a path: number 2 gives "view.home.effect.light2".
inline constexpr std::string_view kMovieLight = "view.home.effect.light";  // + 1..3
inline constexpr std::string_view kMovieWorldBoss = "view.worldboss.effect";

// --- Log lines ---
inline constexpr std::string_view kLogBadgeFailed = "任务数字显示出错";
// Says that starting the beginner's guide failed.
inline constexpr std::string_view kLogGuideFailed = "场景.新手引导开始出错";
// Says that storing the id of the last message locally failed.
inline constexpr std::string_view kLogMailStoreFailed = "存储本地最后一个消息ID出错";
inline constexpr std::string_view kLogGuildFailed = "allianceFail失败";
// This and the next four end in " : ", ready for the measured value to follow. In order they are
// the content height, the plaza's y, the plaza's height, the free height and the scale.
inline constexpr std::string_view kLogCentreHeight = "内容区域高度 : ";
inline constexpr std::string_view kLogPlazaY = "背景区域Y轴 : ";
inline constexpr std::string_view kLogPlazaHeight = "背景区域高度 : ";
inline constexpr std::string_view kLogFreeHeight = "自动区域高度 : ";
inline constexpr std::string_view kLogPlazaScale = "自动缩放比例 : ";
// Says that the world boss's open level is missing and its entry is not shown.
inline constexpr std::string_view kLogNoWorldBossRow = "世界BOSS开放等级缺失,入口不显示";
// Says that the bench's open level is missing and the bench opens from level 0, which is what
// ButtonZR does after logging it as a warning.
inline constexpr std::string_view kLogNoBenchRow = "替补开放等级缺失,按0级开放";

}  // namespace view::home::keys
