#include "game/view/alliance/AllianceMainPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/Graphics.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 105, kRowX = 5;

enum Entry : int32_t { Found = 0, Join = 1, Ranking = 2, Applications = 3 };

}  // namespace

AllianceItemBar::AllianceItemBar() { skinAlignCenter = false; }

void AllianceItemBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the list reports the taps
  // The whole slot takes the tap, so its lower edge acts on this row.
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

void AllianceItemBar::bindMembers(rt::ClassBuilder<AllianceItemBar>& b) {
  b.method("setInfo", &AllianceItemBar::setInfo);
  b.property("y", &AllianceItemBar::rowY, &AllianceItemBar::setRowY);
  b.property("x", &AllianceItemBar::rowX, &AllianceItemBar::setRowX);
}

void AllianceItemBar::setInfo(int32_t index) {
  emptyBag();  // a cell may be filled again without a release between
  index_ = index;
  const std::string art = std::string(keys::kArtEntryPrefix) + std::to_string(index + 1) + std::string(keys::kArtEntrySuffix);
  shown(picture_, kit::picture(*this, {.name = "entry", .art = art}));
}


std::shared_ptr<AllianceMainPanel> AllianceMainPanel::create() {
  auto p = std::shared_ptr<AllianceMainPanel>(new AllianceMainPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceMainPanel::AllianceMainPanel() = default;

void AllianceMainPanel::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextHubTitle, .centred = true})));
  // Each row stands at the top of its own slot, so a tap anywhere in a slot acts on that slot's row.
  const std::vector<int32_t> entries = {Found, Join, Ranking, Applications};
  shown(list_, kit::list<AllianceItemBar>(*this, {.name = "entries",
                                                   .rect = {kListX + kRowX, kListY, AllianceItemBar::kWidth,
                                                            std::max(0.0, services().settings().heightCenter() - kListLess)},
                                                   .rowHeight = AllianceItemBar::kHeight,
                                                   .onRow = tap(&AllianceMainPanel::onRow)},
                                          entries, &AllianceItemBar::setInfo));
  // The back arrow stands over the list's top corner: a tap on any of its picture goes back, a tap on the
  // first row beside or under it opens the row.
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&AllianceMainPanel::doReturn)}));
}

void AllianceMainPanel::moduleDelStage() {
  ui::language().containerClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceMainPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void AllianceMainPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<AllianceItemBar>(tapped.row);
  if (!row) return;
  switch (row->getIndex()) {
    case Found: scene::openWindow(keys::kItemCreate); break;
    case Join: openJoinList(); break;
    case Ranking: openRanking(); break;
    case Applications: scene::switchModule(keys::kItemMyApplication); break;
    default: break;
  }
}

// The list is stored and the join list opens even when the hub has been left meanwhile.
void AllianceMainPanel::openJoinList() {
  send(joinBatchRequest(), kLobbySend,
       {.apply =
            [](game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
              keepJoinBatch(rs);
              scene::switchModule(keys::kItemJoin);
            },
        .fault = guildFaults(faults(keys::kLogJoinReply))});
}

void AllianceMainPanel::openRanking() {
  if (!services().info().allianceRanks().getAll().empty()) return scene::switchModule(keys::kItemRank);
  send(rankPageRequest(0), kLobbySend, {.apply = openFirstRankPage, .fault = guildFaults(faults(keys::kLogRankReply))});
}

void openFirstRankPage(game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  keepFirstRankPage(rs);
  scene::switchModule(keys::kItemRank);
}

}  // namespace view::alliance
