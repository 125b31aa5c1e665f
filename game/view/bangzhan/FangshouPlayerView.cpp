/*
 * Lets a member be picked as defender of the stronghold that FangshouView stored in the temp state
 * before opening this window. moduleAddStage sets up an empty list and asks for the members; build
 * fills it when they have come. A tapped row changes a copy of the working defender list, which is
 * stored before the hub opens again. The choice is not sent to the server from here: FangshouView
 * does that later.
 */
#include "game/view/bangzhan/FangshouPlayerView.h"

#include <algorithm>

#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/FangShouPlayerComponent.h"
#include "game/view/bangzhan/FangshouView.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32;

// The tab is stored first so that it is in place when the hub opens.
void backToDefence() {
  services().settings().asTemp().setWaiwuCurTab(keys::kTabDefence);
  scene::switchModule(keys::kItemHub);
}

}  // namespace

std::shared_ptr<FangshouPlayerView> FangshouPlayerView::create() {
  auto p = std::shared_ptr<FangshouPlayerView>(new FangshouPlayerView());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

FangshouPlayerView::FangshouPlayerView() {
  isAlert = true;
  showTop = false;
  showCenter = false;
}

void FangshouPlayerView::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextChooseTitle, .centred = true})));
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON, .onTap = backToDefence}));
  // With heightCenter() at 900 the list is 700 high; below 200 it becomes 0 instead of negative.
  const double height = std::max(0.0, services().settings().heightCenter() - kListLess);
  shown(list_, kit::list<FangShouPlayerComponent>(*this, {.name = "members", .rect = {kListX, kListY, FangShouPlayerComponent::kWidth, height},
                                                          .rowHeight = FangShouPlayerComponent::kHeight,
                                                          .onRow = tap(&FangshouPlayerView::onRow)}));
  // Comes after the list is made, because build has nothing to fill without it.
  handle::AllianceManager::getAllianceMember(tap(&FangshouPlayerView::build));
}

void FangshouPlayerView::build() {
  if (!list_) return;
  // Rebuilt whole, since the order depends on the working list and the current defender as well as
  // on the members.
  rows_.clear();
  for (const auto& m : rules::choiceOrder(services().info().alliance().members().getAll(), workingDefenders(),
                                          services().settings().asTemp().curJuDianPlayerID()))
    rows_.emplace_back(m.getObject());
  kit::fill(list_, rows_, &FangShouPlayerComponent::setInfo, {.fromTop = true});
}

void FangshouPlayerView::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<FangShouPlayerComponent>(tapped.row);
  // A blank row has id 0, which would otherwise be handed on as a member.
  if (!row || row->memberId() == 0) return;
  auto temp = services().settings().asTemp();
  auto defenders = workingDefenders();
  // Works on the local copy, so nothing is changed for the other screens until the two setters
  // below have run. Both must run before the return to the hub, whose defence tab builds its rows
  // from the stored list.
  const uint32_t chosen = rules::chooseDefender(defenders, temp.curJuDianID(), temp.curJuDianPlayerID(), row->memberId());
  temp.setCurJuDianPlayerID(chosen);
  setWorkingDefenders(defenders);
  backToDefence();
}

}  // namespace view::bangzhan
