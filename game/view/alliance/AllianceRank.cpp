/*
 * Shows one page at a time of the guild ranking kept in the model and fetches more when the kept
 * part runs out. drawNormal cuts the current page out of the ranking; previousPage and nextPage
 * move page_ and redraw. A fetch runs from nextPage through appendRankPage to pageCame, with
 * wanted_ holding the target page in the meantime.
 */
#include "game/view/alliance/AllianceRank.h"

#include <algorithm>
#include <vector>

#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kListLess = 245, kPreviousX = 170, kNextX = 470, kPagesBelow = 60;

}  // namespace

std::shared_ptr<AllianceRank> AllianceRank::create() {
  auto p = std::shared_ptr<AllianceRank>(new AllianceRank());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

AllianceRank::AllianceRank() = default;

GuildListPanel::Lobby AllianceRank::lobby() const {
  auto info = services().info();
  // The last value is true for a player without a guild, whose own guild id is 0.
  return {info.allianceRanks(), keys::kSelectRanks, info.alliance().id() == 0};
}

void AllianceRank::moduleAddStage() {
  // A heightCenter of 800 gives a list of 555; anything under 245 gives 0.
  const double listHeight = std::max(0.0, services().settings().heightCenter() - kListLess);
  // Reset before the list is built, so that any drawing from here on starts at the first page.
  page_ = 0;
  buildList(keys::kTextRankTitle, listHeight);
  const double pagesY = kListY + listHeight + kPagesBelow;
  shown(kit::button(*this, {.name = "previous", .x = kPreviousX, .y = pagesY, .text = keys::kTextPreviousPage,
                            .skin = kit::Skin::YELLOW_1, .onTap = tap(&AllianceRank::previousPage)}));
  shown(kit::button(*this, {.name = "next", .x = kNextX, .y = pagesY, .text = keys::kTextNextPage,
                            .skin = kit::Skin::YELLOW_1, .onTap = tap(&AllianceRank::nextPage)}));
}

void AllianceRank::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void AllianceRank::doReturn() {
  // A player without a guild has no guild screen to go back to and lands on the main one.
  scene::switchModule(services().info().alliance().id() == 0 ? keys::kItemMain : keys::kItemOwnGuild);
}

void AllianceRank::drawNormal() {
  const auto ranks = services().info().allianceRanks().getAll();
  // With ten guilds a page, page 2 starts at index 20; if 24 are kept it shows 20 to 23, as the
  // loop also stops at the end of the ranking.
  const size_t first = static_cast<size_t>(page_) * model::rules::kGuildRankPage;
  std::vector<AllianceRankBar::Row> rows;
  for (size_t i = first; i < first + model::rules::kGuildRankPage && i < ranks.size(); ++i)
    rows.push_back({.guild = ranks[i], .showRank = true, .showApply = true});
  showRows(std::move(rows));
}

void AllianceRank::previousPage() {
  if (page_ == 0) return services().tips(keys::kTipFirstPage);
  --page_;
  drawNormal();
}

void AllianceRank::nextPage() {
  const size_t kept = services().info().allianceRanks().getAll().size();
  // The rule weighs the page shown against the number of guilds kept: stop with a tip, turn within
  // the kept ranking, or ask for more.
  switch (model::rules::nextPage(page_, kept)) {
    case model::rules::NextPage::NoMore: return services().tips(keys::kTipLastPage);
    case model::rules::NextPage::FromKept:
      ++page_;
      return drawNormal();
    case model::rules::NextPage::Fetch: break;
  }
  wanted_ = page_ + 1;
  // pageCame redraws from the kept ranking, so it relies on appendRankPage having added the reply
  // first.
  send(rankPageRequest(wanted_), kLobbySend,
       {.apply = appendRankPage, .show = &AllianceRank::pageCame, .fault = guildFaults(faults(keys::kLogRankReply))});
}

void AllianceRank::pageCame(game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs) {
  // An empty reply means that the ranking ended exactly with the page on screen, so page_ stays.
  if (rs.miGuildRankDataList->empty()) return services().tips(keys::kTipLastPage);
  page_ = wanted_;  // only now that its page is kept
  drawNormal();
}

}  // namespace view::alliance
