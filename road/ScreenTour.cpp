#include "road/ScreenTour.h"
#include "road/Report.h"
#include "road/StageAlerts.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/Stage.h"
#include "engine/shell/Shell.h"
#include "game/control/Scene.h"

namespace road {
namespace {

struct Screen {
  std::string_view item;
  bool module = false;  // put in the centre; else a window over home
};

// The asset list's screens a player opens from home, in its order. Rows and parts of other screens, the
// fights and their results (a fight of their own), the login and the role's creation are not among them.
constexpr Screen kScreens[] = {
    {"view_PromotionPanel"}, {"view_imperialPanel", true}, {"view_imperialSelectPanel"}, {"view_worldboss", true},
    {"view_AllianceDetail"}, {"view_AllianceApply"}, {"view_MyAllianceMainPanel", true},
    {"view_MyAllianceMember", true}, {"view_AllianceAppHandler"}, {"view_allianceInfoPop"},
    {"view_allianceUpgradePop"}, {"view_allianceGoldSend"}, {"view_allianceAnnouncePop"},
    {"view_AllianceMemberDetail"}, {"view_allianceChangePosition"}, {"view_bangZhan", true},
    {"view_bangpailist", true}, {"view_fangshouPlayer"}, {"view_allianceChatPanel"},
    {"view_MyAllianceEvent", true}, {"view_MyAllianceBuilding", true}, {"view_allianceBless", true},
    {"view_pvp_panel", true}, {"view_ZhenRongCompare"}, {"view_AllianceMainPanel", true}, {"view_AllianceCreate"},
    {"view_AllianceJoin", true}, {"view_AllianceRank", true}, {"view_AllianceMyApplication", true},
    {"view_quest_getPrizePanel"}, {"view_sectTaskPanel", true}, {"view_everydayPanel"},
    {"view_fragmentPanel", true}, {"view_saleRoleCard"}, {"view_materialPanel", true}, {"view_materialTip"},
    {"view_chuanchengPanel"}, {"view_chuanchengFukaPanel"}, {"view_evolutionPanel", true},
    {"view_roleCardEvolutionPanel"}, {"view_roleEvolutionSelectPanel"}, {"view_equipEvolutionSelectPanel"},
    {"view_equipCardEvolutionPanel"}, {"view_getRewardPanel", true}, {"view_showTurnTable"},
    {"view_showBangPaiRewardPanel", true}, {"view_PersonalInfo"}, {"view_changeNamePanel"},
    {"view_messagePanel", true}, {"view_setPanel", true}, {"view_morePanel", true}, {"view_noticePanel"},
    {"view_spreadPanel"}, {"view_strategyPanel", true}, {"view_strategyContentPanel", true},
    {"view_addpoint_card_list", true}, {"view_addpoint"}, {"view_washpoint"}, {"view_addpoint_friend_list"},
    {"view_zhenfa_list", true}, {"view_zhenfa_info", true}, {"view_exchangeSelectPanel"},
    {"view_changeEquipPanel", true}, {"view_equipSelectPanel"}, {"view_myShopPanel", true},
    {"view_buyRmbPanel", true}, {"view_friendPanel", true}, {"view_friendInfoWin"}, {"view_friendAddPanel"},
    {"view_friendSwapWin"}, {"view_strengthenPanel", true}, {"view_roleCardStrengthenPanel"},
    {"view_roleCardsSelectPanel"}, {"view_equipCardStrengthenPanel"}, {"view_equipCardsSelectPanel"},
    {"view_gameFormation"}, {"view_changeTeam"}, {"view_CopyModule", true}, {"view_LevelListSprite", true},
    {"view_FightingFriends", true}, {"view_changeServer"}, {"view_RoleCardNumOutPanel"},
    {"view_GoldNotEnoughPanel"}, {"view_BuyRoleCardBag"}, {"view_RoleCardExpandFailed"}, {"view_AddFriends"},
    {"view_displayHeroCard"}, {"view_roleCardReviewer"}, {"view_equipCardReviewer"},
};

}  // namespace

ScreenTour::ScreenTour(rt::Shell& shell, Options options) : shell_(shell), options_(std::move(options)) {
  if (!options_.report.empty()) {
    report_.open(options_.report, std::ios::binary | std::ios::trunc);
    if (!report_) rt::logError("tour: cannot write the report {}", options_.report);
  }
  noteRound();  // round 0: home, before any screen
  frame_ = shell_.loop().onPhase(rt::FramePhase::EnterFrame, [this] { onFrame(); });
}

ScreenTour::~ScreenTour() = default;

void ScreenTour::onFrame() {
  if (finished() || wait_-- > 0) return;
  if (standing_) return leave();
  open();
}

void ScreenTour::open() {
  const Screen& screen = kScreens[screen_];
  if (screen.module) scene::switchModule(screen.item);
  else scene::openWindow(screen.item);
  standing_ = true;
  wait_ = options_.standFrames;
}

void ScreenTour::leave() {
  scene::closeAllWindows();
  // A notice the screen raised (a refusal, a missing guild) is answered as a player would.
  std::vector<std::shared_ptr<rt::DisplayObject>> alerts;
  collectAlerts(shell_.stagePointer(), alerts);
  for (const auto& alert : alerts)
    if (const auto parent = alert->parent()) parent->removeChild(alert);
  scene::switchModule("view_index");
  standing_ = false;
  wait_ = options_.homeFrames;
  if (++screen_ < std::size(kScreens)) return;
  screen_ = 0;
  ++round_;
  noteRound();
}

// "tour: round=N rssMb=.. heapMb=.. cacheMb=.." with the resident memory, the allocator's bytes in use and the
// soft cache's share of them.
void ScreenTour::noteRound() {
  const MemoryUse use = memoryUse();
  char line[128];
  std::snprintf(line, sizeof(line), "tour: round=%u screens=%zu rssMb=%.1f heapMb=%.1f cacheMb=%.1f", round_,
                std::size(kScreens), use.rssMb, use.heapMb, use.cacheMb);
  reportLine(report_, line);
}

}  // namespace road
