#include "game/view/pvp/PvpPanel.h"

#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/net/arena.h"
#include "game/view/PanelBanner.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PvpKeys.h"
#include "game/view/pvp/WuShenTan.h"
#include "ui/display/BitmapText.h"

namespace view::pvp {
namespace {
namespace net = game::net;
constexpr double kMiddleLess = 143, kTabLabelDy = 6;
// The return button right of the tab, clear of the own record's line and the reward button.
constexpr double kBackX = 135, kBackY = 55;
}  // namespace

std::shared_ptr<PvpPanel> PvpPanel::create() {
  auto p = std::shared_ptr<PvpPanel>(new PvpPanel());
  p->setBannerType(PanelBanner::ONE);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

void PvpPanel::moduleInit() {
  // The one tab, always selected.
  tab_ = kit::picture(*this, {.name = "tabButton", .x = kTabX, .y = kTabY, .art = keys::kPicTabOn});
  const double tabWidth = tab_ ? tab_->width() : 0;
  tabLabel_ = kit::label(*this, {.name = "tabLabel", .x = kTabX + tabWidth / 2, .y = kTabY + kTabLabelDy,
                                 .text = keys::kTextTab, .centred = true});
  // Reached also from a duel's end and the daily panel, not only by the bar's tab: it names its way home.
  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = [] { scene::switchModule(keys::kItemIndex); }});
  arena_ = WuShenTan::create();
  arena_->setName("arena");
  addChild(arena_);
  arena_->onFetch = tap(&PvpPanel::fetch);
  arena_->onClaim = tap(&PvpPanel::claim);
  arena_->build(static_cast<double>(services().settings().stageHeight()),
                static_cast<double>(services().settings().heightCenter()));
}

void PvpPanel::moduleAddStage() {
  if (arena_) arena_->setData();
}

void PvpPanel::fetch() {
  send(std::make_shared<net::CS_PACK_PLAYER_PVP_LIST_RQ>(), {.repeat = 1, .alertOnFailure = true},
       {.apply = &WuShenTan::applyList, .show = &PvpPanel::onList, .fault = faults(keys::kLogListWrongId)});
}

void PvpPanel::onList() {
  if (arena_) arena_->onList();
}

void PvpPanel::claim() {
  auto rq = std::make_shared<net::CS_PACK_PVP_RANK_AWARD_RQ>();
  rq->miRank = services().info().userPVPData().rank();
  // The gains panel stands on the arena view while it lives; the award reaches the player's state either way.
  const auto panel = gainsPanel({.on = arena_});
  send(rq, {.changesState = true},
       {.apply =
            [panel](net::SC_PACK_PVP_RANK_AWARD_RS& rs) {
              WuShenTan::applyAward();
              if (rs.moAward) view::applyAward(*rs.moAward, panel);
            },
        .show = &PvpPanel::onClaimed,
        .fault = faults(keys::kLogAwardWrongId),
        .failed = &PvpPanel::onClaimFailed});
}

void PvpPanel::onClaimed() {
  if (arena_) arena_->onClaimed();
}

void PvpPanel::onClaimFailed() {
  if (arena_) arena_->onClaimFailed();
}

}  // namespace view::pvp
