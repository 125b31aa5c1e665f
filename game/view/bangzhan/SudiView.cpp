/*
 * Shows the guilds held as the own guild's enemies and supplies the list code for panes of guild
 * rows. Guild models become row objects in sudiRow, fillGuildRows hands these to
 * SudiComponent::setInfo, and a tap on a row's attack part goes straight to that row.
 */
#include "game/view/bangzhan/SudiView.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/components/Kit.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {

// The keys are the ones SudiComponent::setInfo reads; a key renamed on one side alone would leave
// its field empty or zero in the row.
rt::Value sudiRow(const model::AllianceModel& guild) {
  return rt::Value(rt::Object::create({{"bid", static_cast<double>(guild.id())},
                                       {"bname", guild.name()},
                                       {"lv", static_cast<double>(guild.level())},
                                       {"master", guild.leaderName()},
                                       {"member", static_cast<double>(guild.count())}}));
}

std::shared_ptr<ui::ScrollPaneContent> guildList(rt::DisplayObjectContainer& parent, std::string_view name, double x, double y,
                                                 double height) {
  // The tap needs nothing of the list's owner: the row it names runs the attack's road.
  return kit::list<SudiComponent>(parent, {.name = name,
                                           .rect = {x, y, SudiComponent::kWidth, height},
                                           .rowHeight = SudiComponent::kHeight,
                                           .onRow = [](const kit::RowTap& tapped) {
                                             auto row = std::dynamic_pointer_cast<SudiComponent>(tapped.row);
                                             // A tap on another part of the row does nothing; the
                                             // part name has to be the one the button was created
                                             // with.
                                             if (row && tapped.part == SudiComponent::kAttackPart) row->attackPressed();
                                           }});
}

void fillGuildRows(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::vector<model::AllianceModel>& guilds) {
  if (!pane) return;
  std::vector<rt::Value> rows;
  for (const auto& guild : guilds) rows.push_back(sudiRow(guild));
  kit::fill(pane, rows, &SudiComponent::setInfo, {.fromTop = true});
}

// The pane is built here, so it exists before setContent can fill it.
std::shared_ptr<SudiView> SudiView::create() {
  auto p = std::shared_ptr<SudiView>(new SudiView());
  p->setName("sudi");
  p->list_ = guildList(*p, "nemeses", 0, 0, kListH);
  return p;
}

// A held list is drawn at once without a fetch. An empty one is requested each time the tab is
// opened, so a guild with no enemies asks again on every visit.
void SudiView::setContent() {
  if (!services().info().allianceEnemy().getAll().empty()) return show();
  handle::BangZhanManager::getSudiList(tap(&SudiView::show));
}

// Reads the guilds from the model rather than from an argument, and so serves both the held list
// and the fetch's completion.
void SudiView::show() {
  fillGuildRows(list_, services().info().allianceEnemy().getAll());
}

}  // namespace view::bangzhan
